; The Windows installer: Skyvane.exe into Program Files, a Start-menu entry, an uninstaller that
; removes what was installed. scripts/build-windows passes the defines below.
;   VERSION   product version (3.2.1)
;   EXE       path of the built Skyvane.exe
;   OUTFILE   path of the installer to write
;   RESET     path of reset.bat (optional: installed as resources\reset.bat beside the program)
; The program is 64-bit, and so is the installer: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Skyvane ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Skyvane"
InstallDirRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skyvane" "InstallLocation"
; Program Files and HKLM need administrator rights, as the program itself does.
RequestExecutionLevel admin

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skyvane"

Section "Skyvane"
    SetRegView 64
    SetOutPath "$INSTDIR"
    File "/oname=Skyvane.exe" "${EXE}"
!ifdef RESET
    SetOutPath "$INSTDIR\resources"
    File "/oname=reset.bat" "${RESET}"
    SetOutPath "$INSTDIR"
!endif
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; Shortcuts for every user: the program is installed for the whole machine.
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\Skyvane"
    CreateShortcut "$SMPROGRAMS\Skyvane\Skyvane.lnk" "$INSTDIR\Skyvane.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Skyvane"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Skyvane.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    ; What we installed and what the program wrote beside itself (its settings file and driver
    ; report), its registry key and the scripts it writes into the user's application data.
    Delete "$INSTDIR\Skyvane.exe"
    Delete "$INSTDIR\settings.dat"
    Delete "$INSTDIR\wlan_info.txt"
    Delete "$INSTDIR\resources\reset.bat"
    RMDir "$INSTDIR\resources"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Skyvane\Skyvane.lnk"
    RMDir "$SMPROGRAMS\Skyvane"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Skyvane"
    ; The startup entry points at the removed program.
    DeleteRegValue HKLM "Software\Microsoft\Windows\CurrentVersion\Run" "Skyvane"
    SetShellVarContext current
    RMDir /r "$APPDATA\Skyvane"
SectionEnd
