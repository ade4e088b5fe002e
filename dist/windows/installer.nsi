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
      ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0 is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry." /SD IDCANCEL IDRETRY`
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
    DetailPrint "Your PATH is too long to be changed safely here; it stays as it was."
    MessageBox MB_OK|MB_ICONINFORMATION "Your PATH is longer than this installer can change safely, so it stays as it was.$\r$\n$\r$\nTo run the programs from a command prompt, add this folder to it yourself:$\r$\n$INSTDIR" /SD IDOK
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
    DetailPrint "Your PATH would be too long to be changed safely here; it stays as it was."
    MessageBox MB_OK|MB_ICONINFORMATION "Your PATH is longer than this installer can change safely, so it stays as it was.$\r$\n$\r$\nTo run the programs from a command prompt, add this folder to it yourself:$\r$\n$INSTDIR" /SD IDOK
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
  DetailPrint "Added $INSTDIR to your PATH."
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
    DetailPrint "Your PATH is too long to be changed safely here: remove $INSTDIR from it yourself."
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
  DetailPrint "Removed $INSTDIR from your PATH."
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

Section "Put the programs on your PATH, for the command prompt" SectionPath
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
    DetailPrint "Some files could not be removed; run the uninstaller again once the programs are closed."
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
