<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Die Spielstände des Spielstandordners auflisten, je eine durch Tabulatoren getrennte Zeile.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Alle Spielstände in einem neuen, datierten Archiv sichern; dessen Pfad ausgeben.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Die Spielstände des Archivs wiederherstellen, die im Ordner fehlen oder dort älter sind.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIV</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Diesen Spielstandordner statt des in den Einstellungen festgelegten verwenden.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Mit --list: ein JSON-Dokument ausgeben.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Mit --backup oder --backup-after: das Archiv in diesen Ordner schreiben statt in den Sicherungsordner der Einstellungen (Dokumente, wenn keiner festgelegt ist).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Mit --backup: die Spielstände im Spielstandordner lassen (Standard).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Mit --backup: die archivierten Spielstände entfernen, sobald das Archiv geschrieben und zurückgelesen ist, wie es das Fenster tut.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Mit --restore: auch Spielstände ersetzen, die im Ordner neuer sind (die ersetzten kommen in den Papierkorb).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Mit --restore: ausgeben, was wiederhergestellt würde, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Listet, sichert und stellt die Spielstände von %1 wieder her. Ohne Argumente öffnet sich das Fenster; mit Argumenten läuft das Programm ohne Fenster.

Rückgabewerte: 0 erledigt, 1 fehlgeschlagen (der Grund wird genannt, nichts geht verloren), 2 falsche Argumente oder Eingaben (nichts wird angetastet); --backup-after endet mit dem Rückgabewert des Spiels.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- BEFEHL [ARGUMENTE...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Mit --backup-after: der Befehl des Spiels, so ausgeführt, wie er angegeben ist, ohne Shell.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- BEFEHL [ARGUMENTE...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 können nicht zusammen verwendet werden; geben Sie einen Befehl an.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Kein Befehl: Geben Sie --list, --backup, --restore ARCHIV oder --backup-after an.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 kann nicht mit %2 verwendet werden.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep und --remove können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 braucht einen Pfad, keinen leeren Text.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives braucht eine ganze Zahl von 1 oder mehr, nicht „%1“.</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after braucht den Befehl des Spiels nach „--“.</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Unerwartete Argumente nach „--“: Nur --backup-after führt einen Befehl aus.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: kein Ordner</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Kein Spielstandordner von %1 gefunden: Wählen Sie ihn in den Optionen des Fensters oder geben Sie --folder ORDNER an.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Kein Spielstandordner von %1 unter %2 gefunden: Wählen Sie ihn in den Optionen des Fensters oder geben Sie --folder ORDNER an.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>Der Sicherungsordner %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>Der Dokumente-Ordner %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Kein Sicherungsordner: Legen Sie einen in den Optionen des Fensters fest oder geben Sie --to ORDNER an.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: nicht beschreibbar (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>Das alte Archiv %1 wurde in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Das alte Archiv %1 kann nicht in den Papierkorb verschoben werden und bleibt daher: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>Keine Spielstände in %1: nichts zu sichern</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>In %1 ist kein freier Archivname zu finden</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Spielstände werden gesichert:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>Sicherung fehlgeschlagen, nichts wurde entfernt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>%n Spielstand (%1) in %2 gesichert</numerusform>
            <numerusform>%n Spielstände (%1) in %2 gesichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Spielstand %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>%n archivierter Spielstand in den Papierkorb verschoben</numerusform>
            <numerusform>%n archivierte Spielstände in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>%n archivierter Spielstand endgültig gelöscht</numerusform>
            <numerusform>%n archivierte Spielstände endgültig gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n archivierter Spielstand ist im Spielstandordner geblieben: %1</numerusform>
            <numerusform>%n archivierte Spielstände sind im Spielstandordner geblieben: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Einige alte Archive konnten nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: Die Sicherung nach dem Spiel ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: keine Datei</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Das Sicherungsarchiv %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n Eintrag von %1 ist kein Spielstand von %2 und wird ausgelassen</numerusform>
            <numerusform>%n Einträge von %1 sind keine Spielstände von %2 und werden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>Das Archiv %1 enthält keine Spielstände von %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Probelauf: %n Spielstand würde in %1 wiederhergestellt; nichts wurde geschrieben</numerusform>
            <numerusform>Probelauf: %n Spielstände würden in %1 wiederhergestellt; nichts wurde geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Nicht genug freier Speicher in %1: Die Spielstände brauchen %2, auf dem Datenträger sind %3 frei. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Spielstände werden wiederhergestellt:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>%n Spielstand in %1 wiederhergestellt</numerusform>
            <numerusform>%n Spielstände in %1 wiederhergestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Mit --backup: kein Archiv anlegen, wenn das neueste Archiv dieses Programms in jenem Ordner bereits jeden Spielstand so enthält, wie er jetzt ist (--backup-after tut das immer).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Den Befehl nach „--“ (ein Spiel) ausführen, auf sein Ende warten, dann wie mit --backup --keep --if-changed sichern; mit dem Rückgabewert des Befehls enden.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Mit --backup oder --backup-after: nach der Sicherung die Archive dieses Programms in jenem Ordner, die über die N neuesten hinausgehen, in den Papierkorb verschieben (ohne diese Option, wie es „Nur die neuesten … Archive behalten“ in den Optionen festlegt).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed und --remove können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Gegenüber %1 hat sich nichts geändert; kein neues Archiv</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>„%1“ hat sich beim Archivieren geändert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>„%1“ ist ein Ordner, kein Archiv</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Der Name des Archivs ist zu lang: „%1“</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Zum vorhandenen Archiv „%1“ kann nichts hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>Das Archiv konnte seinen Namen „%1“ nicht erhalten (%2); das Geschriebene bleibt in „%3“ erhalten.</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>In den Spielstandordner kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>Das Sicherungsarchiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>Das Sicherungsarchiv hat sich nach dem Öffnen geändert</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>Der Spielstand im Spielstandordner hat sich geändert, nachdem die Liste erstellt wurde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>„%1“ im Spielstandordner ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden und wurde daher behalten: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Die wiederhergestellte Datei kann ihren Namen „%1“ nicht erhalten: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>„%1“ kann nicht komprimiert werden: nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>„%1“ kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>Der Papierkorb hat die Datei nicht aufgenommen (Fehler 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>Der Papierkorb kann die Datei nicht aufnehmen; sie wurde an ihrem Platz gelassen.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>Der Papierkorb hat die Datei nicht aufgenommen; sie wurde an ihrem Platz gelassen.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Die Datei konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>Der Papierkorb nimmt eine Datei nur dort auf, wo sie liegt.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Der Papierkorbordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>Das Dateisystem mit der Datei hat keinen Papierkorb</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Der Papierkorbordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>Der Papierkorbordner „%1“ gehört nicht uns</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Die Datei liegt nicht auf dem Dateisystem des Papierkorbs</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>In den Papierkorb kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Die Datei kann nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>Im Papierkorb ist kein freier Name für die Datei</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Während „%1“ ersetzt wird, kann keine Kopie davon behalten werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Das Archiv kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>Das Archiv enthält bereits eine andere Datei namens „%1“</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>„%1“ kann nicht hinzugefügt werden: Das Archiv hat die Datei unerwartet abgelegt</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Das Archiv kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Das Archiv kann nicht zurückgelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>Im Archiv fehlt „%1“</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Das archivierte „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Das archivierte „%1“ weicht von der Datei auf dem Datenträger ab (sie hat sich beim Archivieren geändert)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Das archivierte „%1“ kann nicht gelesen werden: nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>Das zentrale Verzeichnis des Archivs ist beschädigt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>„%1“ im Archiv ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Das Archiv kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>sein lokaler Kopf liegt außerhalb des Archivs</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>sein lokaler Kopf fehlt</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>sein lokaler Kopf widerspricht dem zentralen Verzeichnis</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>seine Daten reichen in das zentrale Verzeichnis hinein</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>es überschneidet sich mit „%1“</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>Das Archiv ist nicht geöffnet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>„%1“ im Archiv kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>„%1“ im Archiv ist beschädigt oder kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>„%1“ im Archiv enthält mehr Daten als angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>„%1“ im Archiv ist kürzer als angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>„%1“ im Archiv ist beschädigt: Die Daten passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Der Benutzerordner kann nicht ermittelt werden!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Der Ordner für die Einstellungen kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>COM kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Die Aufgabenplanung kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Keine Verbindung zur Aufgabenplanung möglich: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Der Stammordner der Aufgabenplanung kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Eine neue Aufgabe kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Die Aufgabe kann nicht so eingerichtet werden, dass sie einen verpassten Start nachholt: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Der Aufgabe kann kein täglicher Start gegeben werden: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Der Aufgabe kann ihr Programm nicht zugewiesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Die Aufgabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Die Aufgabe kann nicht registriert werden: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Die Aufgabe kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>Die Aufgabenplanung ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl wurde nicht gefunden</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl endete mit Code %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemctl von systemd wurde nicht gefunden; es gibt also keinen Benutzer-Manager, der die Sicherung täglich ausführen könnte</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd kann kein Programm starten, dessen Pfad Anführungszeichen, umgekehrte Schrägstriche oder Steuerzeichen enthält: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Die Spielstände von %1 sichern</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Corvane 2 Spielstand-Aufräumer</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>%1 Spielstandverwaltung v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Spielstandordner von %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Ihr Spielstandordner von %1 wurde nicht gefunden, bitte wählen Sie ihn von Hand</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Bitte wählen Sie den Spielstandordner von %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Älter</translation>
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
        <translation>Ungültige Größe</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Spielstandordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Ausgewählte Größe:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Screenshot-Vorschau</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Spielstände sichern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Das Bild kann nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Dadurch werden %1 an Spielständen gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Spielstand %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Sicherung erfolgreich</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Die Sicherung der Spielstände kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Sicherungsarchiv auswählen</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Sicherungsarchive (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Das alte Archiv %1 kann nicht in den Papierkorb verschoben werden</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Spielstandordner von Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Von Hand festlegen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Spielstandordner von Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Fragen, wohin die Sicherung gespeichert wird</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Alle Sicherungen in diesem Ordner speichern</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Keine Rückfrage</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Bei einer Sicherung Spielstände nicht löschen</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Spielstände beim Löschen in den Windows-Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Spielstand beim Auswählen abhaken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Erkannt: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Kein Spielstandordner gefunden</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Spielstände beim Löschen in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Bitte wählen Sie den Sicherungsordner</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Nur die neuesten</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Anzahl der zu behaltenden Archive</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>Archive behalten</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Jeden Tag sichern</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Einmal am Tag, wenn sich ein Spielstand geändert hat, ein neues Archiv im Sicherungsordner; ein Tag, an dem der Computer aus war, wird später nachgeholt</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Hier nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Die tägliche Sicherung kann nicht eingeschaltet werden</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Die tägliche Sicherung kann nicht ausgeschaltet werden</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Spielstände wiederherstellen</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Spielstände in der Sicherung</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Screenshot-Vorschau</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Auswahl wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n weiterer Eintrag ist kein Spielstand dieses Spiels und wird nicht angezeigt</numerusform>
            <numerusform>%n weitere Einträge sind keine Spielstände dieses Spiels und werden nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n Eintrag ist durch ein Passwort geschützt und wird nicht angezeigt</numerusform>
            <numerusform>%n Einträge sind durch ein Passwort geschützt und werden nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>Im Spielstandordner</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Das Sicherungsarchiv %1 kann nicht gelesen werden

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 ist durch ein Passwort geschützt; dieses Programm stellt nur Archive ohne Passwort wieder her</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 enthält keine Spielstände von %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>Der Spielstand %1 im Spielstandordner ist neuer als der in der Sicherung. Ersetzen?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Neueren behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Nicht genug freier Speicher, um die ausgewählten Spielstände wiederherzustellen: Sie brauchen %1, und auf dem Datenträger des Spielstandordners sind %2 frei. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>%n Spielstand wiederhergestellt</numerusform>
            <numerusform>%n Spielstände wiederhergestellt</numerusform>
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
            <numerusform>%n Spielstand kann nicht wiederhergestellt werden:</numerusform>
            <numerusform>%n Spielstände können nicht wiederhergestellt werden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schutzschild</translation>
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
        <translation>Corvane 2 Spielstand-Aufräumer – Information</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Corvane 2 Spielstand-Aufräumer – Warnung</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Corvane 2 Spielstand-Aufräumer – Fehler</translation>
    </message>
</context>
</TS>
