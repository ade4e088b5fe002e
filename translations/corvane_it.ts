<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Elenca i salvataggi della cartella dei salvataggi, una riga separata da tabulazioni per ciascuno.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Esegue il backup di tutti i salvataggi in un nuovo archivio datato; ne stampa il percorso.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Ripristina i salvataggi dell&apos;archivio che mancano nella cartella o che vi sono più vecchi.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVIO</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Usa questa cartella dei salvataggi invece di quella indicata nelle impostazioni.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Con --list: stampa un documento JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Con --backup o --backup-after: scrive l&apos;archivio in questa cartella invece che nella cartella dei backup delle impostazioni (Documenti se non ne è impostata nessuna).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Con --backup: lascia i salvataggi nella cartella dei salvataggi (predefinito).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Con --backup: rimuove i salvataggi archiviati una volta scritto e riletto l&apos;archivio, come fa la finestra.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Con --restore: sostituisce anche i salvataggi più recenti nella cartella (quelli sostituiti finiscono nel cestino).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Con --restore: stampa ciò che verrebbe ripristinato, senza scrivere nulla.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Elenca, esegue il backup e ripristina i salvataggi di %1. Senza argomenti si apre la finestra; con un argomento qualsiasi il programma funziona senza finestra.

Codici di uscita: 0 fatto, 1 non riuscito (ne viene detto il motivo, nulla va perso), 2 argomenti o dati errati (nulla viene toccato); --backup-after termina con il codice di uscita del gioco.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- COMANDO [ARGOMENTI...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Con --backup-after: il comando del gioco, eseguito così com&apos;è, senza shell.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- COMANDO [ARGOMENTI...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 non possono essere usati insieme; indicare un solo comando.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Nessun comando: indicare --list, --backup, --restore ARCHIVIO o --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 non può essere usato con %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep e --remove non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 richiede un percorso, non un testo vuoto.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives richiede un numero intero pari o superiore a 1, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after richiede il comando del gioco dopo &quot;--&quot;.</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Argomenti inattesi dopo &quot;--&quot;: solo --backup-after esegue un comando.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: non è una cartella</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: la cartella non esiste</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Nessuna cartella dei salvataggi di %1 trovata: sceglierla nelle opzioni della finestra o indicare --folder CARTELLA.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Nessuna cartella dei salvataggi di %1 trovata in %2: sceglierla nelle opzioni della finestra o indicare --folder CARTELLA.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>La cartella dei backup %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>La cartella Documenti %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Nessuna cartella dei backup: impostarne una nelle opzioni della finestra o indicare --to CARTELLA.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: non è una cartella</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: la cartella non esiste</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: impossibile scrivere (permesso negato)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>Il vecchio archivio %1 è stato spostato nel cestino</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Impossibile spostare il vecchio archivio %1 nel cestino, quindi resta: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>Nessun salvataggio in %1: nulla di cui eseguire il backup</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Impossibile trovare un nome di archivio libero in %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Backup dei salvataggi:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>Backup non riuscito, nulla è stato rimosso: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Backup di %n salvataggio (%1) eseguito in %2</numerusform>
            <numerusform>Backup di %n salvataggi (%1) eseguito in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Impossibile eliminare il salvataggio %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>%n salvataggio archiviato spostato nel cestino</numerusform>
            <numerusform>%n salvataggi archiviati spostati nel cestino</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>%n salvataggio archiviato eliminato definitivamente</numerusform>
            <numerusform>%n salvataggi archiviati eliminati definitivamente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n salvataggio archiviato è rimasto nella cartella dei salvataggi: %1</numerusform>
            <numerusform>%n salvataggi archiviati sono rimasti nella cartella dei salvataggi: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Alcuni vecchi archivi non sono stati spostati nel cestino</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: il backup dopo la partita non è riuscito</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: il file non esiste</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: non è un file</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Impossibile leggere l&apos;archivio di backup %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n voce di %1 non è un salvataggio di %2 e viene tralasciata</numerusform>
            <numerusform>%n voci di %1 non sono salvataggi di %2 e vengono tralasciate</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>L&apos;archivio %1 non contiene salvataggi di %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Prova: %n salvataggio verrebbe ripristinato in %1; nulla è stato scritto</numerusform>
            <numerusform>Prova: %n salvataggi verrebbero ripristinati in %1; nulla è stato scritto</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nulla da ripristinare</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Spazio libero insufficiente in %1: i salvataggi richiedono %2, il disco ha %3 liberi. Nulla è stato ripristinato.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Ripristino dei salvataggi:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Impossibile ripristinare %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>%n salvataggio ripristinato in %1</numerusform>
            <numerusform>%n salvataggi ripristinati in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Vedere --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Con --backup: non crea alcun archivio quando il più recente degli archivi di questo programma in quella cartella contiene già ogni salvataggio così com&apos;è (--backup-after lo fa sempre).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Esegue il comando dopo &quot;--&quot; (un gioco), ne attende la fine, poi esegue il backup come --backup --keep --if-changed; termina con il codice di uscita del comando.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Con --backup o --backup-after: dopo il backup, sposta nel cestino gli archivi di questo programma in quella cartella oltre gli N più recenti (senza di essa, come indica &quot;Mantenere solo i … archivi più recenti&quot; in Opzioni).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed e --remove non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Nulla è cambiato da %1; nessun nuovo archivio</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>&quot;%1&quot; è cambiato durante l&apos;archiviazione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>&quot;%1&quot; è una cartella, non un archivio</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Il nome dell&apos;archivio è troppo lungo: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Impossibile aggiungere all&apos;archivio esistente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>L&apos;archivio non ha potuto prendere il suo nome &quot;%1&quot; (%2); quanto scritto è conservato in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Impossibile scrivere nella cartella dei salvataggi: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>L&apos;archivio di backup non può essere letto: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>L&apos;archivio di backup è cambiato dopo essere stato aperto</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>Il salvataggio nella cartella dei salvataggi è cambiato dopo la creazione dell&apos;elenco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>&quot;%1&quot; nella cartella dei salvataggi è una cartella</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Impossibile spostare &quot;%1&quot; nel cestino, quindi è stato mantenuto: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Impossibile dare al file ripristinato il suo nome &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Impossibile comprimere &quot;%1&quot;: memoria esaurita</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot; sul disco: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>Il Cestino non ha accettato il file (errore 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>Il Cestino non può accettare il file; è stato lasciato al suo posto.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>Il Cestino non ha accettato il file; è stato lasciato al suo posto.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Il file non è stato spostato nel cestino.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>Il Cestino registra un file solo dove si trova.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella del cestino &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>Il file system che contiene il file non ha un cestino</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella del cestino &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>La cartella del cestino &quot;%1&quot; non è nostra</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Il file non si trova nel file system del cestino</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Impossibile scrivere nel cestino: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Impossibile spostare il file nel cestino: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>Il cestino non ha un nome libero per il file</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; non è un file normale</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Impossibile conservare una copia di &quot;%1&quot; mentre viene sostituito: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Impossibile aprire l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>L&apos;archivio contiene già un altro file chiamato &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Impossibile aggiungere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Impossibile aggiungere &quot;%1&quot;: l&apos;archivio lo ha collocato in modo inatteso</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Impossibile scrivere l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Impossibile rileggere l&apos;archivio: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>Nell&apos;archivio manca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Il file archiviato &quot;%1&quot; non può essere letto: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Il file archiviato &quot;%1&quot; è diverso dal file sul disco (è cambiato durante l&apos;archiviazione)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Il file archiviato &quot;%1&quot; non può essere letto: memoria esaurita</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>La directory centrale dell&apos;archivio è danneggiata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>&quot;%1&quot; nell&apos;archivio è danneggiato: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Impossibile leggere l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Non è un archivio ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>la sua intestazione locale si trova fuori dall&apos;archivio</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>manca la sua intestazione locale</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>la sua intestazione locale non concorda con la directory centrale</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>i suoi dati sconfinano nella directory centrale</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>si sovrappone a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>L&apos;archivio non è aperto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>&quot;%1&quot; nell&apos;archivio non può essere letto: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>&quot;%1&quot; nell&apos;archivio è danneggiato o non può essere letto: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>&quot;%1&quot; nell&apos;archivio contiene più dati di quanti ne dichiari</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>&quot;%1&quot; nell&apos;archivio è più corto di quanto dichiari</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>&quot;%1&quot; nell&apos;archivio è danneggiato: i suoi dati non corrispondono al loro checksum</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Impossibile ottenere la cartella personale dell&apos;utente!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Impossibile creare la cartella in cui salvare le opzioni %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>errore</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Impossibile usare COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Impossibile avviare l&apos;Utilità di pianificazione: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Impossibile connettersi all&apos;Utilità di pianificazione: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Impossibile aprire la cartella principale dell&apos;Utilità di pianificazione: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Impossibile creare una nuova attività: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Impossibile far avviare l&apos;attività dopo un avvio mancato: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Impossibile assegnare all&apos;attività l&apos;avvio giornaliero: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Impossibile assegnare all&apos;attività il suo programma: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Impossibile leggere l&apos;attività: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Impossibile registrare l&apos;attività: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Impossibile eliminare l&apos;attività: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>L&apos;Utilità di pianificazione non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl non trovato</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl non ha risposto</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl è terminato con il codice %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemctl di systemd non trovato, quindi non c&apos;è un gestore utente che esegua il backup ogni giorno</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd non può avviare un programma il cui percorso contiene virgolette, barre rovesciate o caratteri di controllo: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Esegue il backup dei salvataggi di %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Pulizia salvataggi di Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Gestione salvataggi di %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Cartella dei salvataggi di %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Impossibile rilevare la cartella dei salvataggi di %1, selezionarla manualmente</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Selezionare la cartella dei salvataggi di %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Più recente</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Più vecchio</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>Invalid size</source>
        <translation>Dimensione non valida</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Cartella dei salvataggi</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Dimensione selezionata:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Anteprima della schermata</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Backup salvataggi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Impossibile caricare l&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Impossibile caricare l&apos;immagine &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Verranno eliminati %1 di salvataggi. Continuare?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Impossibile eliminare il salvataggio %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Backup riuscito</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Impossibile creare il backup dei salvataggi</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Scegli un archivio di backup</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Archivi di backup (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Impossibile spostare il vecchio archivio %1 nel cestino</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Cartella dei salvataggi di Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Imposta manualmente</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Cartella dei salvataggi di Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Cartella dei backup</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Chiedi dove salvare il backup</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Salva tutti i backup in questa cartella</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Nessuna conferma</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Durante un backup, non eliminare i salvataggi</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Usa il Cestino di Windows per eliminare i salvataggi</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Spunta il salvataggio quando viene selezionato</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Rilevata: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Non trovata: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Nessuna cartella dei salvataggi trovata</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Usa il cestino per eliminare i salvataggi</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Selezionare la cartella dei backup</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Backup automatici</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Mantenere solo i</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Numero di archivi da mantenere</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>archivi più recenti</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Eseguire il backup ogni giorno</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Una volta al giorno, se un salvataggio è cambiato, un nuovo archivio nella cartella dei backup; un giorno in cui il computer era spento viene recuperato più tardi</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Non disponibile qui: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Impossibile attivare il backup giornaliero</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Impossibile disattivare il backup giornaliero</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Ripristina salvataggi</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Salvataggi nel backup</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Anteprima della schermata</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Ripristina selezionati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n altra voce non è un salvataggio di questo gioco e non viene mostrata</numerusform>
            <numerusform>%n altre voci non sono salvataggi di questo gioco e non vengono mostrate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n voce è protetta da una password e non viene mostrata</numerusform>
            <numerusform>%n voci sono protette da una password e non vengono mostrate</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>Nella cartella</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Impossibile leggere l&apos;archivio di backup %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 è protetto da una password; questo programma ripristina solo archivi senza password</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 non contiene salvataggi di %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>Il salvataggio %1 nella cartella dei salvataggi è più recente di quello nel backup. Sostituirlo?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Mantieni il più recente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Spazio libero insufficiente per ripristinare i salvataggi selezionati: richiedono %1 e il disco della cartella dei salvataggi ha %2 liberi. Nulla è stato ripristinato.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>%n salvataggio ripristinato</numerusform>
            <numerusform>%n salvataggi ripristinati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the failures: a savegame&apos;s file name and why it was not restored.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Unable to restore %n savegames:</source>
        <translation>
            <numerusform>Impossibile ripristinare %n salvataggio:</numerusform>
            <numerusform>Impossibile ripristinare %n salvataggi:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Scudo</translation>
    </message>
</context>
<context>
    <name>UnitDialogs</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Information</source>
        <translation>Pulizia salvataggi di Corvane 2 - Informazione</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Pulizia salvataggi di Corvane 2 - Avviso</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Pulizia salvataggi di Corvane 2 - Errore</translation>
    </message>
</context>
</TS>
