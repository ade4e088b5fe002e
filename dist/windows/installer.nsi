; The Windows installer of both programs, built by scripts/build-windows with makensis:
;   makensis -DVERSION=0.8 -DSTAGE=<folder with the programs and their DLLs> -DICON=<corvane.ico>
;            -DOUTFILE=<setup.exe> installer.nsi
; It installs for the current user alone by default (no administrator rights), into
; %LOCALAPPDATA%\Programs\Corvane Save Cleanup; "/S" installs silently and "/D=<folder>",
; given last, chooses another folder. The uninstaller removes what was installed and
; nothing else: options.ini beside the programs and every savegame stay.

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

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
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
!macro Files action
  !insertmacro ${action} "Corvane2_Save_Cleanup.exe"
  !insertmacro ${action} "Corvane1_Save_Cleanup.exe"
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

Section "Install"
  SetShellVarContext current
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

Section "Uninstall"
  SetShellVarContext current
  !insertmacro Files RemoveFile
  Delete "$INSTDIR\platforms\*.dll"
  RMDir "$INSTDIR\platforms"
  Delete "$INSTDIR\styles\*.dll"
  RMDir "$INSTDIR\styles"
  Delete "$INSTDIR\imageformats\*.dll"
  RMDir "$INSTDIR\imageformats"
  Delete "$INSTDIR\translations\qtbase_*.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: options.ini, the player's settings, keeps the folder.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${NAME}\Corvane 2 Save Cleanup.lnk"
  Delete "$SMPROGRAMS\${NAME}\Corvane 1 Save Cleanup.lnk"
  Delete "$SMPROGRAMS\${NAME}\Uninstall ${NAME}.lnk"
  RMDir "$SMPROGRAMS\${NAME}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
