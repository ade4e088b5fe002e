<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>List the savegames of the save folder, one tab-separated line each.</source>
        <translation>Lister les sauvegardes du dossier de sauvegardes, une ligne séparée par des tabulations pour chacune.</translation>
    </message>
    <message>
        <source>Back up every savegame into a new dated archive; print its path.</source>
        <translation>Copier toutes les sauvegardes dans une nouvelle archive datée ; afficher son chemin.</translation>
    </message>
    <message>
        <source>Restore the savegames of the archive that the folder is missing or has older.</source>
        <translation>Restaurer les sauvegardes de l&apos;archive qui manquent dans le dossier ou y sont plus anciennes.</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVE</translation>
    </message>
    <message>
        <source>Use this save folder instead of the one the settings give.</source>
        <translation>Utiliser ce dossier de sauvegardes au lieu de celui des réglages.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>With --list: print one JSON document.</source>
        <translation>Avec --list : afficher un document JSON.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: write the archive into this folder instead of the backup folder of the settings (Documents when none is set).</source>
        <translation>Avec --backup ou --backup-after : écrire l&apos;archive dans ce dossier au lieu du dossier des copies de secours des réglages (Documents si aucun n&apos;est défini).</translation>
    </message>
    <message>
        <source>With --backup: leave the savegames in the save folder (the default).</source>
        <translation>Avec --backup : laisser les sauvegardes dans le dossier de sauvegardes (par défaut).</translation>
    </message>
    <message>
        <source>With --backup: remove the archived savegames once the archive is written and read back, as the window does.</source>
        <translation>Avec --backup : supprimer les sauvegardes archivées une fois l&apos;archive écrite et relue, comme le fait la fenêtre.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --restore: also replace savegames that are newer in the folder (the replaced ones go to the trash).</source>
        <translation>Avec --restore : remplacer aussi les sauvegardes plus récentes dans le dossier (celles remplacées vont à la corbeille).</translation>
    </message>
    <message>
        <source>With --restore: print what would be restored, writing nothing.</source>
        <translation>Avec --restore : afficher ce qui serait restauré, sans rien écrire.</translation>
    </message>
    <message>
        <source>Lists, backs up and restores the savegames of %1. Without arguments the window opens; with any, the program runs without one.

Exit codes: 0 done, 1 failed (the reason is said, nothing is lost), 2 bad arguments or input (nothing is touched); --backup-after ends with the game&apos;s own exit code.</source>
        <translation>Liste, copie et restaure les sauvegardes de %1. Sans argument, la fenêtre s&apos;ouvre ; avec un argument, le programme fonctionne sans fenêtre.

