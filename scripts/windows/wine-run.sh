#!/usr/bin/env bash
# Runs one Windows program of the build under Wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR):
# wine-run.sh PROGRAM.exe ARG...; exits with the program's status.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
tessivane_wine_init

# GoogleTest lists its tests through stdout in text mode, so each line ends in CR LF; CMake's test
# discovery would keep the CR in every suite name and each test would then select nothing and pass.
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  "$WINE64" "$@" | tr -d '\r'
  exit "${PIPESTATUS[0]}"
fi
exec "$WINE64" "$@"
