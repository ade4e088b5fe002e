<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Pokazuje wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Wypisuje zapisy gry z folderu zapisów, każdy w jednym wierszu rozdzielanym tabulatorami.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Tworzy kopię zapasową wszystkich zapisów gry w nowym archiwum z datą; wypisuje jego ścieżkę.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Przywraca zapisy gry z archiwum, których brakuje w folderze lub które są w nim starsze.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIWUM</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Używa tego folderu zapisów zamiast wskazanego w ustawieniach.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Z --list: wypisuje jeden dokument JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Z --backup lub --backup-after: zapisuje archiwum w tym folderze zamiast w folderze kopii zapasowych z ustawień (w Dokumentach, jeśli żaden nie jest ustawiony).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Z --backup: pozostawia zapisy gry w folderze zapisów (domyślnie).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Z --backup: usuwa zarchiwizowane zapisy gry po zapisaniu i ponownym odczytaniu archiwum, tak jak robi to okno.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Z --restore: zastępuje także zapisy gry, które w folderze są nowsze (zastąpione trafiają do kosza).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Z --restore: wypisuje, co zostałoby przywrócone, niczego nie zapisując.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Wypisuje, kopiuje i przywraca zapisy gry %1. Bez argumentów otwiera się okno; z dowolnym argumentem program działa bez okna.