Codes de sortie : 0 terminé, 1 échec (la raison est indiquée, rien n&apos;est perdu), 2 arguments ou données incorrects (rien n&apos;est modifié) ; --backup-after se termine avec le code de sortie du jeu.</translation>
    </message>
    <message>
        <source>-- COMMAND [ARGS...]</source>
        <translation>-- COMMANDE [ARGUMENTS...]</translation>
    </message>
    <message>
        <source>With --backup-after: the game&apos;s command, run as given, no shell.</source>
        <translation>Avec --backup-after : la commande du jeu, lancée telle quelle, sans shell.</translation>
    </message>
    <message>
        <source>[-- COMMAND [ARGS...]]</source>
        <translation>[-- COMMANDE [ARGUMENTS...]]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>%1 cannot be used together; give one command.</source>
        <translation>%1 ne peuvent pas être utilisés ensemble ; donnez une seule commande.</translation>
    </message>
    <message>
        <source>No command: give --list, --backup, --restore ARCHIVE or --backup-after.</source>
        <translation>Aucune commande : donnez --list, --backup, --restore ARCHIVE ou --backup-after.</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2.</source>
        <translation>%1 ne peut pas être utilisé avec %2.</translation>
    </message>
    <message>
        <source>--keep and --remove cannot be used together.</source>
        <translation>--keep et --remove ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>%1 needs a path, not empty text.</source>
        <translation>%1 demande un chemin, pas un texte vide.</translation>
    </message>
    <message>
        <source>--keep-archives needs a whole number of 1 or more, not &apos;%1&apos;.</source>
        <translation>--keep-archives demande un nombre entier supérieur ou égal à 1, pas « %1 ».</translation>
    </message>
    <message>
        <source>--backup-after needs the game&apos;s command after &quot;--&quot;.</source>
        <translation>--backup-after demande la commande du jeu après « -- ».</translation>
    </message>
    <message>
        <source>Unexpected arguments after &quot;--&quot;: only --backup-after runs a command.</source>
        <translation>Arguments inattendus après « -- » : seul --backup-after lance une commande.</translation>
    </message>
    <message>
        <source>--folder %1: not a folder</source>
        <translation>--folder %1 : n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>--folder %1: no such folder</source>
        <translation>--folder %1 : dossier introuvable</translation>
    </message>
    <message>
        <source>No %1 save folder found: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Aucun dossier de sauvegardes de %1 trouvé : choisissez-le dans les options de la fenêtre ou donnez --folder DOSSIER.</translation>
    </message>
    <message>
        <source>No %1 save folder found at %2: choose it in the window&apos;s Options or give --folder DIR.</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;), %2 the folder of the settings.</extracomment>
        <translation>Aucun dossier de sauvegardes de %1 trouvé à %2 : choisissez-le dans les options de la fenêtre ou donnez --folder DOSSIER.</translation>
    </message>
    <message>
        <source>The backup folder %1</source>
        <translation>Le dossier des copies de secours %1</translation>
    </message>
    <message>
        <source>The Documents folder %1</source>
        <translation>Le dossier Documents %1</translation>
    </message>
    <message>
        <source>No backup folder: set one in the window&apos;s Options or give --to DIR.</source>
        <translation>Aucun dossier des copies de secours : définissez-en un dans les options de la fenêtre ou donnez --to DOSSIER.</translation>
    </message>
    <message>
        <source>%1: not a folder</source>
        <extracomment>%1 names the folder: &quot;--to DIR&quot;, &quot;The backup folder DIR&quot; or &quot;The Documents folder DIR&quot;.</extracomment>
        <translation>%1 : n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1 : dossier introuvable</translation>
    </message>
    <message>
        <source>%1: cannot be written (permission denied)</source>
        <translation>%1 : écriture impossible (permission refusée)</translation>
    </message>
    <message>
        <source>Moved the old archive %1 to the trash</source>
        <translation>L&apos;ancienne archive %1 a été mise à la corbeille</translation>
    </message>
    <message>
        <source>Cannot move the old archive %1 to the trash, so it stays: %2</source>
        <translation>Impossible de mettre l&apos;ancienne archive %1 à la corbeille, elle reste donc en place : %2</translation>
    </message>
    <message>
        <source>No savegames in %1: nothing to back up</source>
        <translation>Aucune sauvegarde dans %1 : rien à copier</translation>
    </message>
    <message>
        <source>Cannot find a free archive name in %1</source>
        <translation>Impossible de trouver un nom d&apos;archive libre dans %1</translation>
    </message>
    <message>
        <source>Backing up savegames:</source>
        <translation>Copie des sauvegardes :</translation>
    </message>
    <message>
        <source>Backup failed, nothing was removed: %1</source>
        <translation>La copie a échoué, rien n&apos;a été supprimé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Backed up %n savegames (%1) into %2</source>
        <extracomment>%1 is the size of the savegames, %2 the archive.</extracomment>
        <translation>
            <numerusform>%n sauvegarde (%1) copiée dans %2</numerusform>
            <numerusform>%n sauvegardes (%1) copiées dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to delete savegame %1: %2</source>
        <translation>Impossible de supprimer la sauvegarde %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames to the trash</source>
        <translation>
            <numerusform>%n sauvegarde archivée mise à la corbeille</numerusform>
            <numerusform>%n sauvegardes archivées mises à la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n archived savegames for good</source>
        <translation>
            <numerusform>%n sauvegarde archivée supprimée définitivement</numerusform>
            <numerusform>%n sauvegardes archivées supprimées définitivement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived savegames stayed in the save folder: %1</source>
        <extracomment>%1 lists the savegames&apos; file names.</extracomment>
        <translation>
            <numerusform>%n sauvegarde archivée est restée dans le dossier de sauvegardes : %1</numerusform>
            <numerusform>%n sauvegardes archivées sont restées dans le dossier de sauvegardes : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Some old archives could not be moved to the trash</source>
        <translation>Certaines anciennes archives n&apos;ont pas pu être mises à la corbeille</translation>
    </message>
    <message>
        <source>%1: the backup after the game failed</source>
        <extracomment>The desktop notification&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 : la copie de secours après la partie a échoué</translation>
    </message>
    <message>
        <source>--restore %1: no such file</source>
        <translation>--restore %1 : fichier introuvable</translation>
    </message>
    <message>
        <source>--restore %1: not a file</source>
        <translation>--restore %1 : n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1: %2</source>
        <translation>Impossible de lire l&apos;archive de copie de secours %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of %1 are not a savegame of %2 and left out</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>
            <numerusform>%n entrée de %1 n&apos;est pas une sauvegarde de %2 et est ignorée</numerusform>
            <numerusform>%n entrées de %1 ne sont pas des sauvegardes de %2 et sont ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive %1 holds no savegames of %2</source>
        <translation>L&apos;archive %1 ne contient aucune sauvegarde de %2</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: %n savegames would be restored into %1; nothing was written</source>
        <translation>
            <numerusform>Essai à blanc : %n sauvegarde serait restaurée dans %1 ; rien n&apos;a été écrit</numerusform>
            <numerusform>Essai à blanc : %n sauvegardes seraient restaurées dans %1 ; rien n&apos;a été écrit</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore</source>
        <translation>Rien à restaurer</translation>
    </message>
    <message>
        <source>Not enough free space in %1: the savegames need %2, the disk has %3 free. Nothing was restored.</source>
        <translation>Pas assez d&apos;espace libre dans %1 : les sauvegardes demandent %2, le disque a %3 de libre. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Restoring savegames:</source>
        <translation>Restauration des sauvegardes :</translation>
    </message>
    <message>
        <source>Unable to restore %1: %2</source>
        <translation>Impossible de restaurer %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames into %1</source>
        <translation>
            <numerusform>%n sauvegarde restaurée dans %1</numerusform>
            <numerusform>%n sauvegardes restaurées dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>Voir --help.</translation>
    </message>
    <message>
        <source>With --backup: make no archive when the newest of this program&apos;s archives in that folder already holds every savegame as it is (--backup-after always does so).</source>
        <translation>Avec --backup : ne créer aucune archive lorsque la plus récente des archives de ce programme dans ce dossier contient déjà chaque sauvegarde telle qu&apos;elle est (--backup-after le fait toujours).</translation>
    </message>
    <message>
        <source>Run the command after &quot;--&quot; (a game), wait for it to end, then back up as --backup --keep --if-changed; end with the command&apos;s exit code.</source>
        <translation>Lancer la commande qui suit « -- » (un jeu), attendre sa fin, puis copier comme --backup --keep --if-changed ; se terminer avec le code de sortie de la commande.</translation>
    </message>
    <message>
        <source>With --backup or --backup-after: after the backup, move this program&apos;s archives beyond the N newest in that folder to the trash (without it, as &quot;Keep only the newest&quot; in Options says).</source>
        <translation>Avec --backup ou --backup-after : après la copie, mettre à la corbeille les archives de ce programme de ce dossier au-delà des N plus récentes (sans elle, comme l&apos;indique « Ne garder que les … archives les plus récentes » dans les Options).</translation>
    </message>
    <message>
        <source>--if-changed and --remove cannot be used together.</source>
        <translation>--if-changed et --remove ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>Nothing changed since %1; no new archive</source>
        <translation>Rien n&apos;a changé depuis %1 ; pas de nouvelle archive</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&quot;%1&quot; changed while it was archived</source>
        <translation>« %1 » a changé pendant son archivage</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not an archive</source>
        <translation>« %1 » est un dossier, pas une archive</translation>
    </message>
    <message>
        <source>The archive&apos;s name is too long: &quot;%1&quot;</source>
        <translation>Le nom de l&apos;archive est trop long : « %1 »</translation>
    </message>
    <message>
        <source>Cannot add to the existing archive &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ajouter à l&apos;archive existante « %1 » : %2</translation>
    </message>
    <message>
        <source>The archive could not take its name &quot;%1&quot; (%2); what was written is kept in &quot;%3&quot;.</source>
        <translation>L&apos;archive n&apos;a pas pu prendre son nom « %1 » (%2) ; ce qui a été écrit est conservé dans « %3 ».</translation>
    </message>
    <message>
        <source>Cannot write into the save folder: %1</source>
        <translation>Impossible d&apos;écrire dans le dossier de sauvegardes : %1</translation>
    </message>
    <message>
        <source>The backup archive cannot be read: %1</source>
        <translation>L&apos;archive de copie de secours ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>The backup archive changed after it was opened</source>
        <translation>L&apos;archive de copie de secours a changé après son ouverture</translation>
    </message>
    <message>
        <source>The savegame in the save folder changed after the list was made</source>
        <translation>La sauvegarde du dossier de sauvegardes a changé après l&apos;établissement de la liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the save folder is a folder</source>
        <translation>« %1 » dans le dossier de sauvegardes est un dossier</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash, so it was kept: %2</source>
        <translation>Impossible de mettre « %1 » à la corbeille, il a donc été conservé : %2</translation>
    </message>
    <message>
        <source>Cannot give the restored file its name &quot;%1&quot;: %2</source>
        <translation>Impossible de donner son nom « %1 » au fichier restauré : %2</translation>
    </message>
    <message>
        <source>Cannot compress &quot;%1&quot;: out of memory</source>
        <translation>Impossible de compresser « %1 » : mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; to the disk: %2</source>
        <translation>Impossible d&apos;écrire « %1 » sur le disque : %2</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file (error 0x%1).</source>
        <translation>La Corbeille n&apos;a pas pris le fichier (erreur 0x%1).</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>The Recycle Bin cannot take the file; it was left in its place.</source>
        <translation>La Corbeille ne peut pas prendre le fichier ; il a été laissé à sa place.</translation>
    </message>
    <message>
        <source>The Recycle Bin did not take the file; it was left in its place.</source>
        <translation>La Corbeille n&apos;a pas pris le fichier ; il a été laissé à sa place.</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>Le fichier n&apos;a pas pu être mis à la corbeille.</translation>
    </message>
    <message>
        <source>The Recycle Bin records a file only where it is.</source>
        <translation>La Corbeille n&apos;enregistre un fichier qu&apos;à l&apos;endroit où il se trouve.</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier de la corbeille « %1 »</translation>
    </message>
    <message>
        <source>The file system holding the file has no trash</source>
        <translation>Le système de fichiers qui contient le fichier n&apos;a pas de corbeille</translation>
    </message>
    <message>
        <source>Cannot make the trash folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier de la corbeille « %1 » : %2</translation>
    </message>
    <message>
        <source>The trash folder &quot;%1&quot; is not ours</source>
        <translation>Le dossier de la corbeille « %1 » ne nous appartient pas</translation>
    </message>
    <message>
        <source>The file is not on the trash&apos;s file system</source>
        <translation>Le fichier n&apos;est pas sur le système de fichiers de la corbeille</translation>
    </message>
    <message>
        <source>Cannot write into the trash: %1</source>
        <translation>Impossible d&apos;écrire dans la corbeille : %1</translation>
    </message>
    <message>
        <source>Cannot move the file into the trash: %1</source>
        <translation>Impossible de mettre le fichier à la corbeille : %1</translation>
    </message>
    <message>
        <source>The trash has no free name for the file</source>
        <translation>La corbeille n&apos;a pas de nom libre pour le fichier</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; while it is replaced: %2</source>
        <translation>Impossible de conserver une copie de « %1 » pendant son remplacement : %2</translation>
    </message>
    <message>
        <source>Cannot open the archive: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive : %1</translation>
    </message>
    <message>
        <source>The archive already holds another file named &quot;%1&quot;</source>
        <translation>L&apos;archive contient déjà un autre fichier nommé « %1 »</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ajouter « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: the archive placed it unexpectedly</source>
        <translation>Impossible d&apos;ajouter « %1 » : l&apos;archive l&apos;a placé de façon inattendue</translation>
    </message>
    <message>
        <source>Cannot write the archive: %1</source>
        <translation>Impossible d&apos;écrire l&apos;archive : %1</translation>
    </message>
    <message>
        <source>Cannot read the archive back: %1 (%2)</source>
        <translation>Impossible de relire l&apos;archive : %1 (%2)</translation>
    </message>
    <message>
        <source>The archive lacks &quot;%1&quot;</source>
        <translation>Il manque « %1 » dans l&apos;archive</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier archivé « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; differs from the file on disk (it changed while it was archived)</source>
        <translation>Le fichier archivé « %1 » diffère du fichier sur le disque (il a changé pendant son archivage)</translation>
    </message>
    <message>
        <source>The archived &quot;%1&quot; cannot be read: out of memory</source>
        <translation>Le fichier archivé « %1 » ne peut pas être lu : mémoire insuffisante</translation>
    </message>
    <message>
        <source>The archive&apos;s central directory is damaged</source>
        <translation>Le répertoire central de l&apos;archive est endommagé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: %2</source>
        <translation>« %1 » dans l&apos;archive est endommagé : %2</translation>
    </message>
    <message>
        <source>Cannot read the archive: %1</source>
        <translation>Impossible de lire l&apos;archive : %1</translation>
    </message>
    <message>
        <source>Not a ZIP archive</source>
        <translation>Ce n&apos;est pas une archive ZIP</translation>
    </message>
    <message>
        <source>its local header lies outside the archive</source>
        <translation>son en-tête local se trouve hors de l&apos;archive</translation>
    </message>
    <message>
        <source>its local header is missing</source>
        <translation>son en-tête local est absent</translation>
    </message>
    <message>
        <source>its local header disagrees with the central directory</source>
        <translation>son en-tête local ne concorde pas avec le répertoire central</translation>
    </message>
    <message>
        <source>its data run into the central directory</source>
        <translation>ses données débordent sur le répertoire central</translation>
    </message>
    <message>
        <source>it overlaps &quot;%1&quot;</source>
        <translation>il chevauche « %1 »</translation>
    </message>
    <message>
        <source>The archive is not open</source>
        <translation>L&apos;archive n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive cannot be read: %2</source>
        <translation>« %1 » dans l&apos;archive ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged or cannot be read: %2</source>
        <translation>« %1 » dans l&apos;archive est endommagé ou illisible : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive holds more data than it declares</source>
        <translation>« %1 » dans l&apos;archive contient plus de données qu&apos;il n&apos;en déclare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is shorter than it declares</source>
        <translation>« %1 » dans l&apos;archive est plus court qu&apos;il ne le déclare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the archive is damaged: its data do not match their checksum</source>
        <translation>« %1 » dans l&apos;archive est endommagé : ses données ne correspondent pas à leur somme de contrôle</translation>
    </message>
    <message>
        <source>Unable to get the user home directory !</source>
        <translation>Impossible d&apos;obtenir le dossier personnel de l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Unable to create directory to store options %1</source>
        <translation>Impossible de créer le dossier des réglages %1</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>Where Windows has no words for a failure; its code follows in brackets.</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>Cannot use COM: %1</source>
        <translation>Impossible d&apos;utiliser COM : %1</translation>
    </message>
    <message>
        <source>Cannot start the Task Scheduler: %1</source>
        <translation>Impossible de démarrer le Planificateur de tâches : %1</translation>
    </message>
    <message>
        <source>Cannot connect to the Task Scheduler: %1</source>
        <translation>Impossible de se connecter au Planificateur de tâches : %1</translation>
    </message>
    <message>
        <source>Cannot open the Task Scheduler&apos;s root folder: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier racine du Planificateur de tâches : %1</translation>
    </message>
    <message>
        <source>Cannot make a new task: %1</source>
        <translation>Impossible de créer une nouvelle tâche : %1</translation>
    </message>
    <message>
        <source>Cannot have the task start after a missed start: %1</source>
        <translation>Impossible de faire démarrer la tâche après un démarrage manqué : %1</translation>
    </message>
    <message>
        <source>Cannot give the task its daily start: %1</source>
        <translation>Impossible de donner à la tâche son démarrage quotidien : %1</translation>
    </message>
    <message>
        <source>Cannot give the task its program: %1</source>
        <translation>Impossible de donner à la tâche son programme : %1</translation>
    </message>
    <message>
        <source>Cannot read the task: %1</source>
        <translation>Impossible de lire la tâche : %1</translation>
    </message>
    <message>
        <source>Cannot register the task: %1</source>
        <translation>Impossible d&apos;enregistrer la tâche : %1</translation>
    </message>
    <message>
        <source>Cannot delete the task: %1</source>
        <translation>Impossible de supprimer la tâche : %1</translation>
    </message>
    <message>
        <source>The Task Scheduler cannot be reached: %1</source>
        <translation>Le Planificateur de tâches est inaccessible : %1</translation>
    </message>
    <message>
        <source>systemctl was not found</source>
        <translation>systemctl est introuvable</translation>
    </message>
    <message>
        <source>systemctl did not answer</source>
        <translation>systemctl n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>systemctl ended with code %1</source>
        <translation>systemctl s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>systemd&apos;s systemctl was not found, so there is no user manager to run it daily</source>
        <translation>systemctl de systemd est introuvable : aucun gestionnaire utilisateur ne peut donc lancer la copie de secours chaque jour</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds quotes, backslashes or control characters: %1</source>
        <translation>systemd ne peut pas lancer un programme dont le chemin contient des guillemets, des barres obliques inverses ou des caractères de contrôle : %1</translation>
    </message>
    <message>
        <source>Back up the %1 savegames</source>
        <translation>Copier les sauvegardes de %1</translation>
    </message>
