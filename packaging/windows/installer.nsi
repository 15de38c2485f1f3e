; SPDX-FileCopyrightText: 2026 The Chisloplet authors
; SPDX-License-Identifier: MIT
; The installer of the Windows program: for the current user only (no administrator rights),
; in Russian, with a Start-menu entry and an uninstaller listed in Programs and Features.
; makensis -DVERSION=1.0.0 -DSTAGE=<folder with chisloplet.exe, LICENSE.txt, licences\>
;          -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer, as the program: it starts on 64-bit Windows only, and writes the
; 64-bit view of the registry.
; While the program runs its exe cannot be replaced or removed: the installer and the
; uninstaller ask to close it first. Run silently (/S) they stop instead, with exit code 2 and
; the reason in %TEMP%\chisloplet-setup.log; neither reports success while old files stay.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh

!define APP_NAME "Числоплёт"
!define APP_KEY "Chisloplet"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_KEY}"
!define SETUP_LOG "$TEMP\chisloplet-setup.log"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP_KEY}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"
; A file that cannot be written stops the installation: it is never skipped.
AllowSkipFiles off
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "The Chisloplet authors"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 The Chisloplet authors, MIT"

!define MUI_ICON "${STAGE}/chisloplet.ico"
!define MUI_UNICON "${STAGE}/chisloplet.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\chisloplet.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

LangString ProgramRunning ${LANG_RUSSIAN} "${APP_NAME} запущен. Закройте программу и нажмите «Повторить»."
LangString NotInstalled ${LANG_RUSSIAN} "Установка прервана: ${APP_NAME} запущен, его файлы в $INSTDIR не заменены."
LangString NotWritten ${LANG_RUSSIAN} "Установка прервана: не удалось записать файлы в $INSTDIR."
LangString NotRemoved ${LANG_RUSSIAN} "Удаление прервано: ${APP_NAME} запущен, его файлы в $INSTDIR не удалены."

; Stops the installation or the removal with the reason on the stack: shown in the window's
; list, and written to the log for a silent run.
!macro FailFunction UN
Function ${UN}Fail
    Exch $0
    DetailPrint $0
    FileOpen $1 "${SETUP_LOG}" w
    FileWriteUTF16LE /BOM $1 "$0$\r$\n"
    FileClose $1
    SetErrorLevel 2
    Abort $0
FunctionEnd
!macroend
!insertmacro FailFunction ""
!insertmacro FailFunction "un."

; Whether the program runs from $INSTDIR: Windows keeps a running exe from being opened for
; writing. Asks to close it (Retry), and stops with the reason otherwise.
!macro StopWhileRunning UN REASON
    IfFileExists "$INSTDIR\chisloplet.exe" 0 closed
    retry:
    ClearErrors
    FileOpen $0 "$INSTDIR\chisloplet.exe" a
    IfErrors 0 writable
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
    Push "${REASON}"
    Call ${UN}Fail
    writable:
    FileClose $0
    closed:
!macroend

Section "${APP_NAME}"
    !insertmacro StopWhileRunning "" "$(NotInstalled)"
    ClearErrors
    SetOutPath "$INSTDIR"
    File "${STAGE}/chisloplet.exe"
    File "${STAGE}/LICENSE.txt"
    File "${STAGE}/THIRD-PARTY-NOTICES.txt"
    File "${STAGE}/README-ru.txt"
    SetOutPath "$INSTDIR\licences"
    File "${STAGE}/licences/*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    IfErrors 0 +3
    Push "$(NotWritten)"
    Call Fail
    CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\chisloplet.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Chisloplet authors"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\chisloplet.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    !insertmacro StopWhileRunning "un." "$(NotRemoved)"
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    Delete "$INSTDIR\chisloplet.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\README-ru.txt"
    RMDir /r "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
