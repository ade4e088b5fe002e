<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Lista os jogos salvos da pasta de jogos salvos, uma linha separada por tabulações para cada um.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Faz backup de todos os jogos salvos em um novo arquivo ZIP datado; mostra o caminho dele.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Restaura os jogos salvos do arquivo ZIP que faltam na pasta ou que nela são mais antigos.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Usa esta pasta de jogos salvos em vez da indicada nas configurações.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Com --list: mostra um documento JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Com --backup ou --backup-after: grava o arquivo ZIP nesta pasta em vez da pasta de backups das configurações (Documentos quando nenhuma está definida).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Com --backup: deixa os jogos salvos na pasta de jogos salvos (o padrão).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Com --backup: remove os jogos salvos arquivados depois que o arquivo ZIP for gravado e relido, como faz a janela.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Com --restore: substitui também os jogos salvos que são mais recentes na pasta (os substituídos vão para a lixeira).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Com --restore: mostra o que seria restaurado, sem gravar nada.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Lista, faz backup e restaura os jogos salvos de %1. Sem argumentos, a janela se abre; com qualquer argumento, o programa funciona sem ela.

Códigos de saída: 0 concluído, 1 falha (o motivo é informado, nada é perdido), 2 argumentos ou dados inválidos (nada é alterado); --backup-after termina com o código de saída do próprio jogo.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- COMANDO [ARGUMENTOS...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Com --backup-after: o comando do jogo, executado como dado, sem shell.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- COMANDO [ARGUMENTOS...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 não podem ser usados juntos; informe um só comando.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Nenhum comando: informe --list, --backup, --restore ARQUIVO ou --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 não pode ser usado com %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep e --remove não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 precisa de um caminho, não de um texto vazio.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives precisa de um número inteiro igual ou maior que 1, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after precisa do comando do jogo após &quot;--&quot;.</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Argumentos inesperados após &quot;--&quot;: só --backup-after executa um comando.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: não é uma pasta</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: pasta inexistente</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Nenhuma pasta de jogos salvos de %1 encontrada: escolha-a nas opções da janela ou informe --folder PASTA.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Nenhuma pasta de jogos salvos de %1 encontrada em %2: escolha-a nas opções da janela ou informe --folder PASTA.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>A pasta de backups %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>A pasta Documentos %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Nenhuma pasta de backups: defina uma nas opções da janela ou informe --to PASTA.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: não é uma pasta</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: pasta inexistente</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: não pode ser gravada (permissão negada)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>O arquivo ZIP antigo %1 foi movido para a lixeira</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Não é possível mover o arquivo ZIP antigo %1 para a lixeira, então ele fica: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>Nenhum jogo salvo em %1: nada para fazer backup</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Não é possível encontrar um nome de arquivo ZIP livre em %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Fazendo backup dos jogos salvos:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>O backup falhou, nada foi removido: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Backup de %n jogo salvo (%1) feito em %2</numerusform>
            <numerusform>Backup de %n jogos salvos (%1) feito em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Não é possível excluir o jogo salvo %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>%n jogo salvo arquivado foi movido para a lixeira</numerusform>
            <numerusform>%n jogos salvos arquivados foram movidos para a lixeira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>%n jogo salvo arquivado foi excluído definitivamente</numerusform>
            <numerusform>%n jogos salvos arquivados foram excluídos definitivamente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n jogo salvo arquivado ficou na pasta de jogos salvos: %1</numerusform>
            <numerusform>%n jogos salvos arquivados ficaram na pasta de jogos salvos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Alguns arquivos ZIP antigos não puderam ser movidos para a lixeira</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: o backup após o jogo falhou</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: arquivo inexistente</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: não é um arquivo</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Não é possível ler o arquivo ZIP de backup %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n entrada de %1 não é um jogo salvo de %2 e foi ignorada</numerusform>
            <numerusform>%n entradas de %1 não são jogos salvos de %2 e foram ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>O arquivo ZIP %1 não contém jogos salvos de %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Simulação: %n jogo salvo seria restaurado em %1; nada foi gravado</numerusform>
            <numerusform>Simulação: %n jogos salvos seriam restaurados em %1; nada foi gravado</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nada para restaurar</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Não há espaço livre suficiente em %1: os jogos salvos precisam de %2 e o disco tem %3 livres. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Restaurando jogos salvos:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Não é possível restaurar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>%n jogo salvo restaurado em %1</numerusform>
            <numerusform>%n jogos salvos restaurados em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Veja --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Com --backup: não cria arquivo ZIP quando o mais recente dos arquivos ZIP deste programa nessa pasta já contém todos os jogos salvos como estão (--backup-after sempre faz isso).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Executa o comando após &quot;--&quot; (um jogo), espera que termine e então faz backup como --backup --keep --if-changed; termina com o código de saída do comando.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Com --backup ou --backup-after: após o backup, move para a lixeira os arquivos ZIP deste programa nessa pasta além dos N mais recentes (sem ela, conforme &quot;Manter apenas os … arquivos ZIP mais recentes&quot; em Opções).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed e --remove não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Nada mudou desde %1; nenhum arquivo ZIP novo</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>&quot;%1&quot; mudou enquanto era arquivado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>&quot;%1&quot; é uma pasta, não um arquivo ZIP</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>O nome do arquivo ZIP é longo demais: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Não é possível adicionar ao arquivo ZIP existente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>O arquivo ZIP não pôde receber seu nome &quot;%1&quot; (%2); o que foi gravado está guardado em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Não é possível gravar na pasta de jogos salvos: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>O arquivo ZIP de backup não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>O arquivo ZIP de backup mudou depois de ser aberto</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>O jogo salvo na pasta de jogos salvos mudou depois que a lista foi feita</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>&quot;%1&quot; na pasta de jogos salvos é uma pasta</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Não é possível mover &quot;%1&quot; para a lixeira, então ele foi mantido: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Não é possível dar ao arquivo restaurado o nome &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Não é possível compactar &quot;%1&quot;: memória insuficiente</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Não é possível gravar &quot;%1&quot; no disco: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>A Lixeira não aceitou o arquivo (erro 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>A Lixeira não pode aceitar o arquivo; ele foi deixado no lugar.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>A Lixeira não aceitou o arquivo; ele foi deixado no lugar.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>O arquivo não pôde ser movido para a lixeira.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>A Lixeira só registra um arquivo onde ele está.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Não é possível criar a pasta da lixeira &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>O sistema de arquivos que contém o arquivo não tem lixeira</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Não é possível criar a pasta da lixeira &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>A pasta da lixeira &quot;%1&quot; não é nossa</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>O arquivo não está no sistema de arquivos da lixeira</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Não é possível gravar na lixeira: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Não é possível mover o arquivo para a lixeira: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>A lixeira não tem um nome livre para o arquivo</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Não é possível manter uma cópia de &quot;%1&quot; enquanto ele é substituído: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Não é possível abrir o arquivo ZIP: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>O arquivo ZIP já contém outro arquivo chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Não é possível adicionar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Não é possível adicionar &quot;%1&quot;: o arquivo ZIP o colocou de forma inesperada</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Não é possível gravar o arquivo ZIP: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Não é possível reler o arquivo ZIP: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>Falta &quot;%1&quot; no arquivo ZIP</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>O &quot;%1&quot; arquivado não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>O &quot;%1&quot; arquivado difere do arquivo no disco (ele mudou enquanto era arquivado)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>O &quot;%1&quot; arquivado não pode ser lido: memória insuficiente</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>O diretório central do arquivo ZIP está danificado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>&quot;%1&quot; no arquivo ZIP está danificado: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Não é possível ler o arquivo ZIP: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Não é um arquivo ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>seu cabeçalho local fica fora do arquivo ZIP</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>falta seu cabeçalho local</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>seu cabeçalho local não confere com o diretório central</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>seus dados invadem o diretório central</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>ele se sobrepõe a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>O arquivo ZIP não está aberto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>&quot;%1&quot; no arquivo ZIP não pode ser lido: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>&quot;%1&quot; no arquivo ZIP está danificado ou não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>&quot;%1&quot; no arquivo ZIP contém mais dados do que declara</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>&quot;%1&quot; no arquivo ZIP é mais curto do que declara</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>&quot;%1&quot; no arquivo ZIP está danificado: seus dados não conferem com a soma de verificação</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Não é possível obter a pasta pessoal do usuário!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Não é possível criar a pasta para guardar as opções %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Não é possível usar o COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Não é possível iniciar o Agendador de Tarefas: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Não é possível conectar ao Agendador de Tarefas: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Não é possível abrir a pasta raiz do Agendador de Tarefas: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Não é possível criar uma nova tarefa: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Não é possível fazer a tarefa iniciar após uma inicialização perdida: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Não é possível definir a inicialização diária da tarefa: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Não é possível definir o programa da tarefa: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Não é possível ler a tarefa: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Não é possível registrar a tarefa: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Não é possível excluir a tarefa: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>O Agendador de Tarefas não está acessível: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl não foi encontrado</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl não respondeu</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl terminou com o código %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>O systemctl do systemd não foi encontrado, então não há um gerenciador de usuário para fazer o backup todos os dias</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>O systemd não pode iniciar um programa cujo caminho contém aspas, barras invertidas ou caracteres de controle: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Faz backup dos jogos salvos de %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Limpador de jogos salvos de Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Gerenciador de jogos salvos de %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Pasta de jogos salvos de %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Não foi possível detectar sua pasta de jogos salvos de %1; selecione-a manualmente</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Selecione a pasta de jogos salvos de %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Mais recente</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Mais antigo</translation>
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
        <translation>Tamanho inválido</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Pasta de jogos salvos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Tamanho selecionado:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Prévia da captura de tela</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Excluir selecionados</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Não é possível carregar a imagem: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Não é possível carregar a imagem &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Isso excluirá %1 de jogos salvos. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Não excluir</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Não é possível excluir o jogo salvo %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Backup concluído com sucesso</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Não é possível criar o backup dos jogos salvos</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Escolha um arquivo ZIP de backup</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Arquivos ZIP de backup (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Não é possível mover o arquivo ZIP antigo %1 para a lixeira</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Pasta de jogos salvos de Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Definir manualmente</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Pasta de jogos salvos de Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Pasta de backups</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Perguntar onde salvar o backup</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Salvar todos os backups nesta pasta</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Sem confirmação</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Ao fazer backup, não excluir os jogos salvos</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Usar a Lixeira do Windows ao excluir jogos salvos</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Marcar o jogo salvo ao selecioná-lo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Detectada: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Não encontrada: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Nenhuma pasta de jogos salvos encontrada</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Usar a lixeira ao excluir jogos salvos</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Selecione a pasta de backups</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Backups automáticos</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Manter apenas os</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Número de arquivos ZIP a manter</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>arquivos ZIP mais recentes</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Fazer backup todos os dias</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Uma vez por dia, quando um jogo salvo mudou, um novo arquivo ZIP na pasta de backups; um dia em que o computador estava desligado é compensado depois</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Não disponível aqui: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Não é possível ativar o backup diário</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Não é possível desativar o backup diário</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Restaurar jogos salvos</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Jogos salvos no backup</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Prévia da captura de tela</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Restaurar selecionados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n outra entrada não é um jogo salvo deste jogo e não é mostrada</numerusform>
            <numerusform>%n outras entradas não são jogos salvos deste jogo e não são mostradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n entrada está protegida por senha e não é mostrada</numerusform>
            <numerusform>%n entradas estão protegidas por senha e não são mostradas</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>Na pasta</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Não é possível ler o arquivo ZIP de backup %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 está protegido por senha; este programa só restaura arquivos ZIP sem senha</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 não contém jogos salvos de %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>O jogo salvo %1 na pasta de jogos salvos é mais recente que o do backup. Substituí-lo?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Manter o mais recente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Não há espaço livre suficiente para restaurar os jogos salvos selecionados: eles precisam de %1 e o disco da pasta de jogos salvos tem %2 livres. Nada foi restaurado.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>%n jogo salvo restaurado</numerusform>
            <numerusform>%n jogos salvos restaurados</numerusform>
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
            <numerusform>Não é possível restaurar %n jogo salvo:</numerusform>
            <numerusform>Não é possível restaurar %n jogos salvos:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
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
        <translation>Limpador de jogos salvos de Corvane 2 - Informação</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Limpador de jogos salvos de Corvane 2 - Aviso</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Limpador de jogos salvos de Corvane 2 - Erro</translation>
    </message>
</context>
</TS>