</context>
<context>
    <name>EditionProfile</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleaner</source>
        <translation>Nettoyeur de sauvegardes Corvane 2</translation>
    </message>
    <message>
        <source>%1 savegame manager v%2</source>
        <extracomment>The main window&apos;s caption: %1 is the game (&quot;Corvane 2&quot;), %2 the program&apos;s version (&quot;0.8&quot;).</extracomment>
        <translation>Gestionnaire de sauvegardes %1 v%2</translation>
    </message>
    <message>
        <source>%1 savegame directory</source>
        <extracomment>Left of the save folder&apos;s box; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Dossier de sauvegardes de %1</translation>
    </message>
    <message>
        <source>Unable to detect your %1 save directory, please manually select it</source>
        <extracomment>%1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Impossible de détecter votre dossier de sauvegardes de %1, veuillez le choisir manuellement</translation>
    </message>
    <message>
        <source>Please select the %1 savegame directory</source>
        <extracomment>The folder picker&apos;s title; %1 is the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>Veuillez choisir le dossier de sauvegardes de %1</translation>
    </message>
</context>
<context>
    <name>FolderStatus</name>
    <message>
        <source>Same</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder holds this very file.</extracomment>
        <translation>Identique</translation>
    </message>
    <message>
        <source>Newer</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is newer.</extracomment>
        <translation>Plus récente</translation>
    </message>
    <message>
        <source>Older</source>
        <extracomment>The restore list&apos;s &quot;In save folder&quot; column: the folder&apos;s file is older.</extracomment>
        <translation>Plus ancienne</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>Eo</translation>
    </message>
    <message>
        <source>Invalid size</source>
        <translation>Taille non valide</translation>
    </message>
    <message numerus="yes">
        <source>%n Bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEcranMain</name>
    <message>
        <source>Save folder</source>
        <translation>Dossier de sauvegardes</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Savegames</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Total game size:</source>
        <translation>Taille totale :</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Selected game size:</source>
        <translation>Taille sélectionnée :</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Aperçu de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Backup saves</source>
        <translation>Copie de secours</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurer une copie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Unable to load the picture: %1.</source>
        <translation>Impossible de charger l&apos;image : %1.</translation>
    </message>
    <message>
        <source>Unable to load the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger l&apos;image « %1 » : %2.</translation>
    </message>
    <message>
        <source>This will delete %1 of savegame. Are you sure you want to continue?</source>
        <translation>Cela va supprimer %1 de sauvegardes. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Don&apos;t delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Confirm deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Unable to delete savegame %1</source>
        <translation>Impossible de supprimer la sauvegarde %1</translation>
    </message>
    <message>
        <source>Backup successful</source>
        <translation>Copie de secours réussie</translation>
    </message>
    <message>
        <source>Unable to create backup of savegames</source>
        <translation>Impossible de créer la copie de secours des sauvegardes</translation>
    </message>
    <message>
        <source>Choose a backup archive</source>
        <translation>Choisir une archive de copie de secours</translation>
    </message>
    <message>
        <source>Backup archives (*.zip)</source>
        <translation>Archives de copie de secours (*.zip)</translation>
    </message>
    <message>
        <source>Unable to move the old archive %1 to the trash</source>
        <translation>Impossible de mettre l&apos;ancienne archive %1 à la corbeille</translation>
    </message>
