<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Перечислить сохранения из папки сохранений, по одной строке с разделителями-табуляциями на каждое.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Создать резервную копию всех сохранений в новом архиве с датой и вывести его путь.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Восстановить сохранения из архива, которых нет в папке или которые в ней старее.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>АРХИВ</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Использовать эту папку сохранений вместо указанной в настройках.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>С --list: вывести один документ JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>С --backup или --backup-after: записать архив в эту папку вместо папки резервных копий из настроек (в «Документы», если она не задана).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>С --backup: оставить сохранения в папке сохранений (по умолчанию).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>С --backup: удалить заархивированные сохранения, когда архив записан и прочитан заново, как это делает окно.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>С --restore: заменять и сохранения, которые в папке новее (заменённые попадают в корзину).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>С --restore: вывести, что было бы восстановлено, ничего не записывая.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Перечисляет, копирует и восстанавливает сохранения %1. Без аргументов открывается окно; с любым аргументом программа работает без окна.

Коды выхода: 0 — выполнено, 1 — ошибка (причина сообщается, ничего не теряется), 2 — неверные аргументы или данные (ничего не затрагивается); --backup-after завершается с кодом выхода игры.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- КОМАНДА [АРГУМЕНТЫ...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>С --backup-after: команда игры, выполняется как указана, без оболочки.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- КОМАНДА [АРГУМЕНТЫ...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указан более одного раза.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 нельзя использовать вместе; укажите одну команду.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Нет команды: укажите --list, --backup, --restore АРХИВ или --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 нельзя использовать с %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep и --remove нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 требует путь, а не пустой текст.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives требует целое число не меньше 1, а не «%1».</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after требует команду игры после «--».</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Неожиданные аргументы после «--»: команду запускает только --backup-after.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: это не папка</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: нет такой папки</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Папка сохранений %1 не найдена: выберите её в параметрах окна или укажите --folder ПАПКА.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Папка сохранений %1 не найдена в %2: выберите её в параметрах окна или укажите --folder ПАПКА.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>Папка резервных копий %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>Папка «Документы» %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Нет папки резервных копий: задайте её в параметрах окна или укажите --to ПАПКА.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: это не папка</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: нет такой папки</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: запись невозможна (доступ запрещён)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>Старый архив %1 перемещён в корзину</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Не удаётся переместить старый архив %1 в корзину, поэтому он остаётся: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>В %1 нет сохранений: копировать нечего</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Не удаётся найти свободное имя архива в %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Резервное копирование сохранений:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>Резервное копирование не удалось, ничего не удалено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Скопировано %n сохранение (%1) в %2</numerusform>
            <numerusform>Скопировано %n сохранения (%1) в %2</numerusform>
            <numerusform>Скопировано %n сохранений (%1) в %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Не удаётся удалить сохранение %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>В корзину перемещено %n заархивированное сохранение</numerusform>
            <numerusform>В корзину перемещено %n заархивированных сохранения</numerusform>
            <numerusform>В корзину перемещено %n заархивированных сохранений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>Окончательно удалено %n заархивированное сохранение</numerusform>
            <numerusform>Окончательно удалено %n заархивированных сохранения</numerusform>
            <numerusform>Окончательно удалено %n заархивированных сохранений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>В папке сохранений осталось %n заархивированное сохранение: %1</numerusform>
            <numerusform>В папке сохранений осталось %n заархивированных сохранения: %1</numerusform>
            <numerusform>В папке сохранений осталось %n заархивированных сохранений: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Некоторые старые архивы не удалось переместить в корзину</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: резервное копирование после игры не удалось</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: нет такого файла</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: это не файл</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Не удаётся прочитать архив резервной копии %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n запись из %1 не является сохранением %2 и пропущена</numerusform>
            <numerusform>%n записи из %1 не являются сохранениями %2 и пропущены</numerusform>
            <numerusform>%n записей из %1 не являются сохранениями %2 и пропущены</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>Архив %1 не содержит сохранений %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Пробный запуск: в %1 было бы восстановлено %n сохранение; ничего не записано</numerusform>
            <numerusform>Пробный запуск: в %1 было бы восстановлено %n сохранения; ничего не записано</numerusform>
            <numerusform>Пробный запуск: в %1 было бы восстановлено %n сохранений; ничего не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Нечего восстанавливать</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Недостаточно свободного места в %1: сохранениям нужно %2, на диске свободно %3. Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Восстановление сохранений:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Не удаётся восстановить %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>В %1 восстановлено %n сохранение</numerusform>
            <numerusform>В %1 восстановлено %n сохранения</numerusform>
            <numerusform>В %1 восстановлено %n сохранений</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>См. --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>С --backup: не создавать архив, если самый новый из архивов этой программы в той папке уже содержит каждое сохранение в нынешнем виде (--backup-after всегда поступает так).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Запустить команду после «--» (игру), дождаться её завершения, затем создать резервную копию как --backup --keep --if-changed; завершиться с кодом выхода команды.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>С --backup или --backup-after: после резервного копирования переместить в корзину архивы этой программы в той папке, кроме N самых новых (без этого параметра — как указано в «Хранить только последние архивы» в окне «Параметры»).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed и --remove нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>По сравнению с %1 ничего не изменилось; новый архив не создан</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>«%1» изменился во время архивации</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>«%1» — это папка, а не архив</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Слишком длинное имя архива: «%1»</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Не удаётся добавить в существующий архив «%1»: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>Архиву не удалось получить своё имя «%1» (%2); записанное сохранено в «%3».</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Не удаётся записать в папку сохранений: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>Не удаётся прочитать архив резервной копии: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>Архив резервной копии изменился после открытия</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>Сохранение в папке сохранений изменилось после составления списка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>«%1» в папке сохранений — это папка</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Не удаётся переместить «%1» в корзину, поэтому он сохранён: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Не удаётся дать восстановленному файлу его имя «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Не удаётся сжать «%1»: недостаточно памяти</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Не удаётся записать «%1» на диск: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>Корзина не приняла файл (ошибка 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>Корзина не может принять файл; он оставлен на месте.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>Корзина не приняла файл; он оставлен на месте.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Не удалось переместить файл в корзину.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>Корзина учитывает файл только там, где он находится.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Не удаётся создать папку корзины «%1»</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>В файловой системе, где находится файл, нет корзины</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать папку корзины «%1»: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>Папка корзины «%1» принадлежит не нам</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Файл находится не в файловой системе корзины</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Не удаётся записать в корзину: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Не удаётся переместить файл в корзину: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>В корзине нет свободного имени для файла</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» — не обычный файл</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Не удаётся сохранить копию «%1» на время замены: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Не удаётся открыть архив: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>В архиве уже есть другой файл с именем «%1»</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Не удаётся добавить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Не удаётся добавить «%1»: архив разместил его неожиданным образом</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Не удаётся записать архив: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Не удаётся прочитать архив повторно: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>В архиве нет «%1»</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать заархивированный «%1»: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Заархивированный «%1» отличается от файла на диске (он изменился во время архивации)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Не удаётся прочитать заархивированный «%1»: недостаточно памяти</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>Центральный каталог архива повреждён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>«%1» в архиве повреждён: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Не удаётся прочитать архив: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Это не архив ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>его локальный заголовок находится вне архива</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>его локальный заголовок отсутствует</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>его локальный заголовок расходится с центральным каталогом</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>его данные заходят в центральный каталог</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>он перекрывается с «%1»</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>Архив не открыт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>Не удаётся прочитать «%1» в архиве: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>«%1» в архиве повреждён или не читается: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>«%1» в архиве содержит больше данных, чем заявлено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>«%1» в архиве короче, чем заявлено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>«%1» в архиве повреждён: данные не совпадают с контрольной суммой</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Не удаётся определить домашнюю папку пользователя!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Не удаётся создать папку для хранения настроек %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Не удаётся использовать COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Не удаётся запустить Планировщик заданий: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Не удаётся подключиться к Планировщику заданий: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Не удаётся открыть корневую папку Планировщика заданий: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Не удаётся создать новое задание: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Не удаётся настроить запуск задания после пропущенного запуска: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Не удаётся задать ежедневный запуск задания: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Не удаётся задать программу задания: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Не удаётся прочитать задание: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Не удаётся зарегистрировать задание: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Не удаётся удалить задание: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>Планировщик заданий недоступен: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl не найден</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl не ответил</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl завершился с кодом %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemctl из systemd не найден, поэтому нет пользовательского менеджера, который ежедневно создавал бы резервную копию</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd не может запустить программу, путь к которой содержит кавычки, обратные косые черты или управляющие символы: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Создание резервной копии сохранений %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Очистка сохранений Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Менеджер сохранений %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Папка сохранений %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Не удаётся найти папку сохранений %1, выберите её вручную</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Выберите папку сохранений %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Тот же</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Новее</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Старее</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>ЭБ</translation>
    </message>
    <message>
        <source>Invalid size</source>
        <translation>Недопустимый размер</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Папка сохранений</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Размер выбранных:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Обратить выбор</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Предпросмотр снимка экрана</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Не удаётся загрузить изображение: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Не удаётся загрузить изображение «%1»: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Будет удалено %1 сохранений. Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Не удалять</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Подтвердить удаление</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Не удаётся удалить сохранение %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Не удаётся создать резервную копию сохранений</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Выберите архив резервной копии</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Архивы резервных копий (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Не удаётся переместить старый архив %1 в корзину</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Папка сохранений Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Определять автоматически</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Задать вручную</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Папка сохранений Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Папка резервных копий</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Спрашивать, куда сохранить резервную копию</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Сохранять все резервные копии в эту папку</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Без подтверждения</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>При резервном копировании не удалять сохранения</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Перемещать удаляемые сохранения в Корзину Windows</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Отмечать сохранение при выборе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Найдено: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Не найдено: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Папка сохранений не найдена</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Перемещать удаляемые сохранения в корзину</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Выберите папку резервных копий</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Автоматическое резервное копирование</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Хранить только последние архивы</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Количество хранимых архивов</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Создавать резервную копию каждый день</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Раз в день, если какое-либо сохранение изменилось, — новый архив в папке резервных копий; день, пропущенный из-за выключенного компьютера, навёрстывается позже</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Здесь недоступно: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Не удаётся включить ежедневное резервное копирование</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Не удаётся отключить ежедневное резервное копирование</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Восстановление сохранений</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Сохранения в резервной копии</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Предпросмотр снимка экрана</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Восстановить выбранные</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>Ещё %n запись не является сохранением этой игры и не показана</numerusform>
            <numerusform>Ещё %n записи не являются сохранениями этой игры и не показаны</numerusform>
            <numerusform>Ещё %n записей не являются сохранениями этой игры и не показаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n запись защищена паролем и не показана</numerusform>
            <numerusform>%n записи защищены паролем и не показаны</numerusform>
            <numerusform>%n записей защищены паролем и не показаны</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>В папке сохранений</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Не удаётся прочитать архив резервной копии %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 защищён паролем; эта программа восстанавливает только архивы без пароля</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 не содержит сохранений %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>Сохранение %1 в папке сохранений новее, чем в резервной копии. Заменить его?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Оставить более новое</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Недостаточно свободного места для восстановления выбранных сохранений: им нужно %1, а на диске папки сохранений свободно %2. Ничего не восстановлено.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>Восстановлено %n сохранение</numerusform>
            <numerusform>Восстановлено %n сохранения</numerusform>
            <numerusform>Восстановлено %n сохранений</numerusform>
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
            <numerusform>Не удаётся восстановить %n сохранение:</numerusform>
            <numerusform>Не удаётся восстановить %n сохранения:</numerusform>
            <numerusform>Не удаётся восстановить %n сохранений:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
</context>
<context>
    <name>UnitDialogs</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Information</source>
        <translation>Очистка сохранений Corvane 2 — информация</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Очистка сохранений Corvane 2 — предупреждение</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Очистка сохранений Corvane 2 — ошибка</translation>
    </message>
</context>
</TS>
