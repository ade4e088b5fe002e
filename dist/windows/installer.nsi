; The Windows installer of both programs, built by scripts/build-windows with makensis:
;   makensis -DVERSION=0.8 -DSTAGE=<folder with the programs and their DLLs> -DICON=<corvane.ico>
;            -DOUTFILE=<setup.exe> installer.nsi
; It installs for the current user alone by default (no administrator rights), into
; %LOCALAPPDATA%\Programs\Corvane Save Cleanup; "/S" installs silently and "/D=<folder>",
; given last, chooses another folder. It offers to put that folder on the user's PATH
; (chosen by default, and in a silent install), so a command prompt finds the console
; companions (NAME.com). The uninstaller removes what was installed and nothing else:
; options.ini beside the programs and every savegame stay.
;
; Neither changes files of a program that is running: the installer (when it updates)
; and the uninstaller first ask the player to close it; silently they end with exit
; code 2 and change nothing. (A silent uninstall reports that code only when run as
; Uninstall.exe /S _?=<its folder>: NSIS otherwise runs a copy of it and returns at once.)

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE is not defined"
!endif
!ifndef ICON
  !error "ICON is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "corvane-save-cleanup-${VERSION}-windows-x64-setup.exe"
!endif

!define NAME "Corvane Save Cleanup"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CorvaneSaveCleanup"
!define ENVIRONMENT_KEY "Environment"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=1033 "LegalCopyright" "The ${NAME} developers"
; A file that cannot be written stops the install: never an install with some files left old.
AllowSkipFiles off

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinCore.nsh"
!include "WinMessages.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Corvane2_Save_Cleanup.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer's own pages in the languages of the programs, chosen from the system's
; display language; English first, for any other.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
; The finish page's check box, in each of them.
LangString StartProgram ${LANG_ENGLISH} "Start Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_GERMAN} "Corvane 2 Save Cleanup starten"
LangString StartProgram ${LANG_FRENCH} "Lancer Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_SPANISH} "Iniciar Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_ITALIAN} "Avvia Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_POLISH} "Uruchom Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_RUSSIAN} "Запустить Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_UKRAINIAN} "Запустити Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_PORTUGUESEBR} "Iniciar o Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_SIMPCHINESE} "启动 Corvane 2 Save Cleanup"
LangString StartProgram ${LANG_JAPANESE} "Corvane 2 Save Cleanup を起動する"
; A program of this folder runs: the player closes it and chooses the message box's Retry,
; which Windows names in the display language.
LangString StillRunning ${LANG_ENGLISH} "$R0 is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry."
LangString StillRunning ${LANG_GERMAN} "$R0 wird aus $INSTDIR ausgeführt.$\r$\n$\r$\nSchließen Sie das Programm und wählen Sie dann „Wiederholen“."
LangString StillRunning ${LANG_FRENCH} "$R0 est en cours d'exécution depuis $INSTDIR.$\r$\n$\r$\nFermez-le, puis choisissez « Réessayer »."
LangString StillRunning ${LANG_SPANISH} "$R0 se está ejecutando desde $INSTDIR.$\r$\n$\r$\nCiérrelo y luego elija «Reintentar»."
LangString StillRunning ${LANG_ITALIAN} "$R0 è in esecuzione da $INSTDIR.$\r$\n$\r$\nChiuderlo, quindi scegliere Riprova."
LangString StillRunning ${LANG_POLISH} "Program $R0 jest uruchomiony z folderu $INSTDIR.$\r$\n$\r$\nZamknij go, a następnie wybierz „Ponów próbę”."
LangString StillRunning ${LANG_RUSSIAN} "$R0 запущен из $INSTDIR.$\r$\n$\r$\nЗакройте его, затем нажмите «Повторить»."
LangString StillRunning ${LANG_UKRAINIAN} "$R0 запущено з $INSTDIR.$\r$\n$\r$\nЗакрийте його, потім натисніть «Повторити»."
LangString StillRunning ${LANG_PORTUGUESEBR} "$R0 está em execução a partir de $INSTDIR.$\r$\n$\r$\nFeche-o e escolha Repetir."
LangString StillRunning ${LANG_SIMPCHINESE} "$R0 正在从 $INSTDIR 运行。$\r$\n$\r$\n请将其关闭，然后选择“重试”。"
LangString StillRunning ${LANG_JAPANESE} "$R0 が $INSTDIR から実行されています。$\r$\n$\r$\n終了してから [再試行] を選んでください。"
; The PATH stays as it was: what to add by hand.
LangString PathTooLongBox ${LANG_ENGLISH} "Your PATH is longer than this installer can change safely, so it stays as it was.$\r$\n$\r$\nTo run the programs from a command prompt, add this folder to it yourself:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_GERMAN} "Ihr PATH ist länger, als dieses Installationsprogramm sicher ändern kann; er bleibt daher unverändert.$\r$\n$\r$\nUm die Programme an einer Eingabeaufforderung zu starten, fügen Sie ihm diesen Ordner selbst hinzu:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_FRENCH} "Votre PATH est plus long que ce que ce programme d'installation peut modifier sans risque ; il reste donc tel quel.$\r$\n$\r$\nPour lancer les programmes depuis une invite de commandes, ajoutez-y vous-même ce dossier :$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_SPANISH} "Su PATH es más largo de lo que este instalador puede cambiar con seguridad, así que se queda como estaba.$\r$\n$\r$\nPara ejecutar los programas desde un símbolo del sistema, añádale usted mismo esta carpeta:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_ITALIAN} "Il PATH è più lungo di quanto questo programma di installazione possa modificare in sicurezza, quindi resta com'era.$\r$\n$\r$\nPer eseguire i programmi dal prompt dei comandi, aggiungervi manualmente questa cartella:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_POLISH} "Zmienna PATH jest dłuższa, niż ten instalator może bezpiecznie zmienić, więc pozostaje bez zmian.$\r$\n$\r$\nAby uruchamiać programy z wiersza polecenia, dodaj do niej samodzielnie ten folder:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_RUSSIAN} "Ваша переменная PATH длиннее, чем этот установщик может безопасно изменить, поэтому она осталась прежней.$\r$\n$\r$\nЧтобы запускать программы из командной строки, добавьте в неё эту папку самостоятельно:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_UKRAINIAN} "Ваша змінна PATH довша, ніж цей інсталятор може безпечно змінити, тож вона залишилася без змін.$\r$\n$\r$\nЩоб запускати програми з командного рядка, додайте до неї цю теку самостійно:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_PORTUGUESEBR} "Seu PATH é mais longo do que este instalador pode alterar com segurança, então ele fica como estava.$\r$\n$\r$\nPara executar os programas em um prompt de comando, adicione você mesmo esta pasta a ele:$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_SIMPCHINESE} "您的 PATH 过长，本安装程序无法安全地修改它，因此保持原样。$\r$\n$\r$\n要从命令提示符运行这些程序，请自行将此文件夹添加到 PATH：$\r$\n$INSTDIR"
LangString PathTooLongBox ${LANG_JAPANESE} "PATH が長すぎて、このインストーラーでは安全に変更できないため、そのままにしました。$\r$\n$\r$\nコマンド プロンプトからプログラムを実行するには、次のフォルダーを PATH に自分で追加してください:$\r$\n$INSTDIR"
; The install's details: the PATH as it was.
LangString PathTooLong ${LANG_ENGLISH} "Your PATH is too long to be changed safely here; it stays as it was."
LangString PathTooLong ${LANG_GERMAN} "Ihr PATH ist zu lang, um hier sicher geändert zu werden; er bleibt unverändert."
LangString PathTooLong ${LANG_FRENCH} "Votre PATH est trop long pour être modifié ici sans risque ; il reste tel quel."
LangString PathTooLong ${LANG_SPANISH} "Su PATH es demasiado largo para cambiarlo aquí con seguridad; se queda como estaba."
LangString PathTooLong ${LANG_ITALIAN} "Il PATH è troppo lungo per essere modificato qui in sicurezza; resta com'era."
LangString PathTooLong ${LANG_POLISH} "Zmienna PATH jest zbyt długa, aby bezpiecznie ją tu zmienić; pozostaje bez zmian."
LangString PathTooLong ${LANG_RUSSIAN} "Переменная PATH слишком длинная, чтобы безопасно изменить её здесь; она осталась прежней."
LangString PathTooLong ${LANG_UKRAINIAN} "Змінна PATH задовга, щоб безпечно змінити її тут; вона залишилася без змін."
LangString PathTooLong ${LANG_PORTUGUESEBR} "Seu PATH é longo demais para ser alterado aqui com segurança; ele fica como estava."
LangString PathTooLong ${LANG_SIMPCHINESE} "您的 PATH 过长，无法在此安全地修改；保持原样。"
LangString PathTooLong ${LANG_JAPANESE} "PATH が長すぎて、ここでは安全に変更できません。そのままにしました。"
LangString PathWouldBeTooLong ${LANG_ENGLISH} "Your PATH would be too long to be changed safely here; it stays as it was."
LangString PathWouldBeTooLong ${LANG_GERMAN} "Ihr PATH würde zu lang, um hier sicher geändert zu werden; er bleibt unverändert."
LangString PathWouldBeTooLong ${LANG_FRENCH} "Votre PATH deviendrait trop long pour être modifié ici sans risque ; il reste tel quel."
LangString PathWouldBeTooLong ${LANG_SPANISH} "Su PATH quedaría demasiado largo para cambiarlo aquí con seguridad; se queda como estaba."
LangString PathWouldBeTooLong ${LANG_ITALIAN} "Il PATH diventerebbe troppo lungo per essere modificato qui in sicurezza; resta com'era."
LangString PathWouldBeTooLong ${LANG_POLISH} "Zmienna PATH stałaby się zbyt długa, aby bezpiecznie ją tu zmienić; pozostaje bez zmian."
LangString PathWouldBeTooLong ${LANG_RUSSIAN} "Переменная PATH стала бы слишком длинной, чтобы безопасно изменить её здесь; она осталась прежней."
LangString PathWouldBeTooLong ${LANG_UKRAINIAN} "Змінна PATH стала б задовгою, щоб безпечно змінити її тут; вона залишилася без змін."
LangString PathWouldBeTooLong ${LANG_PORTUGUESEBR} "Seu PATH ficaria longo demais para ser alterado aqui com segurança; ele fica como estava."
LangString PathWouldBeTooLong ${LANG_SIMPCHINESE} "修改后您的 PATH 将过长，无法在此安全地修改；保持原样。"
LangString PathWouldBeTooLong ${LANG_JAPANESE} "変更すると PATH が長くなりすぎ、ここでは安全に変更できません。そのままにしました。"
LangString PathAdded ${LANG_ENGLISH} "Added $INSTDIR to your PATH."
LangString PathAdded ${LANG_GERMAN} "$INSTDIR wurde Ihrem PATH hinzugefügt."
LangString PathAdded ${LANG_FRENCH} "$INSTDIR a été ajouté à votre PATH."
LangString PathAdded ${LANG_SPANISH} "Se ha añadido $INSTDIR a su PATH."
LangString PathAdded ${LANG_ITALIAN} "$INSTDIR è stato aggiunto al PATH."
LangString PathAdded ${LANG_POLISH} "Dodano $INSTDIR do zmiennej PATH."
LangString PathAdded ${LANG_RUSSIAN} "Папка $INSTDIR добавлена в PATH."
LangString PathAdded ${LANG_UKRAINIAN} "Теку $INSTDIR додано до PATH."
LangString PathAdded ${LANG_PORTUGUESEBR} "$INSTDIR foi adicionado ao seu PATH."
LangString PathAdded ${LANG_SIMPCHINESE} "已将 $INSTDIR 添加到您的 PATH。"
LangString PathAdded ${LANG_JAPANESE} "$INSTDIR を PATH に追加しました。"
; The uninstall's details.
LangString PathTooLongToRemove ${LANG_ENGLISH} "Your PATH is too long to be changed safely here: remove $INSTDIR from it yourself."
LangString PathTooLongToRemove ${LANG_GERMAN} "Ihr PATH ist zu lang, um hier sicher geändert zu werden: Entfernen Sie $INSTDIR selbst daraus."
LangString PathTooLongToRemove ${LANG_FRENCH} "Votre PATH est trop long pour être modifié ici sans risque : retirez-en vous-même $INSTDIR."
LangString PathTooLongToRemove ${LANG_SPANISH} "Su PATH es demasiado largo para cambiarlo aquí con seguridad: quite usted mismo $INSTDIR de él."
LangString PathTooLongToRemove ${LANG_ITALIAN} "Il PATH è troppo lungo per essere modificato qui in sicurezza: rimuovere manualmente $INSTDIR."
LangString PathTooLongToRemove ${LANG_POLISH} "Zmienna PATH jest zbyt długa, aby bezpiecznie ją tu zmienić: usuń z niej $INSTDIR samodzielnie."
LangString PathTooLongToRemove ${LANG_RUSSIAN} "Переменная PATH слишком длинная, чтобы безопасно изменить её здесь: удалите из неё $INSTDIR самостоятельно."
LangString PathTooLongToRemove ${LANG_UKRAINIAN} "Змінна PATH задовга, щоб безпечно змінити її тут: вилучіть із неї $INSTDIR самостійно."
LangString PathTooLongToRemove ${LANG_PORTUGUESEBR} "Seu PATH é longo demais para ser alterado aqui com segurança: remova $INSTDIR dele você mesmo."
LangString PathTooLongToRemove ${LANG_SIMPCHINESE} "您的 PATH 过长，无法在此安全地修改：请自行从中删除 $INSTDIR。"
LangString PathTooLongToRemove ${LANG_JAPANESE} "PATH が長すぎて、ここでは安全に変更できません。$INSTDIR を PATH から自分で削除してください。"
LangString PathRemoved ${LANG_ENGLISH} "Removed $INSTDIR from your PATH."
LangString PathRemoved ${LANG_GERMAN} "$INSTDIR wurde aus Ihrem PATH entfernt."
LangString PathRemoved ${LANG_FRENCH} "$INSTDIR a été retiré de votre PATH."
LangString PathRemoved ${LANG_SPANISH} "Se ha quitado $INSTDIR de su PATH."
LangString PathRemoved ${LANG_ITALIAN} "$INSTDIR è stato rimosso dal PATH."
LangString PathRemoved ${LANG_POLISH} "Usunięto $INSTDIR ze zmiennej PATH."
LangString PathRemoved ${LANG_RUSSIAN} "Папка $INSTDIR удалена из PATH."
LangString PathRemoved ${LANG_UKRAINIAN} "Теку $INSTDIR вилучено з PATH."
LangString PathRemoved ${LANG_PORTUGUESEBR} "$INSTDIR foi removido do seu PATH."
LangString PathRemoved ${LANG_SIMPCHINESE} "已从您的 PATH 中删除 $INSTDIR。"
LangString PathRemoved ${LANG_JAPANESE} "$INSTDIR を PATH から削除しました。"
LangString FilesStayed ${LANG_ENGLISH} "Some files could not be removed; run the uninstaller again once the programs are closed."
LangString FilesStayed ${LANG_GERMAN} "Einige Dateien konnten nicht entfernt werden; führen Sie die Deinstallation erneut aus, sobald die Programme geschlossen sind."
LangString FilesStayed ${LANG_FRENCH} "Certains fichiers n'ont pas pu être supprimés ; relancez le programme de désinstallation une fois les programmes fermés."
LangString FilesStayed ${LANG_SPANISH} "Algunos archivos no se pudieron quitar; vuelva a ejecutar el desinstalador cuando los programas estén cerrados."
LangString FilesStayed ${LANG_ITALIAN} "Alcuni file non sono stati rimossi; eseguire di nuovo il programma di disinstallazione una volta chiusi i programmi."
LangString FilesStayed ${LANG_POLISH} "Nie udało się usunąć niektórych plików; uruchom dezinstalator ponownie po zamknięciu programów."
LangString FilesStayed ${LANG_RUSSIAN} "Не удалось удалить некоторые файлы; запустите программу удаления ещё раз, когда программы будут закрыты."
LangString FilesStayed ${LANG_UKRAINIAN} "Деякі файли не вдалося вилучити; запустіть програму видалення ще раз, коли програми буде закрито."
LangString FilesStayed ${LANG_PORTUGUESEBR} "Alguns arquivos não puderam ser removidos; execute o desinstalador novamente quando os programas estiverem fechados."
LangString FilesStayed ${LANG_SIMPCHINESE} "部分文件无法删除；请在关闭程序后再次运行卸载程序。"
LangString FilesStayed ${LANG_JAPANESE} "一部のファイルを削除できませんでした。プログラムを終了してから、アンインストーラーをもう一度実行してください。"
; The components page: the choice of the PATH.
LangString PathSectionName ${LANG_ENGLISH} "Put the programs on your PATH, for the command prompt"
LangString PathSectionName ${LANG_GERMAN} "Die Programme in Ihren PATH aufnehmen, für die Eingabeaufforderung"
LangString PathSectionName ${LANG_FRENCH} "Ajouter les programmes à votre PATH, pour l'invite de commandes"
LangString PathSectionName ${LANG_SPANISH} "Añadir los programas a su PATH, para el símbolo del sistema"
LangString PathSectionName ${LANG_ITALIAN} "Aggiungere i programmi al PATH, per il prompt dei comandi"
LangString PathSectionName ${LANG_POLISH} "Dodaj programy do zmiennej PATH, dla wiersza polecenia"
LangString PathSectionName ${LANG_RUSSIAN} "Добавить программы в PATH для командной строки"
LangString PathSectionName ${LANG_UKRAINIAN} "Додати програми до PATH для командного рядка"
LangString PathSectionName ${LANG_PORTUGUESEBR} "Colocar os programas no seu PATH, para o prompt de comando"
LangString PathSectionName ${LANG_SIMPCHINESE} "将程序添加到 PATH，以便在命令提示符中使用"
LangString PathSectionName ${LANG_JAPANESE} "コマンド プロンプトから使えるよう、プログラムを PATH に追加する"

