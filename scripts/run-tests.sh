#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test three times:
# with warnings as errors (followed by the clang-tidy checks, the check of paths made from narrow
# text and the Debian package's checks), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and cross-built for Windows under Wine, where both builds must also write the same sites. Each
# step says how long it took, and the last line sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."

timings=()
step() {
  local name=$1 start=$SECONDS
  shift
  # CPU seconds tell what a step costs on a busy machine too, where its wall time says little.
  local TIMEFORMAT="run-tests: $name took %0R s (CPU %0U s user, %0S s system)"
  time "$@"
  timings+=("$name $((SECONDS - start))s")
}

step install ./scripts/install-deps.sh
step format ./scripts/check-format.sh

# The dev build without its benchmarks, which no test runs.
step configure cmake --preset ci >/dev/null
step build cmake --build --preset ci
step test ctest --preset ci
step tidy ./scripts/check-tidy.sh build/dev
step paths ./scripts/check-paths.sh build/dev
step package ./scripts/check-package.sh dev

step asan-configure cmake --preset asan >/dev/null
step asan-build cmake --build --preset asan
step asan-test ctest --preset asan

step windows ./scripts/build-windows.sh --compare build/dev/bin/tessivane-cli
echo "run-tests: all passed in $((SECONDS / 60)) min $((SECONDS % 60)) s (${timings[*]})" >&2
