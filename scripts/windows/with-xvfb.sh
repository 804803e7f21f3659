#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb of its own, which ends with it. The server picks a
# free display itself (-displayfd), so that other X servers on the machine are never in the way.
# The screen is a small laptop's, 1366 x 768, on which the window must fit at every DPI.
#
# Usage: scripts/windows/with-xvfb.sh CMD ARG...
set -euo pipefail
[ $# -gt 0 ] || { echo "with-xvfb: needs a command" >&2; exit 2; }

ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$ready" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$ready"' EXIT
# The server writes its display number once it takes connections.
for _ in $(seq 100); do
  [ -s "$ready" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$ready" ] || { echo "with-xvfb: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$ready")"
status=0
"$@" || status=$?
exit $status
