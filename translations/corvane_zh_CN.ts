<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>显示程序版本并退出。</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>列出存档文件夹中的存档，每个一行，以制表符分隔。</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>将所有存档备份到一个带日期的新压缩包中，并输出其路径。</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>从压缩包恢复文件夹中缺少的存档或文件夹中较旧的存档。</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>使用此存档文件夹，而不是设置中指定的文件夹。</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>与 --list 一起使用：输出一个 JSON 文档。</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>与 --backup 或 --backup-after 一起使用：将压缩包写入此文件夹，而不是设置中的备份文件夹（未设置时为“文档”）。</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>与 --backup 一起使用：将存档保留在存档文件夹中（默认）。</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>与 --backup 一起使用：压缩包写入并回读校验后，删除已归档的存档，与窗口中的做法相同。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>与 --restore 一起使用：同时替换文件夹中较新的存档（被替换的存档移到回收站）。</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>与 --restore 一起使用：输出将要恢复的内容，不写入任何文件。</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>列出、备份和恢复 %1 的存档。不带参数时打开窗口；带任何参数时程序不显示窗口运行。

退出码：0 完成，1 失败（会说明原因，不会丢失任何内容），2 参数或输入有误（不改动任何内容）；--backup-after 以游戏自身的退出码结束。</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- 命令 [参数...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>与 --backup-after 一起使用：游戏的命令，按原样运行，不经过 shell。</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- 命令 [参数...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 被指定了多次。</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 不能同时使用；请只指定一个命令。</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>没有命令：请指定 --list、--backup、--restore 压缩包 或 --backup-after。</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 不能与 %2 一起使用。</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep 和 --remove 不能同时使用。</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 需要一个路径，而不是空文本。</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives 需要大于或等于 1 的整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after 需要在“--”之后给出游戏的命令。</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>“--”之后有意外的参数：只有 --backup-after 会运行命令。</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1：不是文件夹</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1：没有这个文件夹</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>未找到 %1 的存档文件夹：请在窗口的“选项”中选择，或指定 --folder 文件夹。</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>在 %2 未找到 %1 的存档文件夹：请在窗口的“选项”中选择，或指定 --folder 文件夹。</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>备份文件夹 %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>“文档”文件夹 %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>没有备份文件夹：请在窗口的“选项”中设置，或指定 --to 文件夹。</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1：不是文件夹</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1：没有这个文件夹</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1：无法写入（权限被拒绝）</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>已将旧压缩包 %1 移到回收站</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>无法将旧压缩包 %1 移到回收站，因此将其保留：%2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>%1 中没有存档：无需备份</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>在 %1 中找不到可用的压缩包名称</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>正在备份存档：</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>备份失败，未删除任何内容：%1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>已将 %n 个存档（%1）备份到 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>无法删除存档 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>已将 %n 个已归档的存档移到回收站</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>已永久删除 %n 个已归档的存档</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>有 %n 个已归档的存档仍留在存档文件夹中：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>部分旧压缩包无法移到回收站</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1：游戏结束后的备份失败</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1：没有这个文件</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1：不是文件</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>无法读取备份压缩包 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%1 中有 %n 个条目不是 %2 的存档，已略过</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>压缩包 %1 中没有 %2 的存档</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>试运行：将有 %n 个存档恢复到 %1；未写入任何内容</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>没有需要恢复的内容</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>%1 的可用空间不足：存档需要 %2，磁盘只有 %3 可用。未恢复任何内容。</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>正在恢复存档：</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>无法恢复 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>已将 %n 个存档恢复到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>请参阅 --help。</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>与 --backup 一起使用：如果该文件夹中本程序最新的压缩包已包含每个存档的当前状态，则不创建压缩包（--backup-after 始终如此）。</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>运行“--”之后的命令（游戏），等待其结束，然后按 --backup --keep --if-changed 进行备份；以该命令的退出码结束。</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>与 --backup 或 --backup-after 一起使用：备份完成后，将该文件夹中本程序除最新 N 个以外的压缩包移到回收站（未指定时，按“选项”中“仅保留最新的 … 个压缩包”的设置）。</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed 和 --remove 不能同时使用。</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>自 %1 以来没有任何变化；不创建新压缩包</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>“%1”在归档过程中发生了变化</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>“%1”是文件夹，不是压缩包</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>压缩包名称过长：“%1”</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>无法添加到现有压缩包“%1”：%2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>压缩包无法使用其名称“%1”（%2）；已写入的内容保存在“%3”中。</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>无法写入存档文件夹：%1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>无法读取备份压缩包：%1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>备份压缩包在打开后发生了变化</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>列表生成后，存档文件夹中的存档发生了变化</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>存档文件夹中的“%1”是一个文件夹</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>无法将“%1”移到回收站，因此已将其保留：%2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>无法为恢复的文件命名为“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>无法压缩“%1”：内存不足</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>无法将“%1”写入磁盘：%2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>回收站未接收该文件（错误 0x%1）。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>回收站无法接收该文件；文件已留在原处。</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>回收站未接收该文件；文件已留在原处。</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>无法将文件移到回收站。</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>回收站只能在文件所在位置记录该文件。</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>无法创建回收站文件夹“%1”</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>文件所在的文件系统没有回收站</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>无法创建回收站文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>回收站文件夹“%1”不属于当前用户</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>该文件不在回收站所在的文件系统上</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>无法写入回收站：%1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>无法将文件移到回收站：%1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>回收站中没有可供该文件使用的名称</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>“%1”不是普通文件</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>替换“%1”期间无法保留其副本：%2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>无法打开压缩包：%1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>压缩包中已有另一个名为“%1”的文件</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>无法添加“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>无法添加“%1”：压缩包以意外的方式放置了它</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>无法写入压缩包：%1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>无法回读压缩包：%1（%2）</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>压缩包中缺少“%1”</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取已归档的“%1”：%2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>已归档的“%1”与磁盘上的文件不同（它在归档过程中发生了变化）</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>无法读取已归档的“%1”：内存不足</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>压缩包的中央目录已损坏</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>压缩包中的“%1”已损坏：%2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>无法读取压缩包：%1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>不是 ZIP 压缩包</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>其本地文件头位于压缩包之外</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>缺少其本地文件头</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>其本地文件头与中央目录不一致</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>其数据延伸到了中央目录中</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>它与“%1”重叠</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>压缩包未打开</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>无法读取压缩包中的“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>压缩包中的“%1”已损坏或无法读取：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>压缩包中的“%1”包含的数据多于其声明的大小</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>压缩包中的“%1”短于其声明的大小</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>压缩包中的“%1”已损坏：其数据与校验和不符</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>无法获取用户主文件夹！</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>无法创建用于保存选项的文件夹 %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>无法使用 COM：%1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>无法启动任务计划程序：%1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>无法连接到任务计划程序：%1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>无法打开任务计划程序的根文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>无法新建任务：%1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>无法让任务在错过启动后补运行：%1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>无法为任务设置每日启动：%1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>无法为任务设置程序：%1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>无法读取任务：%1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>无法注册任务：%1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>无法删除任务：%1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>无法访问任务计划程序：%1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>找不到 systemctl</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl 没有响应</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl 以代码 %1 结束</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>找不到 systemd 的 systemctl，因此没有用户管理器来每天运行备份</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd 无法启动路径中含有引号、反斜杠或控制字符的程序：%1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>备份 %1 的存档</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Corvane 2 存档清理器</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>%1 存档管理器 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 存档文件夹</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>无法检测到 %1 的存档文件夹，请手动选择</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>请选择 %1 的存档文件夹</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>相同</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>较新</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>较旧</translation>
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
        <translation>无效大小</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>存档文件夹</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>所选大小：</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>反向选择</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>截图预览</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>备份存档</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>恢复备份</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>无法加载图片：%1。</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>无法加载图片“%1”：%2。</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>这将删除 %1 的存档。确定要继续吗？</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>无法删除存档 %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>备份成功</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>无法创建存档备份</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>选择备份压缩包</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>备份压缩包 (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>无法将旧压缩包 %1 移到回收站</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Corvane 2 存档文件夹</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Corvane 1 存档文件夹</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>询问备份的保存位置</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>将所有备份保存到此文件夹</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>不确认</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>备份时不删除存档</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>删除存档时使用 Windows 回收站</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>选中时勾选存档</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>已检测到：%1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>未找到：%1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>未找到存档文件夹</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>删除存档时使用回收站</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>请选择备份文件夹</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>自动备份</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>仅保留最新的</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>要保留的压缩包数量</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>个压缩包</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>每天备份</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>每天一次，如有存档发生变化，则在备份文件夹中创建新压缩包；电脑关机而错过的日子会在之后补上</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>此处不可用：%1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>无法开启每日备份</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>无法关闭每日备份</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>恢复存档</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>备份中的存档</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>截图预览</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>恢复所选</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>另有 %n 个条目不是本游戏的存档，未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>有 %n 个条目受密码保护，未显示</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>存档文件夹中</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>无法读取备份压缩包 %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 受密码保护；本程序只能恢复没有密码的压缩包</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 中没有 %2 的存档</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>存档文件夹中的存档 %1 比备份中的更新。要替换它吗？</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>保留较新的</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>可用空间不足，无法恢复所选存档：需要 %1，而存档文件夹所在磁盘只有 %2 可用。未恢复任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>已恢复 %n 个存档</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the failures: a savegame&apos;s file name and why it was not restored.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>Unable to restore %n savegames:</source>
        <translation>
            <numerusform>无法恢复 %n 个存档：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>盾牌</translation>
    </message>
</context>
<context>
    <name>UnitDialogs</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Information</source>
        <translation>Corvane 2 存档清理 - 信息</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Corvane 2 存档清理 - 警告</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Corvane 2 存档清理 - 错误</translation>
    </message>
</context>
</TS>
