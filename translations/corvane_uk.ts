<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показати версію програми й вийти.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Перелічити збереження з теки збережень, по одному рядку з роздільниками-табуляціями на кожне.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Створити резервну копію всіх збережень у новому архіві з датою та вивести його шлях.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Відновити збереження з архіву, яких немає в теці або які в ній старіші.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>АРХІВ</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Використовувати цю теку збережень замість указаної в налаштуваннях.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ТЕКА</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>З --list: вивести один документ JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>З --backup або --backup-after: записати архів у цю теку замість теки резервних копій із налаштувань (у «Документи», якщо її не задано).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>З --backup: залишити збереження в теці збережень (типово).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>З --backup: вилучити заархівовані збереження, щойно архів записано й перечитано, як це робить вікно.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>З --restore: замінювати й збереження, які в теці новіші (замінені потрапляють до смітника).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>З --restore: вивести, що було б відновлено, нічого не записуючи.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Перелічує, копіює та відновлює збереження %1. Без аргументів відкривається вікно; з будь-яким аргументом програма працює без вікна.

Коди виходу: 0 — виконано, 1 — помилка (причину повідомлено, нічого не втрачено), 2 — хибні аргументи або дані (нічого не змінено); --backup-after завершується з кодом виходу гри.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- КОМАНДА [АРГУМЕНТИ...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>З --backup-after: команда гри, виконується так, як указано, без оболонки.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- КОМАНДА [АРГУМЕНТИ...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указано більше одного разу.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 не можна використовувати разом; укажіть одну команду.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Немає команди: укажіть --list, --backup, --restore АРХІВ або --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 не можна використовувати з %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep і --remove не можна використовувати разом.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 потребує шлях, а не порожній текст.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives потребує ціле число, не менше за 1, а не «%1».</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after потребує команду гри після «--».</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Неочікувані аргументи після «--»: команду запускає лише --backup-after.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: це не тека</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: немає такої теки</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Теку збережень %1 не знайдено: виберіть її в параметрах вікна або вкажіть --folder ТЕКА.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Теку збережень %1 не знайдено в %2: виберіть її в параметрах вікна або вкажіть --folder ТЕКА.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>Тека резервних копій %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>Тека «Документи» %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Немає теки резервних копій: задайте її в параметрах вікна або вкажіть --to ТЕКА.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: це не тека</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: немає такої теки</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: запис неможливий (доступ заборонено)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>Старий архів %1 переміщено до смітника</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Не вдається перемістити старий архів %1 до смітника, тож він залишається: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>У %1 немає збережень: копіювати нічого</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Не вдається знайти вільну назву архіву в %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Резервне копіювання збережень:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>Резервне копіювання не вдалося, нічого не вилучено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Скопійовано %n збереження (%1) до %2</numerusform>
            <numerusform>Скопійовано %n збереження (%1) до %2</numerusform>
            <numerusform>Скопійовано %n збережень (%1) до %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Не вдається видалити збереження %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>До смітника переміщено %n заархівоване збереження</numerusform>
            <numerusform>До смітника переміщено %n заархівовані збереження</numerusform>
            <numerusform>До смітника переміщено %n заархівованих збережень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>Остаточно видалено %n заархівоване збереження</numerusform>
            <numerusform>Остаточно видалено %n заархівовані збереження</numerusform>
            <numerusform>Остаточно видалено %n заархівованих збережень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>У теці збережень залишилося %n заархівоване збереження: %1</numerusform>
            <numerusform>У теці збережень залишилося %n заархівовані збереження: %1</numerusform>
            <numerusform>У теці збережень залишилося %n заархівованих збережень: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Деякі старі архіви не вдалося перемістити до смітника</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: резервне копіювання після гри не вдалося</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: немає такого файлу</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: це не файл</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Не вдається прочитати архів резервної копії %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n запис із %1 не є збереженням %2 і пропущений</numerusform>
            <numerusform>%n записи з %1 не є збереженнями %2 і пропущені</numerusform>
            <numerusform>%n записів із %1 не є збереженнями %2 і пропущені</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>Архів %1 не містить збережень %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Пробний запуск: до %1 було б відновлено %n збереження; нічого не записано</numerusform>
            <numerusform>Пробний запуск: до %1 було б відновлено %n збереження; нічого не записано</numerusform>
            <numerusform>Пробний запуск: до %1 було б відновлено %n збережень; нічого не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Нічого відновлювати</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Недостатньо вільного місця в %1: збереженням потрібно %2, на диску вільно %3. Нічого не відновлено.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Відновлення збережень:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Не вдається відновити %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>До %1 відновлено %n збереження</numerusform>
            <numerusform>До %1 відновлено %n збереження</numerusform>
            <numerusform>До %1 відновлено %n збережень</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не вдається запустити %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Див. --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>З --backup: не створювати архів, якщо найновіший з архівів цієї програми в тій теці вже містить кожне збереження в теперішньому вигляді (--backup-after завжди робить так).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Запустити команду після «--» (гру), дочекатися її завершення, потім створити резервну копію як --backup --keep --if-changed; завершитися з кодом виходу команди.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>З --backup або --backup-after: після резервного копіювання перемістити до смітника архіви цієї програми в тій теці, крім N найновіших (без цього параметра — як указано в «Зберігати лише найновіші архіви» у вікні «Параметри»).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed і --remove не можна використовувати разом.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Порівняно з %1 нічого не змінилося; новий архів не створено</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>«%1» змінився під час архівування</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>«%1» — це тека, а не архів</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Задовга назва архіву: «%1»</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Не вдається додати до наявного архіву «%1»: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>Архів не зміг отримати свою назву «%1» (%2); записане збережено в «%3».</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Не вдається записати до теки збережень: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>Не вдається прочитати архів резервної копії: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>Архів резервної копії змінився після відкриття</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>Збереження в теці збережень змінилося після складання списку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>«%1» у теці збережень — це тека</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Не вдається перемістити «%1» до смітника, тож його збережено: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Не вдається дати відновленому файлу його назву «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Не вдається стиснути «%1»: недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Не вдається записати «%1» на диск: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>Кошик не прийняв файл (помилка 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не знайдено.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>Кошик не може прийняти файл; його залишено на місці.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>Кошик не прийняв файл; його залишено на місці.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Не вдалося перемістити файл до смітника.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>Кошик обліковує файл лише там, де він розташований.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Не вдається створити теку смітника «%1»</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>У файловій системі, де розташований файл, немає смітника</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Не вдається створити теку смітника «%1»: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>Тека смітника «%1» належить не нам</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Файл розташований не у файловій системі смітника</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Не вдається записати до смітника: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Не вдається перемістити файл до смітника: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>У смітнику немає вільної назви для файлу</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» — не звичайний файл</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Не вдається зберегти копію «%1» на час заміни: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Не вдається відкрити архів: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>В архіві вже є інший файл із назвою «%1»</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Не вдається додати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Не вдається додати «%1»: архів розмістив його неочікувано</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Не вдається записати архів: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Не вдається перечитати архів: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>В архіві бракує «%1»</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Не вдається прочитати заархівований «%1»: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Заархівований «%1» відрізняється від файлу на диску (він змінився під час архівування)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Не вдається прочитати заархівований «%1»: недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>Центральний каталог архіву пошкоджено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>«%1» в архіві пошкоджено: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Не вдається прочитати архів: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Це не архів ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>його локальний заголовок розташований поза архівом</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>його локальний заголовок відсутній</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>його локальний заголовок не збігається з центральним каталогом</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>його дані заходять у центральний каталог</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>він перекривається з «%1»</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>Архів не відкрито</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>Не вдається прочитати «%1» в архіві: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>«%1» в архіві пошкоджено або його неможливо прочитати: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдається записати «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>«%1» в архіві містить більше даних, ніж заявлено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>«%1» в архіві коротший, ніж заявлено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>«%1» в архіві пошкоджено: дані не збігаються з контрольною сумою</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Не вдається визначити домашню теку користувача!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Не вдається створити теку для зберігання налаштувань %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>помилка</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Не вдається використати COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Не вдається запустити Планувальник завдань: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Не вдається під&apos;єднатися до Планувальника завдань: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Не вдається відкрити кореневу теку Планувальника завдань: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Не вдається створити нове завдання: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Не вдається налаштувати запуск завдання після пропущеного запуску: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Не вдається задати щоденний запуск завдання: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Не вдається задати програму завдання: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Не вдається прочитати завдання: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Не вдається зареєструвати завдання: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Не вдається видалити завдання: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>Планувальник завдань недоступний: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl не знайдено</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl не відповів</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Не вдається створити теку «%1»</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl завершився з кодом %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemctl із systemd не знайдено, тож немає менеджера користувача, який щодня створював би резервну копію</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd не може запустити програму, шлях до якої містить лапки, зворотні скісні риски або керівні символи: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Створення резервної копії збережень %1</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Очищення збережень Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Менеджер збережень %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Тека збережень %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Не вдається знайти теку збережень %1, виберіть її вручну</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Виберіть теку збережень %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Той самий</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Новіше</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Старіше</translation>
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
        <translation>ЕБ</translation>
    </message>
    <message>
        <source>Invalid size</source>
        <translation>Неприпустимий розмір</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Тека збережень</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Загальний розмір:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Розмір вибраних:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Інвертувати вибір</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Попередній перегляд знімка екрана</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Видалити вибрані</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Відновити з копії</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Не вдається завантажити зображення: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Не вдається завантажити зображення «%1»: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Буде видалено %1 збережень. Ви справді хочете продовжити?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Не видаляти</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Підтвердити видалення</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Не вдається видалити збереження %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Резервну копію створено</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Не вдається створити резервну копію збережень</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Виберіть архів резервної копії</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Архіви резервних копій (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Не вдається перемістити старий архів %1 до смітника</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Перебіг виконання</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Зачекайте...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Виконання</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Тека збережень Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Задати вручну</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Тека збережень Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Тека резервних копій</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Питати, куди зберегти резервну копію</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Зберігати всі резервні копії в цю теку</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Без підтвердження</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Під час резервного копіювання не видаляти збереження</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Переміщувати видалені збереження до Кошика Windows</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Позначати збереження під час вибору</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Знайдено: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Не знайдено: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Теку збережень не знайдено</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Переміщувати видалені збереження до смітника</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Виберіть теку резервних копій</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Автоматичне резервне копіювання</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Зберігати лише найновіші архіви</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Кількість архівів, які слід зберігати</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Створювати резервну копію щодня</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Раз на день, якщо якесь збереження змінилося, — новий архів у теці резервних копій; день, пропущений через вимкнений комп&apos;ютер, надолужується пізніше</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Тут недоступно: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Не вдається увімкнути щоденне резервне копіювання</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Не вдається вимкнути щоденне резервне копіювання</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Відновлення збережень</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Збереження в резервній копії</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Попередній перегляд знімка екрана</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Відновити вибрані</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>Ще %n запис не є збереженням цієї гри й не показаний</numerusform>
            <numerusform>Ще %n записи не є збереженнями цієї гри й не показані</numerusform>
            <numerusform>Ще %n записів не є збереженнями цієї гри й не показані</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n запис захищений паролем і не показаний</numerusform>
            <numerusform>%n записи захищені паролем і не показані</numerusform>
            <numerusform>%n записів захищені паролем і не показані</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>У теці збережень</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Не вдається прочитати архів резервної копії %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 захищено паролем; ця програма відновлює лише архіви без пароля</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 не містить збережень %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>Збереження %1 у теці збережень новіше, ніж у резервній копії. Замінити його?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Залишити новіше</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Недостатньо вільного місця для відновлення вибраних збережень: їм потрібно %1, а на диску теки збережень вільно %2. Нічого не відновлено.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>Відновлено %n збереження</numerusform>
            <numerusform>Відновлено %n збереження</numerusform>
            <numerusform>Відновлено %n збережень</numerusform>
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
            <numerusform>Не вдається відновити %n збереження:</numerusform>
            <numerusform>Не вдається відновити %n збереження:</numerusform>
            <numerusform>Не вдається відновити %n збережень:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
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
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Information</source>
        <translation>Очищення збережень Corvane 2 — інформація</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Очищення збережень Corvane 2 — попередження</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Очищення збережень Corvane 2 — помилка</translation>
    </message>
</context>
</TS>