</context>
<context>
    <name>TFormEcrMesProgress</name>
    <message>
        <source>Progression</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Corvane 2 save directory</source>
        <translation>Dossier de sauvegardes de Corvane 2</translation>
    </message>
    <message>
        <source>Automatically detect</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Manually set</source>
        <translation>Définir manuellement</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Corvane 1 save directory</source>
        <translation>Dossier de sauvegardes de Corvane 1</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Dossier des copies de secours</translation>
    </message>
    <message>
        <source>Ask where to save the backup</source>
        <translation>Demander où enregistrer la copie de secours</translation>
    </message>
    <message>
        <source>Save all backup in this directory</source>
        <translation>Enregistrer toutes les copies de secours dans ce dossier</translation>
    </message>
    <message>
        <source>No confirmation</source>
        <translation>Pas de confirmation</translation>
    </message>
    <message>
        <source>When doing a backup, don&apos;t delete savegame</source>
        <translation>Lors d&apos;une copie de secours, ne pas supprimer les sauvegardes</translation>
    </message>
    <message>
        <source>Delete savegame using Windows trash</source>
        <translation>Utiliser la Corbeille de Windows pour supprimer les sauvegardes</translation>
    </message>
    <message>
        <source>Check savegame on select</source>
        <translation>Cocher la sauvegarde à la sélection</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Détecté : %1</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Introuvable : %1</translation>
    </message>
    <message>
        <source>No save folder found</source>
        <translation>Aucun dossier de sauvegardes trouvé</translation>
    </message>
    <message>
        <source>Delete savegame using the trash</source>
        <translation>Utiliser la corbeille pour supprimer les sauvegardes</translation>
    </message>
    <message>
        <source>Please select the backup directory</source>
        <translation>Veuillez choisir le dossier des copies de secours</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Copies de secours automatiques</translation>
    </message>
    <message>
        <source>Keep only the newest</source>
        <translation>Ne garder que les</translation>
    </message>
    <message>
        <source>Number of archives to keep</source>
        <translation>Nombre d&apos;archives à garder</translation>
    </message>
    <message>
        <source>archives</source>
        <translation>archives les plus récentes</translation>
    </message>
    <message>
        <source>Back up every day</source>
        <translation>Faire une copie de secours chaque jour</translation>
    </message>
    <message>
        <source>Once a day, when a savegame changed, a new archive in the backup folder; a day the computer was off is made up for later</source>
        <translation>Une fois par jour, si une sauvegarde a changé, une nouvelle archive dans le dossier des copies de secours ; un jour où l&apos;ordinateur était éteint est rattrapé plus tard</translation>
    </message>
    <message>
        <source>Not available here: %1</source>
        <translation>Non disponible ici : %1</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup on</source>
        <translation>Impossible d&apos;activer la copie de secours quotidienne</translation>
    </message>
    <message>
        <source>Unable to turn the daily backup off</source>
        <translation>Impossible de désactiver la copie de secours quotidienne</translation>
    </message>
