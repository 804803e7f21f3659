#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test three times:
# with warnings as errors (followed by the clang-tidy checks, the check of paths made from narrow
# text and the Debian package's checks), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and cross-built for Windows under Wine, where both builds must also write the same sites.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/check-format.sh

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
./scripts/check-tidy.sh build/dev
./scripts/check-paths.sh build/dev
./scripts/check-package.sh dev

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

./scripts/build-windows.sh --compare build/dev/bin/tessivane-cli
