<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>セーブフォルダーのセーブデータを、1件につきタブ区切りの1行で一覧表示します。</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>すべてのセーブデータを日付付きの新しいアーカイブにバックアップし、そのパスを表示します。</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>フォルダーにないセーブデータ、またはフォルダー内のほうが古いセーブデータをアーカイブから復元します。</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>設定のセーブフォルダーの代わりにこのフォルダーを使います。</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>--list と共に使用: JSON 文書を1つ出力します。</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>--backup または --backup-after と共に使用: 設定のバックアップフォルダー（未設定ならドキュメント）ではなく、このフォルダーにアーカイブを書き込みます。</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>--backup と共に使用: セーブデータをセーブフォルダーに残します（既定）。</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>--backup と共に使用: アーカイブを書き込んで読み戻した後、ウィンドウと同じようにアーカイブ済みのセーブデータを削除します。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>--restore と共に使用: フォルダー内のほうが新しいセーブデータも置き換えます（置き換えたものはゴミ箱へ移動します）。</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>--restore と共に使用: 何も書き込まずに、復元される内容を表示します。</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>%1 のセーブデータを一覧表示、バックアップ、復元します。引数なしではウィンドウが開き、引数があるとウィンドウなしで動作します。

終了コード: 0 完了、1 失敗（理由を表示し、何も失われません）、2 引数または入力が不正（何も変更しません）。--backup-after はゲーム自身の終了コードで終了します。</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- コマンド [引数...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>--backup-after と共に使用: ゲームのコマンド。シェルを介さず、指定どおりに実行します。</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- コマンド [引数...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 が複数回指定されています。</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 は同時に使用できません。コマンドを1つだけ指定してください。</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>コマンドがありません: --list、--backup、--restore アーカイブ、--backup-after のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 は %2 と共に使用できません。</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep と --remove は同時に使用できません。</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 には空の文字列ではなくパスが必要です。</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives には「%1」ではなく 1 以上の整数が必要です。</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after には「--」の後にゲームのコマンドが必要です。</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>「--」の後に予期しない引数があります。コマンドを実行するのは --backup-after だけです。</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: フォルダーではありません</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: そのようなフォルダーはありません</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 のセーブフォルダーが見つかりません。ウィンドウのオプションで選ぶか、--folder フォルダー を指定してください。</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>%2 に %1 のセーブフォルダーが見つかりません。ウィンドウのオプションで選ぶか、--folder フォルダー を指定してください。</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>バックアップフォルダー %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>ドキュメントフォルダー %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>バックアップフォルダーがありません。ウィンドウのオプションで設定するか、--to フォルダー を指定してください。</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: フォルダーではありません</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: そのようなフォルダーはありません</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: 書き込めません（アクセスが拒否されました）</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>古いアーカイブ %1 をゴミ箱へ移動しました</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>古いアーカイブ %1 をゴミ箱へ移動できないため、そのまま残します: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>%1 にセーブデータがありません。バックアップするものはありません</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>%1 に空いているアーカイブ名が見つかりません</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>セーブデータをバックアップ中:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>バックアップに失敗しました。何も削除していません: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>%n 件のセーブデータ（%1）を %2 にバックアップしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>セーブデータ %1 を削除できません: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>アーカイブ済みのセーブデータ %n 件をゴミ箱へ移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>アーカイブ済みのセーブデータ %n 件を完全に削除しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>アーカイブ済みのセーブデータ %n 件がセーブフォルダーに残りました: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>一部の古いアーカイブをゴミ箱へ移動できませんでした</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: ゲーム後のバックアップに失敗しました</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: そのようなファイルはありません</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: ファイルではありません</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>バックアップアーカイブ %1 を読み込めません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%1 の %n 個の項目は %2 のセーブデータではないため除外しました</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>アーカイブ %1 には %2 のセーブデータがありません</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>ドライラン: %n 件のセーブデータが %1 に復元されます。何も書き込んでいません</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>復元するものはありません</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>%1 の空き容量が足りません。セーブデータには %2 必要ですが、ディスクの空きは %3 です。何も復元していません。</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>セーブデータを復元中:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>%1 を復元できません: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>%n 件のセーブデータを %1 に復元しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 を起動できません: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>--help を参照してください。</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>--backup と共に使用: そのフォルダーにあるこのプログラムの最新のアーカイブに、すべてのセーブデータが現在の状態のまま含まれている場合は、アーカイブを作成しません（--backup-after は常にこの動作です）。</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>「--」の後のコマンド（ゲーム）を実行して終了を待ち、--backup --keep --if-changed と同じようにバックアップします。終了コードはコマンドのものになります。</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>--backup または --backup-after と共に使用: バックアップ後、そのフォルダーにあるこのプログラムのアーカイブのうち新しい N 個以外をゴミ箱へ移動します（指定しない場合は、オプションの「最新の … 個のアーカイブのみ保持する」に従います）。</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed と --remove は同時に使用できません。</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>%1 以降、変更はありません。新しいアーカイブは作成しません</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>「%1」はアーカイブ中に変更されました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>「%1」はフォルダーであり、アーカイブではありません</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>アーカイブの名前が長すぎます:「%1」</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>既存のアーカイブ「%1」に追加できません: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>アーカイブに名前「%1」を付けられませんでした（%2）。書き込んだ内容は「%3」に残してあります。</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>セーブフォルダーに書き込めません: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>バックアップアーカイブを読み込めません: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>バックアップアーカイブが開いた後に変更されました</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>一覧の作成後にセーブフォルダー内のセーブデータが変更されました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>セーブフォルダー内の「%1」はフォルダーです</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>「%1」をゴミ箱へ移動できないため、残しました: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>復元したファイルに名前「%1」を付けられません: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>「%1」を圧縮できません: メモリが足りません</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>「%1」をディスクに書き込めません: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>ごみ箱がファイルを受け付けませんでした（エラー 0x%1）。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>ごみ箱はこのファイルを受け付けられません。ファイルは元の場所に残しました。</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>ごみ箱がファイルを受け付けませんでした。ファイルは元の場所に残しました。</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>ファイルをゴミ箱へ移動できませんでした。</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>ごみ箱はファイルをその場所でしか記録できません。</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>ゴミ箱のフォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>ファイルのあるファイルシステムにはゴミ箱がありません</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>ゴミ箱のフォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>ゴミ箱のフォルダー「%1」は自分のものではありません</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>ファイルがゴミ箱と同じファイルシステム上にありません</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>ゴミ箱に書き込めません: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>ファイルをゴミ箱へ移動できません: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>ゴミ箱にファイル用の空き名がありません</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>「%1」を置き換える間、そのコピーを残せません: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>アーカイブを開けません: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>アーカイブにはすでに「%1」という名前の別のファイルがあります</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>「%1」を追加できません: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>「%1」を追加できません: アーカイブが予期しない位置に格納しました</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>アーカイブを書き込めません: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>アーカイブを読み戻せません: %1（%2）</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>アーカイブに「%1」がありません</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>アーカイブ内の「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>アーカイブ内の「%1」がディスク上のファイルと異なります（アーカイブ中に変更されました）</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>アーカイブ内の「%1」を読み込めません: メモリが足りません</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>アーカイブのセントラルディレクトリが壊れています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>アーカイブ内の「%1」が壊れています: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>アーカイブを読み込めません: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>ZIP アーカイブではありません</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>ローカルヘッダーがアーカイブの外にあります</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>ローカルヘッダーがありません</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>ローカルヘッダーがセントラルディレクトリと一致しません</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>データがセントラルディレクトリに食い込んでいます</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>「%1」と重なっています</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>アーカイブが開かれていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>アーカイブ内の「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>アーカイブ内の「%1」が壊れているか読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>アーカイブ内の「%1」には宣言より多くのデータがあります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>アーカイブ内の「%1」は宣言より短くなっています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>アーカイブ内の「%1」が壊れています: データがチェックサムと一致しません</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>ユーザーのホームフォルダーを取得できません。</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>設定を保存するフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>COM を使用できません: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>タスク スケジューラを開始できません: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>タスク スケジューラに接続できません: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>タスク スケジューラのルート フォルダーを開けません: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>新しいタスクを作成できません: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>開始時刻を逃したときにタスクを後から開始するよう設定できません: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>タスクに毎日の開始を設定できません: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>タスクにプログラムを設定できません: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>タスクを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>タスクを登録できません: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>タスクを削除できません: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>タスク スケジューラにアクセスできません: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl が見つかりません</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl から応答がありません</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl がコード %1 で終了しました</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemd の systemctl が見つからないため、毎日バックアップを実行するユーザー マネージャーがありません</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>パスに引用符、バックスラッシュ、制御文字のいずれかを含むプログラムを systemd は起動できません: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>%1 のセーブデータをバックアップします</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Corvane 2 セーブデータ整理ツール</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>%1 セーブデータ管理 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 のセーブフォルダー</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 のセーブフォルダーを検出できません。手動で選択してください</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 のセーブフォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>同じ</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>新しい</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>古い</translation>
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
        <translation>無効なサイズ</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>セーブフォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>セーブデータ</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>選択したサイズ:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>スクリーンショットのプレビュー</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択したものを削除</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>バックアップを復元</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>画像を読み込めません: %1。</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>画像「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>%1 のセーブデータを削除します。続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>削除を確定</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>セーブデータ %1 を削除できません</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>バックアップが完了しました</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>セーブデータのバックアップを作成できません</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>バックアップアーカイブを選択</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>バックアップアーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>古いアーカイブ %1 をゴミ箱へ移動できません</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Corvane 2 のセーブフォルダー</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>自動的に検出する</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>手動で設定する</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Corvane 1 のセーブフォルダー</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>バックアップフォルダー</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>バックアップの保存先を確認する</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>すべてのバックアップをこのフォルダーに保存する</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>バックアップ時にセーブデータを削除しない</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>セーブデータの削除に Windows のごみ箱を使う</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>選択時にセーブデータにチェックを付ける</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>検出: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>セーブフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>セーブデータの削除にゴミ箱を使う</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>バックアップフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>自動バックアップ</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>最新の</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>保持するアーカイブの数</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>個のアーカイブのみ保持する</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>毎日バックアップする</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>1 日に 1 回、セーブデータが変更されていればバックアップフォルダーに新しいアーカイブを作成します。コンピューターの電源が切れていた日の分は後で実行します</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>ここでは使用できません: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>毎日のバックアップを有効にできません</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>毎日のバックアップを無効にできません</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>セーブデータの復元</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>バックアップ内のセーブデータ</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>スクリーンショットのプレビュー</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>選択したものを復元</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>ほかに %n 個の項目はこのゲームのセーブデータではないため表示していません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n 個の項目はパスワードで保護されているため表示していません</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>セーブフォルダー内</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>バックアップアーカイブ %1 を読み込めません

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 はパスワードで保護されています。このプログラムはパスワードのないアーカイブしか復元できません</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 には %2 のセーブデータがありません</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>セーブフォルダーのセーブデータ %1 はバックアップ内のものより新しいです。置き換えますか?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>新しいほうを残す</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>選択したセーブデータを復元するための空き容量が足りません。%1 必要ですが、セーブフォルダーのディスクの空きは %2 です。何も復元していません。</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>%n 件のセーブデータを復元しました</numerusform>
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
            <numerusform>%n 件のセーブデータを復元できません:</numerusform>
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
        <translation>質問</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>シールド</translation>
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
        <translation>Corvane 2 セーブデータ整理 - 情報</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Corvane 2 セーブデータ整理 - 警告</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Corvane 2 セーブデータ整理 - エラー</translation>
    </message>
</context>
</TS>
