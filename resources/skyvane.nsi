; The Windows installer: Skyvane.exe into Program Files, a Start-menu entry, an uninstaller that
; removes what was installed. scripts/build-windows passes the defines below.
;   VERSION   product version (3.2.1)
;   EXE       path of the built Skyvane.exe
;   OUTFILE   path of the installer to write
;   INSTANCE  the running program's single-instance semaphore
; Skyvane.exe is the whole program: it carries the Wi-Fi reset's batch file and the mobile
; hotspot's helper inside itself and writes them into its protected data folder before they run.
; Older versions installed both beside it; an upgrade removes them.
; The program runs elevated, so it goes only into Program Files, which only administrators can
; write: the folder is not asked for, and a /D= elsewhere is not taken.
; The program is 64-bit, and so is the installer: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"

Name "Skyvane ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Skyvane"
InstallDirRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skyvane" "InstallLocation"
; Program Files and HKLM need administrator rights, as the program itself does.
RequestExecutionLevel admin

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skyvane"

; A running Skyvane (in the tray, say) keeps its file open and its hotspot on: installing over it
; fails half way, removing it leaves it running. So both wait until it is closed: the user is asked
; to close it and the check is made again; Cancel (and a silent run) changes nothing.
!macro WaitUntilSkyvaneIsClosed ID
    check_running_${ID}:
        System::Call 'kernel32::OpenSemaphoreW(i 0x00100000, i 0, w "${INSTANCE}") p .r0'
        ${If} $0 P<> 0
            System::Call 'kernel32::CloseHandle(p r0)'
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "Skyvane is running. Close it (its tray icon's menu: Close), then choose Retry." \
                /SD IDCANCEL IDRETRY check_running_${ID}
            SetErrorLevel 2
            Quit
        ${EndIf}
!macroend

; Deletes what the program wrote into its data folder, file by file, and the folder if it is then
; empty; never through a junction or link in the folder's place (nothing inside it is then
; touched: its target is someone else's).
!macro RemoveProgramData FOLDER
    System::Call 'kernel32::GetFileAttributesW(w "${FOLDER}") i .r1'
    IntOp $2 $1 & 0x400
    ${If} $1 <> -1
    ${AndIf} $2 = 0
        Delete "${FOLDER}\ics.vbs"
        Delete "${FOLDER}\lconn.vbs"
        Delete "${FOLDER}\mhotspot.ps1"
        Delete "${FOLDER}\reset.bat"
        Delete "${FOLDER}\SkyvaneMobileHotspot.exe"
        Delete "${FOLDER}\conn.txt"
        Delete "${FOLDER}\ics_out"
        Delete "${FOLDER}\backup-tcpip-*.txt"
        Delete "${FOLDER}\*.partial-*"
        RMDir "${FOLDER}"
    ${EndIf}
!macroend

Function .onInit
    SetRegView 64
    StrCpy $INSTDIR "$PROGRAMFILES64\Skyvane"
    !insertmacro WaitUntilSkyvaneIsClosed install
FunctionEnd

Function un.onInit
    !insertmacro WaitUntilSkyvaneIsClosed uninstall
FunctionEnd

Section "Skyvane"
    SetRegView 64
    SetOutPath "$INSTDIR"
    File "/oname=Skyvane.exe" "${EXE}"
    ; What older versions installed beside the program and it no longer uses.
    Delete "$INSTDIR\SkyvaneMobileHotspot.exe"
    Delete "$INSTDIR\resources\reset.bat"
    RMDir "$INSTDIR\resources"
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
    ; What we installed (and older versions installed) and what the program wrote beside itself
    ; (its settings file and driver report), its registry key, and the files it writes into its
    ; data folder (and wrote, in older versions, into the user's application data), each by name.
    Delete "$INSTDIR\Skyvane.exe"
    Delete "$INSTDIR\SkyvaneMobileHotspot.exe"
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
    DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Skyvane"
    ; SetShellVarContext all: $APPDATA is ProgramData.
    !insertmacro RemoveProgramData "$APPDATA\Skyvane"
    SetShellVarContext current
    !insertmacro RemoveProgramData "$APPDATA\Skyvane"
SectionEnd
