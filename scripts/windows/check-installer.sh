#!/usr/bin/env bash
# Installs tessivane-setup.exe silently in the build's Wine prefix and uninstalls it again: the
# files, shortcuts and uninstall entry it makes, the installed programs keeping their settings in
# %APPDATA%\Tessivane (the window only when DISPLAY is set), an install or uninstall that fails and
# touches nothing while the window runs, and an uninstall that removes all it installed and
# nothing else (the user's settings, a site, a file the user put into the install folder); and
# that nothing of it reached the home folder of whoever runs the check.
#
# Usage: scripts/windows/wine-env.sh run scripts/windows/check-installer.sh [SETUP.exe]
#   (default build/windows/tessivane-setup.exe). It owns %APPDATA%\Tessivane and C:\tessivane-check
#   of the prefix, and clears an installation an interrupted run left behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(realpath "${1:-$root/build/windows/tessivane-setup.exe}")
stage=$(dirname "$setup")/installer/root
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessivane'
failures=0
fail() {
  echo "check-installer: $*" >&2
  failures=$((failures + 1))
}
wine_run() { "$WINE64" "$@" </dev/null; }
# The Unix path of a Windows one, inside the prefix.
unix_path() { wine_run winepath -u "$1" | tr -d '\r'; }
# Every file and folder below a folder, with the checksums of the files.
snapshot() { (cd "$1" && find . -printf '%y %p\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum); }
elapsed() { echo "$(($(date +%s%N) / 1000000 - $1))"; }
now() { echo $(($(date +%s%N) / 1000000)); }

mapfile -t folders < <(wine_run cmd /c 'echo %APPDATA%& echo %ProgramData%& echo %PUBLIC%& echo %ProgramW6432%' | tr -d '\r')
appdata=$(unix_path "${folders[0]}")
settings="$appdata/Tessivane"
menu=$(unix_path "${folders[1]}\\Microsoft\\Windows\\Start Menu\\Programs\\Tessivane")
desktop_link=$(unix_path "${folders[2]}\\Desktop\\Tessivane.lnk")
install_win="${folders[3]}\\Tessivane"
install=$(unix_path "$install_win")
work_win='C:\tessivane-check'
work=$(unix_path "$work_win")

# What an interrupted run may have left.
rm -rf "$install" "$menu" "$desktop_link" "$settings" "$work"
wine_run reg delete "$uninstall_key" /f >/dev/null 2>&1 || true

# The user's settings before the program is installed: the examples' settings file and a template
# whose mark shows on every page made with it.
mkdir -p "$settings" "$work/文章"
cp "$root/examples/settings/程序配置.ini" "$settings/"
printf '<html><head><title>#本篇标题#</title></head><body>from-appdata-template #导入的文件内容#</body></html>\r\n' \
  >"$settings/模板1"
cp "$root"/examples/articles/text/*.txt "$work/文章/"
# Where Wine's menu builder would put what it makes of the shortcuts: menu entries, icons, desktop
# files. Nothing may appear there; anything newer than the stamp did.
home_places=("${XDG_DATA_HOME:-$HOME/.local/share}"/{applications,icons,desktop-directories}
             "${XDG_CONFIG_HOME:-$HOME/.config}/menus" "$HOME/Desktop")
touch "$work/started"

start=$(now)
wine_run "$setup" /S || fail "the silent install ended with status $?"
install_ms=$(elapsed "$start")

# The installed files are the staged ones, byte for byte, and the uninstaller.
diff -r --exclude=uninstall.exe "$stage" "$install" >&2 || fail "the install folder differs from $stage"
[ -f "$install/uninstall.exe" ] || fail "no uninstall.exe"
links=$(find "$menu" -name '*.lnk' 2>/dev/null | wc -l)
[ "$links" -eq 3 ] || fail "the Start menu folder holds $links shortcuts, not 3 (the window, the command line, the uninstaller)"
# A shortcut holds its target's full path in the ANSI code page, the parts of it in UTF-16.
for link in "$menu/Tessivane.lnk" "$desktop_link"; do
  strings -a "$link" 2>/dev/null | grep -qxF "$install_win\\tessivane.exe" ||
    fail "$link does not start $install_win\\tessivane.exe"
done
entry=$(wine_run reg query "$uninstall_key" | tr -d '\r') || fail "no uninstall entry $uninstall_key"
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" <<<"$entry"; }
version=$(wine_run "$install/tessivane-cli.exe" --version | tr -d '\r') || fail "the installed tessivane-cli.exe --version failed"
if [ -z "$(value DisplayVersion)" ] || ! grep -qF "$(value DisplayVersion)" <<<"$version"; then
  fail "DisplayVersion '$(value DisplayVersion)' is not the program's version '$version'"
fi
for expected in "DisplayName=Tessivane $(value DisplayVersion)" "Publisher=The Tessivane developers" \
  "InstallLocation=$install_win" "DisplayIcon=$install_win\\tessivane.exe,0" \
  "UninstallString=\"$install_win\\uninstall.exe\"" "QuietUninstallString=\"$install_win\\uninstall.exe\" /S"; do
  [ "$(value "${expected%%=*}")" = "${expected#*=}" ] || fail "${expected%%=*} is '$(value "${expected%%=*}")', not '${expected#*=}'"
done
[ "$(($(value EstimatedSize)))" -gt 0 ] || fail "no EstimatedSize"

# Started from Program Files, the command line takes the settings of %APPDATA%\Tessivane.
wine_run "$install/tessivane-cli.exe" -q --folder "$work_win\\文章" --output "$work_win\\网站" >/dev/null ||
  fail "the installed tessivane-cli.exe made no site"
pages=$(grep -l from-appdata-template "$work/网站"/*.htm 2>/dev/null | wc -l)
[ "$pages" -ge 6 ] || fail "$pages pages were made with the template of %APPDATA%\\Tessivane, not 6 or more"
# While the window runs, neither a silent install over it nor a silent uninstall touches a file:
# each fails with a non-zero status and says why on stderr. Then the window, closed, saves its
# settings: into %APPDATA%\Tessivane too, which had no 模板2-5.
if [ -n "${DISPLAY:-}" ]; then
  "$WINE64" "$install/tessivane.exe" </dev/null &
  window=$!
  sleep 2
  installed=$(snapshot "$install")
  mkdir -p "$work/uninstaller"
  cp "$install/uninstall.exe" "$work/uninstaller/"
  refused() {
    local what=$1 said status=0
    shift
    said=$(wine_run "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] || fail "$what succeeded while tessivane.exe was running"
    grep -qF 'tessivane.exe' <<<"$said" || fail "$what did not name the running tessivane.exe on stderr: '$said'"
  }
  refused "a silent install" "$setup" /S
  refused "a silent uninstall" cmd /c "$work_win\\uninstaller\\uninstall.exe /S _?=$install_win"
  rm -r "$work/uninstaller"
  [ "$(snapshot "$install")" = "$installed" ] || fail "an install or uninstall changed the installation while tessivane.exe was running"
  wine_run reg query "$uninstall_key" >/dev/null 2>&1 || fail "an uninstall removed the uninstall entry while tessivane.exe was running"
  # A close sent before the window exists is lost: send it until the program ends.
  for _ in $(seq 40); do
    sleep 0.25
    kill -0 "$window" 2>/dev/null || break
    wine_run taskkill /im tessivane.exe >/dev/null 2>&1 || true
  done
  wait "$window" || fail "the installed tessivane.exe ended with status $?"
  for number in 2 3 4 5; do
    [ -f "$settings/模板$number" ] || fail "the installed window saved no 模板$number in %APPDATA%\Tessivane"
  done
else
  echo "check-installer: no DISPLAY, the installed window is not started" >&2
fi
if compgen -G "$install/程序配置.ini" >/dev/null || compgen -G "$install/模板[1-5]" >/dev/null; then
  fail "settings appeared in the install folder"
fi
[ ! -e "$install/portable.txt" ] || fail "the portable zip's marker was installed"

# The uninstaller copies itself elsewhere and returns at once unless told where the installation
# is with _?=; a copy of it, told so, removes the original too and is waited for. cmd passes the
# command line as it is: _?= must not be quoted.
before=$(snapshot "$settings"; snapshot "$work")
echo "a note of the user's" >"$install/notes.txt"
mkdir -p "$work/uninstaller"
cp "$install/uninstall.exe" "$work/uninstaller/"
start=$(now)
wine_run cmd /c "$work_win\\uninstaller\\uninstall.exe /S _?=$install_win" || fail "the silent uninstall ended with status $?"
uninstall_ms=$(elapsed "$start")
rm -r "$work/uninstaller"

left=$(find "$install" -mindepth 1 -printf '%P\n' 2>/dev/null || true)
[ "$left" = notes.txt ] || fail "the install folder holds '$left' after the uninstall, not the user's notes.txt alone"
[ ! -e "$menu" ] || fail "the Start menu folder is still there"
[ ! -e "$desktop_link" ] || fail "the desktop shortcut is still there"
wine_run reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
[ "$(snapshot "$settings"; snapshot "$work")" = "$before" ] || fail "the uninstall changed the settings or the site"
made=$(find "${home_places[@]}" -newer "$work/started" ! -type d 2>/dev/null | head -n 5 || true)
[ -z "$made" ] || fail "the install wrote into the home folder: $made"

if [ "$failures" -gt 0 ]; then
  echo "check-installer: $failures failures; what they left stays in $WINEPREFIX" >&2
  exit 1
fi
rm -rf "$install" "$settings" "$work"
echo "check-installer: silent install ${install_ms} ms, silent uninstall ${uninstall_ms} ms"
