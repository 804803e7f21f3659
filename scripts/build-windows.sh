#!/usr/bin/env bash
# The Windows programs, cross-built here: installs what is missing, builds the Windows libraries
# once, builds build/windows with warnings as errors, runs the whole test suite under Wine with one
# wineserver on an Xvfb of its own (the window's tests show tessivane.exe there), makes the
# installer and installs and uninstalls it silently under the same wineserver, and packs the
# portable zip. Leaves build/windows/bin/tessivane.exe, build/windows/bin/tessivane-cli.exe,
# build/windows/tessivane-setup.exe and build/windows/tessivane-<version>-win64.zip.
#
# Usage: scripts/build-windows.sh [--compare LINUX_CLI]
#   --compare also runs scripts/windows/compare-builds.sh against that Linux build, under the same
#   wineserver.
set -euo pipefail
cd "$(dirname "$0")/.."

compare=()
if [ "${1:-}" = --compare ]; then
  compare=(./scripts/windows/compare-builds.sh "${2:?--compare needs the Linux command line}")
fi

./scripts/install-windows-deps.sh
./scripts/windows/build-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
# One wineserver for the tests, the installer's check and the comparison: each program under it
# starts in tens of ms. It starts on an Xvfb of its own, where the window's tests show tessivane.exe.
./scripts/windows/with-xvfb.sh ./scripts/windows/wine-env.sh run bash -c '
  set -e
  ctest --preset windows
  cmake --build --preset windows --target installer
  ./scripts/windows/check-installer.sh build/windows/tessivane-setup.exe
  if [ $# -gt 0 ]; then "$@"; fi' tests "${compare[@]}"
cpack --preset windows >/dev/null
echo "build-windows: build/windows/bin/tessivane.exe, tessivane-cli.exe, build/windows/tessivane-setup.exe" \
  "and $(ls build/windows/tessivane-*-win64.zip)"
