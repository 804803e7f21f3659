#!/usr/bin/env bash
# Runs one Windows program of the build under Wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR):
# wine-run.sh PROGRAM.exe ARG...; exits with the program's status.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
tessivane_wine_init
exec "$WINE64" "$@"
