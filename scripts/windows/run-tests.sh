#!/usr/bin/env bash
# Installs what is missing, builds the Windows libraries and the windows preset, and runs its tests
# under Wine with one wineserver for the whole run.
set -euo pipefail
cd "$(dirname "$0")/../.."

./scripts/install-windows-deps.sh
./scripts/windows/build-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
./scripts/windows/wine-env.sh run ctest --preset windows