; The files that the installer puts down, listed once for installing and removing.
!macro Programs action
  !insertmacro ${action} "Corvane2_Save_Cleanup.exe"
  !insertmacro ${action} "Corvane2_Save_Cleanup.com"
  !insertmacro ${action} "Corvane1_Save_Cleanup.exe"
  !insertmacro ${action} "Corvane1_Save_Cleanup.com"
!macroend
!macro Files action
  !insertmacro Programs ${action}
  !insertmacro ${action} "nopreview.bmp"
  !insertmacro ${action} "Qt6Core.dll"
  !insertmacro ${action} "Qt6Gui.dll"
  !insertmacro ${action} "Qt6Widgets.dll"
  !insertmacro ${action} "libstdc++-6.dll"
  !insertmacro ${action} "libgcc_s_seh-1.dll"
  !insertmacro ${action} "libwinpthread-1.dll"
  !insertmacro ${action} "zlib1.dll"
  !insertmacro ${action} "libzip.dll"
  !insertmacro ${action} "libdeflate.dll"
!macroend
!macro InstallFile name
  File "${STAGE}\${name}"
!macroend
!macro RemoveFile name
  Delete "$INSTDIR\${name}"
!macroend

; --- a program that runs from $INSTDIR ------------------------------------------
; A running program's file cannot be opened for writing (GENERIC_WRITE, no sharing,
; OPEN_EXISTING) by anyone else, on Windows and under Wine alike; this also finds a
; program of an older install, which knows nothing of this installer.
!macro TestRunning name
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${name}", i 0x40000000, i 0, p 0, i 3, i 0, p 0) p .R1'
    ${If} $R1 P= ${INVALID_HANDLE_VALUE}
      StrCpy $R0 "${name}"
    ${Else}
      System::Call 'kernel32::CloseHandle(p R1)'
    ${EndIf}
  ${EndIf}
