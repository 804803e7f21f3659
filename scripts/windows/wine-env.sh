#!/usr/bin/env bash
# The Wine that runs the Windows build's programs: a prefix inside the build tree, made once with
# the Chinese font replacements, and one wineserver kept alive for a whole test run.
#
# Usage: scripts/windows/wine-env.sh init           make the prefix when it is missing
#        scripts/windows/wine-env.sh run CMD ARG... run CMD with one wineserver alive throughout
#        scripts/windows/wine-env.sh stop           end a server that a killed run left behind
# Sourced (as wine-run.sh does), it sets WINEPREFIX and friends and defines the functions below.
# TESSIVANE_WINEPREFIX chooses another prefix (default build/windows/wine).
set -euo pipefail

tessivane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${TESSIVANE_WINEPREFIX:-$tessivane_root/build/windows/wine}
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their install would ask through a dialog. No menu
# builder: the installer's shortcuts would otherwise become menu entries of this machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Debian's wine64 alone puts nothing on PATH; the wine package adds the usual names.
WINE64=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

# Made once; every Windows program of the build starts through this prefix.
tessivane_wine_init() {
  [ -e "$WINEPREFIX/.tessivane-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  # ctest -j starts programs side by side: only one of them makes the prefix.
  exec {lock}>"$WINEPREFIX.lock"
  flock "$lock"
  if [ ! -e "$WINEPREFIX/.tessivane-ready" ]; then
    echo "wine-env: making the Wine prefix $WINEPREFIX" >&2
    "$WINE64" wineboot --init </dev/null >/dev/null 2>&1
    # Windows names SimSun and 宋体; Wine has neither, and without a stand-in CJK text shows as boxes.
    # regedit reads a UTF-16 file the same whatever the locale, an ANSI one would not keep 宋体.
    local reg="$WINEPREFIX/font-replacements.reg"
    {
      printf '\xff\xfe'
      printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"SimSun"="AR PL UMing CN"' '"宋体"="AR PL UMing CN"' | iconv -f UTF-8 -t UTF-16LE
    } >"$reg"
    "$WINE64" regedit /S "$reg" </dev/null >/dev/null 2>&1
    # The registry reaches its files only when the server ends.
    "$WINESERVER" -w
    touch "$WINEPREFIX/.tessivane-ready"
  fi
  flock -u "$lock"
  exec {lock}>&-
}

tessivane_wine_server_start() {
  # -p: the server stays when its last program ends, so each start costs tens of milliseconds.
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  # Wine's services (services.exe, rpcss, plugplay...) live as long as the server and keep the
  # output of the program that started them open: started by a test, they would make ctest wait
  # for that test's output forever. Start them here, holding nothing.
  "$WINE64" cmd /c exit 0 </dev/null >/dev/null 2>&1
}

tessivane_wine_server_stop() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  command=${1:-}
  shift || true
  case "$command" in
    init) tessivane_wine_init ;;
    stop) tessivane_wine_server_stop ;;
    run)
      [ $# -gt 0 ] || { echo "wine-env: run needs a command" >&2; exit 2; }
      tessivane_wine_init
      tessivane_wine_server_start
      trap tessivane_wine_server_stop EXIT
      trap 'exit 130' INT TERM
      status=0
      "$@" || status=$?
      exit $status
      ;;
    *)
      sed -n '4,9s/^# \{0,1\}//p' "$0" >&2
      exit 2
      ;;
  esac
fi