Kody wyjścia: 0 wykonano, 1 niepowodzenie (podawana jest przyczyna, nic nie ginie), 2 błędne argumenty lub dane (nic nie jest zmieniane); --backup-after kończy się kodem wyjścia gry.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- POLECENIE [ARGUMENTY...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Z --backup-after: polecenie gry, uruchamiane dokładnie tak, jak podano, bez powłoki.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- POLECENIE [ARGUMENTY...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 podano więcej niż raz.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 nie mogą być użyte razem; podaj jedno polecenie.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Brak polecenia: podaj --list, --backup, --restore ARCHIWUM lub --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 nie może być użyte z %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep i --remove nie mogą być użyte razem.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 wymaga ścieżki, a nie pustego tekstu.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives wymaga liczby całkowitej równej co najmniej 1, a nie „%1”.</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after wymaga polecenia gry po „--”.</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Nieoczekiwane argumenty po „--”: tylko --backup-after uruchamia polecenie.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: to nie jest folder</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Nie znaleziono folderu zapisów gry %1: wybierz go w opcjach okna lub podaj --folder FOLDER.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Nie znaleziono folderu zapisów gry %1 w %2: wybierz go w opcjach okna lub podaj --folder FOLDER.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>Folder kopii zapasowych %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>Folder Dokumenty %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Brak folderu kopii zapasowych: ustaw go w opcjach okna lub podaj --to FOLDER.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: to nie jest folder</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: nie można zapisywać (brak uprawnień)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>Przeniesiono stare archiwum %1 do kosza</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Nie można przenieść starego archiwum %1 do kosza, więc zostaje: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>Brak zapisów gry w %1: nie ma czego kopiować</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Nie można znaleźć wolnej nazwy archiwum w %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Kopiowanie zapisów gry:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>Kopia zapasowa nie powiodła się, nic nie usunięto: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Skopiowano %n zapis gry (%1) do %2</numerusform>
            <numerusform>Skopiowano %n zapisy gry (%1) do %2</numerusform>
            <numerusform>Skopiowano %n zapisów gry (%1) do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Nie można usunąć zapisu gry %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>Przeniesiono do kosza %n zarchiwizowany zapis gry</numerusform>
            <numerusform>Przeniesiono do kosza %n zarchiwizowane zapisy gry</numerusform>
            <numerusform>Przeniesiono do kosza %n zarchiwizowanych zapisów gry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>Trwale usunięto %n zarchiwizowany zapis gry</numerusform>
            <numerusform>Trwale usunięto %n zarchiwizowane zapisy gry</numerusform>
            <numerusform>Trwale usunięto %n zarchiwizowanych zapisów gry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n zarchiwizowany zapis gry pozostał w folderze zapisów: %1</numerusform>
            <numerusform>%n zarchiwizowane zapisy gry pozostały w folderze zapisów: %1</numerusform>
            <numerusform>%n zarchiwizowanych zapisów gry pozostało w folderze zapisów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Nie udało się przenieść do kosza niektórych starych archiwów</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: kopia zapasowa po grze nie powiodła się</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: to nie jest plik</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Nie można odczytać archiwum kopii zapasowej %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n wpis z %1 nie jest zapisem gry %2 i zostaje pominięty</numerusform>
            <numerusform>%n wpisy z %1 nie są zapisami gry %2 i zostają pominięte</numerusform>
            <numerusform>%n wpisów z %1 nie jest zapisami gry %2 i zostaje pominiętych</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>Archiwum %1 nie zawiera zapisów gry %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Próba: %n zapis gry zostałby przywrócony do %1; niczego nie zapisano</numerusform>
            <numerusform>Próba: %n zapisy gry zostałyby przywrócone do %1; niczego nie zapisano</numerusform>
            <numerusform>Próba: %n zapisów gry zostałoby przywróconych do %1; niczego nie zapisano</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nie ma czego przywracać</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Za mało wolnego miejsca w %1: zapisy gry potrzebują %2, a na dysku jest %3 wolnego. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Przywracanie zapisów gry:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Nie można przywrócić %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>Przywrócono %n zapis gry do %1</numerusform>
            <numerusform>Przywrócono %n zapisy gry do %1</numerusform>
            <numerusform>Przywrócono %n zapisów gry do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Zobacz --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Z --backup: nie tworzy archiwum, gdy najnowsze z archiwów tego programu w tym folderze zawiera już każdy zapis gry w obecnej postaci (--backup-after robi tak zawsze).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Uruchamia polecenie po „--” (grę), czeka na jego zakończenie, a potem tworzy kopię zapasową jak --backup --keep --if-changed; kończy się kodem wyjścia polecenia.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Z --backup lub --backup-after: po utworzeniu kopii przenosi do kosza archiwa tego programu w tym folderze poza N najnowszymi (bez tej opcji tak, jak wskazuje „Zachowuj tylko najnowsze archiwa” w Opcjach).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed i --remove nie mogą być używane razem.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Nic się nie zmieniło od %1; nie utworzono nowego archiwum</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>„%1” zmienił się podczas archiwizowania</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>„%1” jest folderem, a nie archiwum</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Nazwa archiwum jest za długa: „%1”</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Nie można dodać do istniejącego archiwum „%1”: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>Archiwum nie mogło otrzymać swojej nazwy „%1” (%2); to, co zapisano, zachowano w „%3”.</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Nie można zapisywać w folderze zapisów: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>Nie można odczytać archiwum kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>Archiwum kopii zapasowej zmieniło się po otwarciu</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>Zapis gry w folderze zapisów zmienił się po utworzeniu listy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>„%1” w folderze zapisów jest folderem</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Nie można przenieść „%1” do kosza, więc go zachowano: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Nie można nadać przywróconemu plikowi jego nazwy „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Nie można skompresować „%1”: brak pamięci</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Nie można zapisać „%1” na dysku: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>Kosz nie przyjął pliku (błąd 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>Kosz nie może przyjąć pliku; pozostawiono go na miejscu.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>Kosz nie przyjął pliku; pozostawiono go na miejscu.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Nie udało się przenieść pliku do kosza.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>Kosz rejestruje plik tylko tam, gdzie się on znajduje.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Nie można utworzyć folderu kosza „%1”</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>System plików, na którym leży plik, nie ma kosza</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu kosza „%1”: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>Folder kosza „%1” nie należy do nas</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Plik nie znajduje się w systemie plików kosza</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Nie można zapisywać w koszu: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Nie można przenieść pliku do kosza: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>W koszu nie ma wolnej nazwy dla pliku</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Nie można zachować kopii „%1” podczas jego zastępowania: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Nie można otworzyć archiwum: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>Archiwum zawiera już inny plik o nazwie „%1”</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Nie można dodać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Nie można dodać „%1”: archiwum umieściło go w nieoczekiwany sposób</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Nie można zapisać archiwum: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Nie można ponownie odczytać archiwum: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>W archiwum brakuje „%1”</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać zarchiwizowanego „%1”: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Zarchiwizowany „%1” różni się od pliku na dysku (zmienił się podczas archiwizowania)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Nie można odczytać zarchiwizowanego „%1”: brak pamięci</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>Katalog centralny archiwum jest uszkodzony</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>„%1” w archiwum jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Nie można odczytać archiwum: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>To nie jest archiwum ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>jego nagłówek lokalny leży poza archiwum</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>brakuje jego nagłówka lokalnego</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>jego nagłówek lokalny jest niezgodny z katalogiem centralnym</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>jego dane zachodzą na katalog centralny</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>nakłada się na „%1”</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>Archiwum nie jest otwarte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>Nie można odczytać „%1” z archiwum: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>„%1” w archiwum jest uszkodzony lub nie można go odczytać: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>„%1” w archiwum zawiera więcej danych, niż deklaruje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>„%1” w archiwum jest krótszy, niż deklaruje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>„%1” w archiwum jest uszkodzony: jego dane nie zgadzają się z sumą kontrolną</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Nie można ustalić folderu domowego użytkownika!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Nie można utworzyć folderu na ustawienia %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>błąd</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Nie można użyć COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Nie można uruchomić Harmonogramu zadań: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Nie można połączyć się z Harmonogramem zadań: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Nie można otworzyć folderu głównego Harmonogramu zadań: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Nie można utworzyć nowego zadania: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Nie można ustawić, aby zadanie uruchamiało się po pominiętym uruchomieniu: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Nie można ustawić codziennego uruchamiania zadania: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Nie można przypisać zadaniu programu: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Nie można odczytać zadania: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Nie można zarejestrować zadania: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Nie można usunąć zadania: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>Harmonogram zadań jest niedostępny: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>Nie znaleziono systemctl</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl nie odpowiedział</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>Nie znaleziono systemctl z systemd, więc nie ma menedżera użytkownika, który codziennie tworzyłby kopię zapasową</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd nie może uruchomić programu, którego ścieżka zawiera cudzysłowy, ukośniki odwrotne lub znaki sterujące: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Tworzy kopię zapasową zapisów gry %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Porządkowanie zapisów gry Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Menedżer zapisów gry %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Folder zapisów gry %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Nie można wykryć folderu zapisów gry %1, wybierz go ręcznie</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Wybierz folder zapisów gry %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Taki sam</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Nowszy</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Starszy</translation>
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
        <translation>Nieprawidłowy rozmiar</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Folder zapisów</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Zapisy gry</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Łączny rozmiar:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Rozmiar zaznaczonych:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Odwróć zaznaczenie</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Podgląd zrzutu ekranu</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Nie można wczytać obrazu: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Nie można wczytać obrazu „%1”: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Spowoduje to usunięcie %1 zapisów gry. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Nie usuwaj</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Nie można usunąć zapisu gry %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Kopia zapasowa utworzona</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Nie można utworzyć kopii zapasowej zapisów gry</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Wybierz archiwum kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Archiwa kopii zapasowych (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Nie można przenieść starego archiwum %1 do kosza</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Folder zapisów gry Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Ustaw ręcznie</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Folder zapisów gry Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Folder kopii zapasowych</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Pytaj, gdzie zapisać kopię zapasową</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Zapisuj wszystkie kopie zapasowe w tym folderze</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Bez potwierdzenia</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Podczas tworzenia kopii zapasowej nie usuwaj zapisów gry</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Przenoś usuwane zapisy gry do Kosza systemu Windows</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Zaznaczaj zapis gry po wybraniu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Wykryto: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Nie znaleziono: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Nie znaleziono folderu zapisów</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Przenoś usuwane zapisy gry do kosza</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Wybierz folder kopii zapasowych</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatyczne kopie zapasowe</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Zachowuj tylko najnowsze archiwa</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Liczba archiwów do zachowania</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Twórz kopię zapasową codziennie</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Raz dziennie, gdy zmienił się zapis gry, nowe archiwum w folderze kopii zapasowych; dzień, w którym komputer był wyłączony, zostanie nadrobiony później</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Niedostępne tutaj: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Nie można włączyć codziennej kopii zapasowej</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Nie można wyłączyć codziennej kopii zapasowej</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Przywróć zapisy gry</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Zapisy gry w kopii zapasowej</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Podgląd zrzutu ekranu</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Przywróć zaznaczone</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n inny wpis nie jest zapisem tej gry i nie jest wyświetlany</numerusform>
            <numerusform>%n inne wpisy nie są zapisami tej gry i nie są wyświetlane</numerusform>
            <numerusform>%n innych wpisów nie jest zapisami tej gry i nie są wyświetlane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n wpis jest chroniony hasłem i nie jest wyświetlany</numerusform>
            <numerusform>%n wpisy są chronione hasłem i nie są wyświetlane</numerusform>
            <numerusform>%n wpisów jest chronionych hasłem i nie są wyświetlane</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>W folderze zapisów</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Nie można odczytać archiwum kopii zapasowej %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 jest chronione hasłem; ten program przywraca tylko archiwa bez hasła</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 nie zawiera zapisów gry %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>Zapis gry %1 w folderze zapisów jest nowszy niż ten w kopii zapasowej. Zastąpić go?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Zachowaj nowszy</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Za mało wolnego miejsca, aby przywrócić zaznaczone zapisy gry: potrzebują %1, a na dysku folderu zapisów jest %2 wolnego. Niczego nie przywrócono.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>Przywrócono %n zapis gry</numerusform>
            <numerusform>Przywrócono %n zapisy gry</numerusform>
            <numerusform>Przywrócono %n zapisów gry</numerusform>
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
            <numerusform>Nie można przywrócić %n zapisu gry:</numerusform>
            <numerusform>Nie można przywrócić %n zapisów gry:</numerusform>
            <numerusform>Nie można przywrócić %n zapisów gry:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Tarcza</translation>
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
        <translation>Porządkowanie zapisów gry Corvane 2 – informacja</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Porządkowanie zapisów gry Corvane 2 – ostrzeżenie</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Porządkowanie zapisów gry Corvane 2 – błąd</translation>
    </message>
</context>
</TS>
