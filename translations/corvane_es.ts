<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Listar las partidas guardadas de la carpeta de partidas, una línea separada por tabuladores para cada una.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Hacer una copia de seguridad de todas las partidas guardadas en un nuevo archivo ZIP con fecha; mostrar su ruta.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Restaurar las partidas guardadas del archivo ZIP que faltan en la carpeta o que son más antiguas en ella.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Usar esta carpeta de partidas guardadas en lugar de la indicada en la configuración.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Con --list: mostrar un documento JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Con --backup o --backup-after: escribir el archivo ZIP en esta carpeta en lugar de la carpeta de copias de seguridad de la configuración (Documentos si no hay ninguna).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Con --backup: dejar las partidas guardadas en su carpeta (predeterminado).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Con --backup: quitar las partidas guardadas archivadas una vez escrito y releído el archivo ZIP, como hace la ventana.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Con --restore: reemplazar también las partidas guardadas que son más recientes en la carpeta (las reemplazadas van a la papelera).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Con --restore: mostrar lo que se restauraría, sin escribir nada.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Lista, copia y restaura las partidas guardadas de %1. Sin argumentos se abre la ventana; con alguno, el programa funciona sin ella.

Códigos de salida: 0 hecho, 1 fallo (se indica el motivo, no se pierde nada), 2 argumentos o datos incorrectos (no se toca nada); --backup-after termina con el código de salida del juego.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- COMANDO [ARGUMENTOS...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Con --backup-after: el comando del juego, ejecutado tal cual, sin shell.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- COMANDO [ARGUMENTOS...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 no se pueden usar juntos; indique un solo comando.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Ningún comando: indique --list, --backup, --restore ARCHIVO o --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 no se puede usar con %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep y --remove no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 necesita una ruta, no un texto vacío.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives necesita un número entero igual o mayor que 1, no «%1».</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after necesita el comando del juego tras «--».</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Argumentos inesperados tras «--»: solo --backup-after ejecuta un comando.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1: no es una carpeta</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1: no existe esa carpeta</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>No se encontró la carpeta de partidas guardadas de %1: elíjala en las opciones de la ventana o indique --folder CARPETA.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>No se encontró la carpeta de partidas guardadas de %1 en %2: elíjala en las opciones de la ventana o indique --folder CARPETA.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>La carpeta de copias de seguridad %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>La carpeta Documentos %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>No hay carpeta de copias de seguridad: configure una en las opciones de la ventana o indique --to CARPETA.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1: no es una carpeta</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: no existe esa carpeta</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1: no se puede escribir (permiso denegado)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>El archivo ZIP antiguo %1 se ha movido a la papelera</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>No se puede mover el archivo ZIP antiguo %1 a la papelera, así que se queda: %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>No hay partidas guardadas en %1: nada que copiar</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>No se encuentra un nombre de archivo ZIP libre en %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Copiando partidas guardadas:</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>La copia de seguridad falló, no se quitó nada: %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>Se ha copiado %n partida guardada (%1) en %2</numerusform>
            <numerusform>Se han copiado %n partidas guardadas (%1) en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>No se puede eliminar la partida guardada %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>Se ha movido a la papelera %n partida guardada archivada</numerusform>
            <numerusform>Se han movido a la papelera %n partidas guardadas archivadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>Se ha eliminado definitivamente %n partida guardada archivada</numerusform>
            <numerusform>Se han eliminado definitivamente %n partidas guardadas archivadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n partida guardada archivada se ha quedado en la carpeta de partidas: %1</numerusform>
            <numerusform>%n partidas guardadas archivadas se han quedado en la carpeta de partidas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Algunos archivos ZIP antiguos no se pudieron mover a la papelera</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1: la copia de seguridad tras la partida falló</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1: no existe ese archivo</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1: no es un archivo</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>No se puede leer el archivo ZIP de copia de seguridad %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n entrada de %1 no es una partida guardada de %2 y se omite</numerusform>
            <numerusform>%n entradas de %1 no son partidas guardadas de %2 y se omiten</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>El archivo ZIP %1 no contiene partidas guardadas de %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Simulación: se restauraría %n partida guardada en %1; no se ha escrito nada</numerusform>
            <numerusform>Simulación: se restaurarían %n partidas guardadas en %1; no se ha escrito nada</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Nada que restaurar</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>No hay espacio libre suficiente en %1: las partidas guardadas necesitan %2 y el disco tiene %3 libres. No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Restaurando partidas guardadas:</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>No se puede restaurar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>Se ha restaurado %n partida guardada en %1</numerusform>
            <numerusform>Se han restaurado %n partidas guardadas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Consulte --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Con --backup: no crear ningún archivo ZIP cuando el más reciente de los archivos ZIP de este programa en esa carpeta ya contiene todas las partidas guardadas tal como están (--backup-after lo hace siempre).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Ejecutar el comando tras «--» (un juego), esperar a que termine y luego hacer la copia de seguridad como --backup --keep --if-changed; terminar con el código de salida del comando.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Con --backup o --backup-after: tras la copia, mover a la papelera los archivos ZIP de este programa en esa carpeta que excedan los N más recientes (sin ella, según indique «Conservar solo los … archivos ZIP más recientes» en Opciones).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed y --remove no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Nada ha cambiado desde %1; no se crea ningún archivo ZIP nuevo</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>«%1» cambió mientras se archivaba</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>«%1» es una carpeta, no un archivo ZIP</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>El nombre del archivo ZIP es demasiado largo: «%1»</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>No se puede añadir al archivo ZIP existente «%1»: %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>El archivo ZIP no pudo tomar su nombre «%1» (%2); lo escrito se conserva en «%3».</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>No se puede escribir en la carpeta de partidas guardadas: %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>No se puede leer el archivo ZIP de copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>El archivo ZIP de copia de seguridad cambió después de abrirse</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>La partida guardada de la carpeta cambió después de crearse la lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>«%1» en la carpeta de partidas guardadas es una carpeta</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>No se puede mover «%1» a la papelera, así que se ha conservado: %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>No se puede dar al archivo restaurado su nombre «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>No se puede comprimir «%1»: memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>No se puede escribir «%1» en el disco: %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>La Papelera de reciclaje no aceptó el archivo (error 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>La Papelera de reciclaje no puede aceptar el archivo; se ha dejado en su sitio.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>La Papelera de reciclaje no aceptó el archivo; se ha dejado en su sitio.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>No se pudo mover el archivo a la papelera.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>La Papelera de reciclaje solo registra un archivo donde se encuentra.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta de la papelera «%1»</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>El sistema de archivos que contiene el archivo no tiene papelera</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta de la papelera «%1»: %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>La carpeta de la papelera «%1» no es nuestra</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>El archivo no está en el sistema de archivos de la papelera</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>No se puede escribir en la papelera: %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>No se puede mover el archivo a la papelera: %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>La papelera no tiene un nombre libre para el archivo</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>No se puede conservar una copia de «%1» mientras se reemplaza: %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>No se puede abrir el archivo ZIP: %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>El archivo ZIP ya contiene otro archivo llamado «%1»</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>No se puede añadir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>No se puede añadir «%1»: el archivo ZIP lo colocó de forma inesperada</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>No se puede escribir el archivo ZIP: %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>No se puede volver a leer el archivo ZIP: %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>Falta «%1» en el archivo ZIP</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el «%1» archivado: %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>El «%1» archivado difiere del archivo del disco (cambió mientras se archivaba)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>No se puede leer el «%1» archivado: memoria insuficiente</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>El directorio central del archivo ZIP está dañado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>«%1» en el archivo ZIP está dañado: %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>No se puede leer el archivo ZIP: %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>No es un archivo ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>su cabecera local está fuera del archivo ZIP</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>falta su cabecera local</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>su cabecera local no concuerda con el directorio central</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>sus datos invaden el directorio central</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>se solapa con «%1»</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>El archivo ZIP no está abierto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>No se puede leer «%1» del archivo ZIP: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>«%1» en el archivo ZIP está dañado o no se puede leer: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>«%1» en el archivo ZIP contiene más datos de los que declara</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>«%1» en el archivo ZIP es más corto de lo que declara</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>«%1» en el archivo ZIP está dañado: sus datos no coinciden con su suma de comprobación</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>¡No se puede obtener la carpeta personal del usuario!</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>No se puede crear la carpeta para guardar las opciones %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>No se puede usar COM: %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>No se puede iniciar el Programador de tareas: %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>No se puede conectar con el Programador de tareas: %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>No se puede abrir la carpeta raíz del Programador de tareas: %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>No se puede crear una tarea nueva: %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>No se puede hacer que la tarea se inicie tras un inicio perdido: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>No se puede asignar a la tarea su inicio diario: %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>No se puede asignar a la tarea su programa: %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>No se puede leer la tarea: %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>No se puede registrar la tarea: %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>No se puede eliminar la tarea: %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>No se puede acceder al Programador de tareas: %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>No se ha encontrado systemctl</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl no ha respondido</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl terminó con el código %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>No se ha encontrado systemctl de systemd, así que no hay un gestor de usuario que ejecute la copia de seguridad cada día</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd no puede iniciar un programa cuya ruta contiene comillas, barras invertidas o caracteres de control: %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Hacer una copia de seguridad de las partidas guardadas de %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Limpiador de partidas de Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Gestor de partidas guardadas de %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Carpeta de partidas de %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>No se puede detectar su carpeta de partidas guardadas de %1; selecciónela manualmente</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Seleccione la carpeta de partidas guardadas de %1</translation>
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
        <translation>Más reciente</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Más antigua</translation>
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
        <translation>Tamaño no válido</translation>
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
        <translation>Carpeta de partidas guardadas</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Tamaño seleccionado:</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Vista previa de la captura de pantalla</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar copia</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>No se puede cargar la imagen: %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede cargar la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Se eliminarán %1 de partidas guardadas. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>No se puede eliminar la partida guardada %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Copia de seguridad realizada correctamente</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>No se puede crear la copia de seguridad de las partidas guardadas</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Elegir un archivo ZIP de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Archivos ZIP de copia de seguridad (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>No se puede mover el archivo ZIP antiguo %1 a la papelera</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Carpeta de partidas de Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Establecer manualmente</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Carpeta de partidas de Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Preguntar dónde guardar la copia de seguridad</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Guardar todas las copias de seguridad en esta carpeta</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Sin confirmación</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Al hacer una copia de seguridad, no eliminar las partidas guardadas</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Usar la Papelera de reciclaje de Windows al eliminar partidas guardadas</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Marcar la partida guardada al seleccionarla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Detectada: %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>No encontrada: %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>No se encontró ninguna carpeta de partidas</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Usar la papelera al eliminar partidas guardadas</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Seleccione la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Copias de seguridad automáticas</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Conservar solo los</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Número de archivos ZIP que conservar</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>archivos ZIP más recientes</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Hacer una copia de seguridad cada día</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Una vez al día, si alguna partida guardada ha cambiado, un nuevo archivo ZIP en la carpeta de copias de seguridad; un día en que el equipo estuvo apagado se recupera más tarde</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>No disponible aquí: %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>No se puede activar la copia de seguridad diaria</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>No se puede desactivar la copia de seguridad diaria</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Restaurar partidas guardadas</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Partidas guardadas de la copia de seguridad</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Vista previa de la captura de pantalla</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Restaurar selección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n entrada más no es una partida guardada de este juego y no se muestra</numerusform>
            <numerusform>%n entradas más no son partidas guardadas de este juego y no se muestran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n entrada está protegida con contraseña y no se muestra</numerusform>
            <numerusform>%n entradas están protegidas con contraseña y no se muestran</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>En la carpeta</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>No se puede leer el archivo ZIP de copia de seguridad %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 está protegido con contraseña; este programa solo restaura archivos ZIP sin contraseña</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 no contiene partidas guardadas de %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>La partida guardada %1 de la carpeta es más reciente que la de la copia de seguridad. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Conservar la más reciente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>No hay espacio libre suficiente para restaurar las partidas guardadas seleccionadas: necesitan %1 y el disco de la carpeta tiene %2 libres. No se ha restaurado nada.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>Se ha restaurado %n partida guardada</numerusform>
            <numerusform>Se han restaurado %n partidas guardadas</numerusform>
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
            <numerusform>No se puede restaurar %n partida guardada:</numerusform>
            <numerusform>No se pueden restaurar %n partidas guardadas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Information</source>
        <translation>Limpiador de partidas de Corvane 2 - Información</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Limpiador de partidas de Corvane 2 - Advertencia</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Limpiador de partidas de Corvane 2 - Error</translation>
    </message>
</context>
</TS>
