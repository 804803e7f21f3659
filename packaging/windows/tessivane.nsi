; The Windows installer, tessivane-setup.exe: both programs under Program Files, shortcuts, an
; Add/Remove Programs entry and an uninstaller that removes only what it installed.
;
; Built by the CMake target "installer" (cmake/InstallerWindows.cmake), which stages the install
; rules' files and passes on the makensis command line (run with -NOCD from the staging folder):
;   VERSION, VERSION_QUAD, PUBLISHER  the project's version and maker
;   ICON                               the programs' icon
;   OUTFILE                            where the installer goes
; and writes files-install.nsh / files-uninstall.nsh / folders-uninstall.nsh there, naming every
; staged file and folder.
;
; Hand-written rather than CPack's NSIS generator: CMake 3.25's template sets no Target, so its
; installer is a 32-bit ANSI one, which a 64-bit-only Wine cannot start, and it never calls
; SetRegView 64; its uninstaller also removes the install folder with everything in it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Tessivane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
; Shortcut names in both languages: the uninstaller deletes either, whichever language installed.
!define LINK_WINDOW "${PRODUCT}.lnk"
!define LINK_CLI_ZH "${PRODUCT} 命令行.lnk"
!define LINK_CLI_EN "${PRODUCT} command line.lnk"
!define LINK_UNINSTALL_ZH "卸载 ${PRODUCT}.lnk"
!define LINK_UNINSTALL_EN "Uninstall ${PRODUCT}.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessivane.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used when the system's is neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString LinkCli ${LANG_SIMPCHINESE} "${LINK_CLI_ZH}"
LangString LinkCli ${LANG_ENGLISH} "${LINK_CLI_EN}"
LangString LinkUninstall ${LANG_SIMPCHINESE} "${LINK_UNINSTALL_ZH}"
LangString LinkUninstall ${LANG_ENGLISH} "${LINK_UNINSTALL_EN}"
LangString CliHelp ${LANG_SIMPCHINESE} "在命令提示符中使用 Tessivane 命令行版"
LangString CliHelp ${LANG_ENGLISH} "Use the Tessivane command line in a command prompt"
; $R1: the program that is running.
LangString Running ${LANG_SIMPCHINESE} "Tessivane 正在运行：$R1$\r$\n$\r$\n请先关闭它，然后点击“重试”；点击“取消”则放弃，什么也不改动。"
LangString Running ${LANG_ENGLISH} "Tessivane is running: $R1$\r$\n$\r$\nClose it, then press Retry; Cancel leaves everything as it is."
; $R9: the files that are left, one a line.
LangString NotRemoved ${LANG_SIMPCHINESE} "这些文件没能删除，卸载没有完成（卸载程序仍在，关闭占用它们的程序后可再次卸载）：$R9"
LangString NotRemoved ${LANG_ENGLISH} "These files could not be removed, so the uninstall is not complete (the uninstaller stays; close what holds them and uninstall again):$R9"

; Sets $R1 to the first installed program that is running (Windows lets no one write to a running
; program's file), or to "" when none is.
!macro FIND_RUNNING UN
Function ${UN}FindRunning
  StrCpy $R1 ""
  ${ForEach} $R3 1 2 + 1
    ${If} $R3 == 1
      StrCpy $R4 "$INSTDIR\tessivane.exe"
    ${Else}
      StrCpy $R4 "$INSTDIR\tessivane-cli.exe"
    ${EndIf}
    ${If} ${FileExists} $R4
    ${AndIf} $R1 == ""
      ClearErrors
      FileOpen $R2 $R4 a
      ${If} ${Errors}
        StrCpy $R1 $R4
      ${Else}
        FileClose $R2
      ${EndIf}
    ${EndIf}
  ${Next}
FunctionEnd

; The message also goes to standard error, where a silent run that shows no box can still say it.
Function ${UN}Fail
  Exch $R5
  MessageBox MB_OK|MB_ICONSTOP $R5 /SD IDOK
  System::Call 'kernel32::GetStdHandle(i -12) p .R6'
  ${If} $R6 P<> 0
  ${AndIf} $R6 P<> -1
    FileWrite $R6 "$R5$\r$\n"
  ${EndIf}
  SetErrorLevel 2
  Quit
FunctionEnd

; Until no installed program runs: the user closes it and retries, or gives up; silent, it fails.
Function ${UN}WaitForPrograms
  retry:
  Call ${UN}FindRunning
  ${If} $R1 == ""
    Return
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY retry
  Push "$(Running)"
  Call ${UN}Fail
FunctionEnd
!macroend
!insertmacro FIND_RUNNING ""
!insertmacro FIND_RUNNING "un."

Function .onInit
  ; Installed for every user of the machine: the shortcuts too.
  SetShellVarContext all
  SetRegView 64
FunctionEnd

; Nothing is removed while a program of the installation runs: its file would stay behind.
Function un.onInit
  SetShellVarContext all
  SetRegView 64
  Call un.WaitForPrograms
FunctionEnd

Section "Tessivane"
  SectionIn RO
  ; The files are replaced only when no program of an earlier installation holds them.
  Call WaitForPrograms
  !include "files-install.nsh"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The working folder of a shortcut is the output path at its creation.
  SetOutPath "$INSTDIR"
  CreateDirectory "${MENU_FOLDER}"
  CreateShortCut "${MENU_FOLDER}\${LINK_WINDOW}" "$INSTDIR\tessivane.exe"
  ; A console program started alone would close before its help can be read: open a prompt on it.
  CreateShortCut "${MENU_FOLDER}\$(LinkCli)" "$SYSDIR\cmd.exe" \
    '/k "$INSTDIR\tessivane-cli.exe" --help' "$INSTDIR\tessivane-cli.exe" 0 SW_SHOWNORMAL "" "$(CliHelp)"
  CreateShortCut "${MENU_FOLDER}\$(LinkUninstall)" "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$DESKTOP\${LINK_WINDOW}" "$INSTDIR\tessivane.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessivane.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the named files go: the user's settings (%APPDATA%\Tessivane) and sites are never looked at,
; and a file someone put into the install folder keeps it, and the folder, in place.
Section "Uninstall"
  Delete "$DESKTOP\${LINK_WINDOW}"
  Delete "${MENU_FOLDER}\${LINK_WINDOW}"
  Delete "${MENU_FOLDER}\${LINK_CLI_ZH}"
  Delete "${MENU_FOLDER}\${LINK_CLI_EN}"
  Delete "${MENU_FOLDER}\${LINK_UNINSTALL_ZH}"
  Delete "${MENU_FOLDER}\${LINK_UNINSTALL_EN}"
  RMDir "${MENU_FOLDER}"

  ; files-uninstall.nsh names in $R9 every file it could not delete; then the uninstaller and its
  ; entry stay, and the uninstall fails rather than report success over them.
  StrCpy $R9 ""
  !include "files-uninstall.nsh"
  ${If} $R9 != ""
    Push "$(NotRemoved)"
    Call un.Fail
  ${EndIf}
  !include "folders-uninstall.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