!macroend

!macro RunningFunctions un
  ; $R0: the first program in $INSTDIR that is running, or "" when none is.
  Function ${un}FindRunningProgram
    Push $R1
    StrCpy $R0 ""
    !insertmacro Programs TestRunning
    Pop $R1
  FunctionEnd

  ; Asks the player to close a running program, as often as they choose Retry; Cancel,
  ; or a silent run, ends this program with exit code 2 before anything is changed.
  Function ${un}WaitUntilClosed
    Push $R0
    ${Do}
      Call ${un}FindRunningProgram
      ${IfThen} $R0 == "" ${|} ${ExitDo} ${|}
      ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY`
        SetErrorLevel 2
        Quit
      ${EndIf}
    ${Loop}
    Pop $R0
  FunctionEnd
!macroend
!insertmacro RunningFunctions ""
!insertmacro RunningFunctions "un."

; --- the user's PATH ---------------------------------------------------------------
; NSIS holds at most ${NSIS_MAX_STRLEN} characters in a string: ReadRegStr gives nothing
; at all for a longer value, and a longer text would be cut short. So the PATH is
; changed only when it was read whole and the result fits; otherwise it stays exactly
; as it is and the player is told what to add or remove by hand. Never a cut PATH.

!macro PathFunctions un
  ; $R1: 1 when the user's environment has a Path value (of any length), else 0.
  Function ${un}PathExists
    Push $R2
    Push $R3
    StrCpy $R1 0
    StrCpy $R2 0
    ${Do}
      ClearErrors
      EnumRegValue $R3 HKCU "${ENVIRONMENT_KEY}" $R2
      ${If} ${Errors}
      ${OrIf} $R3 == ""
        ${ExitDo}
      ${EndIf}
      ${If} $R3 == "Path"
        StrCpy $R1 1
        ${ExitDo}
      ${EndIf}
      IntOp $R2 $R2 + 1
    ${Loop}
    Pop $R3
    Pop $R2
  FunctionEnd

  ; $R0: the user's PATH as read; $R1: "read" (whole, possibly empty), "none" (no such
  ; value) or "long" (there, but more than NSIS can hold).
  Function ${un}ReadPath
    ClearErrors
    ReadRegStr $R0 HKCU "${ENVIRONMENT_KEY}" "Path"
    ${IfNot} ${Errors}
      StrCpy $R1 "read"
      Return
    ${EndIf}
    StrCpy $R0 ""
    Call ${un}PathExists
    ${If} $R1 == 1
      StrCpy $R1 "long"
    ${Else}
      StrCpy $R1 "none"
    ${EndIf}
  FunctionEnd

  ; $R2: the PATH in $R0 without its entries that name $INSTDIR (with or without a
  ; trailing backslash, in any case), every other entry kept as it was; $R3: how many
  ; went.
  Function ${un}PathWithoutInstallFolder
    Push $R4
    Push $R5
    Push $R6
    Push $R7
    Push $R8
    StrCpy $R2 ""
    StrCpy $R3 0
    StrCpy $R8 0 ; entries kept so far
    StrCpy $R4 $R0 ; what is left to read
    ${Do}
      ; $R5: the length of the next entry
      StrCpy $R5 0
      ${Do}
        StrCpy $R6 $R4 1 $R5
        ${If} $R6 == ""
        ${OrIf} $R6 == ";"
          ${ExitDo}
        ${EndIf}
        IntOp $R5 $R5 + 1
      ${Loop}
      StrCpy $R7 $R4 $R5
      IntOp $R5 $R5 + 1
      StrCpy $R4 $R4 "" $R5
      ${If} $R7 == $INSTDIR
      ${OrIf} $R7 == "$INSTDIR\"
        IntOp $R3 $R3 + 1
      ${Else}
        ${If} $R8 == 0
          StrCpy $R2 $R7
        ${Else}
          StrCpy $R2 "$R2;$R7"
        ${EndIf}
        StrCpy $R8 1
      ${EndIf}
      ${IfThen} $R6 == "" ${|} ${ExitDo} ${|}
    ${Loop}
    Pop $R8
    Pop $R7
    Pop $R6
    Pop $R5
    Pop $R4
  FunctionEnd
!macroend
!insertmacro PathFunctions ""
!insertmacro PathFunctions "un."

Function AddToPath
  Call ReadPath
  ${If} $R1 == "long"
    DetailPrint "$(PathTooLong)"
    MessageBox MB_OK|MB_ICONINFORMATION "$(PathTooLongBox)" /SD IDOK
    Return
  ${EndIf}
  Call PathWithoutInstallFolder
  ${If} $R3 > 0
    Return ; there already
  ${EndIf}
  StrLen $R2 $R0
  StrLen $R3 $INSTDIR
  IntOp $R2 $R2 + $R3
  IntOp $R2 $R2 + 1
  ${If} $R2 >= ${NSIS_MAX_STRLEN}
    DetailPrint "$(PathWouldBeTooLong)"
    MessageBox MB_OK|MB_ICONINFORMATION "$(PathTooLongBox)" /SD IDOK
    Return
  ${EndIf}
  ${If} $R0 == ""
    StrCpy $R0 $INSTDIR
  ${Else}
    StrCpy $R2 $R0 1 -1
    ${If} $R2 == ";"
      StrCpy $R0 "$R0$INSTDIR"
    ${Else}
      StrCpy $R0 "$R0;$INSTDIR"
    ${EndIf}
  ${EndIf}
  ; The user's PATH may name other variables (%USERPROFILE%): it stays expandable.
  WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" $R0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
  DetailPrint "$(PathAdded)"
  ; Programs started from now on (a new command prompt) see it.
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Function un.RemoveFromPath
  ReadRegDWORD $R0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $R0 != 1
    Return ; the player's own entry, if any, is theirs
  ${EndIf}
  Call un.ReadPath
  ${If} $R1 == "long"
    DetailPrint "$(PathTooLongToRemove)"
    Return
  ${EndIf}
  Call un.PathWithoutInstallFolder
  ${If} $R3 == 0
    Return
  ${EndIf}
  ${If} $R2 == ""
    DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
  ${Else}
    WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" $R2
  ${EndIf}
  DetailPrint "$(PathRemoved)"
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

; --- install -----------------------------------------------------------------------
Function .onInit
  ; A silent install shows no pages, so the folder is known here already.
  ${If} ${Silent}
    Call WaitUntilClosed
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  Call WaitUntilClosed
FunctionEnd

Section "Corvane Save Cleanup" SectionPrograms
  SectionIn RO
  SetShellVarContext current
  ; Once more: a program may have started since the folder was chosen.
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  !insertmacro Files InstallFile
  SetOutPath "$INSTDIR\platforms"
  File "${STAGE}\platforms\*.dll"
  SetOutPath "$INSTDIR\styles"
  File /nonfatal "${STAGE}\styles\*.dll"
  SetOutPath "$INSTDIR\imageformats"
  File /nonfatal "${STAGE}\imageformats\*.dll"
  ; Qt's own translations, for its dialogs in the player's language.
  SetOutPath "$INSTDIR\translations"
  File "${STAGE}\translations\qtbase_*.qm"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${NAME}"
  CreateShortCut "$SMPROGRAMS\${NAME}\Corvane 2 Save Cleanup.lnk" "$INSTDIR\Corvane2_Save_Cleanup.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}\Corvane 1 Save Cleanup.lnk" "$INSTDIR\Corvane1_Save_Cleanup.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}\Uninstall ${NAME}.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Corvane2_Save_Cleanup.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(PathSectionName)" SectionPath
  Call AddToPath
SectionEnd

; --- uninstall ---------------------------------------------------------------------
Function un.onInit
  Call un.WaitUntilClosed
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.WaitUntilClosed
  ClearErrors
  !insertmacro Files RemoveFile
  Delete "$INSTDIR\platforms\*.dll"
  Delete "$INSTDIR\styles\*.dll"
  Delete "$INSTDIR\imageformats\*.dll"
  ${If} ${Errors}
    ; Something stayed (a program started in the meantime): the uninstaller and its
    ; entries stay too, so that it can be run again to finish.
    DetailPrint "$(FilesStayed)"
    SetErrorLevel 2
    Abort
  ${EndIf}
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR\imageformats"
  Delete "$INSTDIR\translations\qtbase_*.qm"
  RMDir "$INSTDIR\translations"
  Call un.RemoveFromPath
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: options.ini, the player's settings, keeps the folder.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${NAME}\Corvane 2 Save Cleanup.lnk"
  Delete "$SMPROGRAMS\${NAME}\Corvane 1 Save Cleanup.lnk"
  Delete "$SMPROGRAMS\${NAME}\Uninstall ${NAME}.lnk"
  RMDir "$SMPROGRAMS\${NAME}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
