; SPDX-FileCopyrightText: 2026 Tavrek
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer of Ombrisa Rivodozo for one player, who needs no administrator: the program in
; the player's own programs folder, a Start menu entry that starts it in the player's data
; folder (%APPDATA%\Ombrisa Rivodozo, where the statistics live), and an entry in "Apps" to
; remove it. The uninstaller removes what the installer put there and leaves the statistics.
; /S installs or uninstalls silently. Both speak English or Italian, as Windows shows its own
; texts; any other language gets English. makensis is given VERSION, STAGE (the folder to
; install), UNINSTALL_LIST (a Delete line per file of it), OUTFILE and ICON.

; A 64-bit installer for the 64-bit program: it runs wherever the program does.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define NAME "Ombrisa Rivodozo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OmbrisaRivodozo"

; The first language loaded is the one for a Windows in any other language.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Italian.nlf"
LangString SHORTCUT_DESCRIPTION ${LANG_ENGLISH} "A pyramid patience"
LangString SHORTCUT_DESCRIPTION ${LANG_ITALIAN} "Un solitario a piramide"

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "Tavrek"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 Tavrek, GPL-3.0-or-later"
VIAddVersionKey /LANG=1040 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1040 "CompanyName" "Tavrek"
VIAddVersionKey /LANG=1040 "FileDescription" "Programma di installazione di ${NAME}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "Copyright (C) 2026 Tavrek, GPL-3.0-or-later"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${STAGE}\licences\COPYING.txt"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; The entry's working folder is the one the shortcut is made in.
    CreateDirectory "$APPDATA\${NAME}"
    SetOutPath "$APPDATA\${NAME}"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\ombrisarivodozo.exe" "" \
        "$INSTDIR\ombrisarivodozo.exe" 0 SW_SHOWNORMAL "" "$(SHORTCUT_DESCRIPTION)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tavrek"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ombrisarivodozo.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
