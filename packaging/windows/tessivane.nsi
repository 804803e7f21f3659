; The Windows installer, tessivane-setup.exe: both programs under Program Files, shortcuts, an
; Add/Remove Programs entry and an uninstaller that removes only what it installed.
;
; Built by the CMake target "installer" (cmake/InstallerWindows.cmake), which stages the install
; rules' files and passes on the makensis command line (run with -NOCD from the staging folder):
;   VERSION, VERSION_QUAD, PUBLISHER  the project's version and maker
;   ICON                               the programs' icon
;   OUTFILE                            where the installer goes
; and writes files-install.nsh / files-uninstall.nsh there, naming every staged file.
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

Function .onInit
  ; Installed for every user of the machine: the shortcuts too.
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Tessivane"
  SectionIn RO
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

  !include "files-uninstall.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