</context>
<context>
    <name>TFormRestore</name>
    <message>
        <source>Restore savegames</source>
        <translation>Restaurer des sauvegardes</translation>
    </message>
    <message>
        <source>Savegames in the backup</source>
        <translation>Sauvegardes de la copie de secours</translation>
    </message>
    <message>
        <source>Screenshot preview</source>
        <translation>Aperçu de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Restore selected</source>
        <translation>Restaurer la sélection</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n other entries are not savegames of this game and are not shown</source>
        <translation>
            <numerusform>%n autre entrée n&apos;est pas une sauvegarde de ce jeu et n&apos;est pas affichée</numerusform>
            <numerusform>%n autres entrées ne sont pas des sauvegardes de ce jeu et ne sont pas affichées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are protected by a password and are not shown</source>
        <translation>
            <numerusform>%n entrée est protégée par un mot de passe et n&apos;est pas affichée</numerusform>
            <numerusform>%n entrées sont protégées par un mot de passe et ne sont pas affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>In save folder</source>
        <translation>Dans le dossier</translation>
    </message>
    <message>
        <source>Unable to read the backup archive %1

%2</source>
        <translation>Impossible de lire l&apos;archive de copie de secours %1

%2</translation>
    </message>
    <message>
        <source>%1 is protected by a password; this program restores only archives without one</source>
        <translation>%1 est protégée par un mot de passe ; ce programme ne restaure que les archives sans mot de passe</translation>
    </message>
    <message>
        <source>%1 holds no savegames of %2</source>
        <extracomment>%1 is the archive, %2 the game (&quot;Corvane 2&quot;).</extracomment>
        <translation>%1 ne contient aucune sauvegarde de %2</translation>
    </message>
    <message>
        <source>The savegame %1 in the save folder is newer than the one in the backup. Replace it?</source>
        <translation>La sauvegarde %1 du dossier de sauvegardes est plus récente que celle de la copie de secours. La remplacer ?</translation>
    </message>
    <message>
        <source>Keep the newer one</source>
        <translation>Garder la plus récente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Not enough free space to restore the selected savegames: they need %1, and the disk of the save folder has %2 free. Nothing was restored.</source>
        <translation>Pas assez d&apos;espace libre pour restaurer les sauvegardes sélectionnées : elles demandent %1 et le disque du dossier de sauvegardes a %2 de libre. Rien n&apos;a été restauré.</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n savegames</source>
        <translation>
            <numerusform>%n sauvegarde restaurée</numerusform>
            <numerusform>%n sauvegardes restaurées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the failures: a savegame&apos;s file name and why it was not restored.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Unable to restore %n savegames:</source>
        <translation>
            <numerusform>Impossible de restaurer %n sauvegarde :</numerusform>
            <numerusform>Impossible de restaurer %n sauvegardes :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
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
        <translation>Nettoyeur de sauvegardes Corvane 2 – Information</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Warning</source>
        <translation>Nettoyeur de sauvegardes Corvane 2 – Avertissement</translation>
    </message>
    <message>
        <source>Corvane 2 savegame cleanup - Error</source>
        <translation>Nettoyeur de sauvegardes Corvane 2 – Erreur</translation>
    </message>
</context>
</TS>
