#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test three times:
# with warnings as errors (followed by the clang-tidy checks, the check of paths made from narrow
# text and the Debian package's checks), under AddressSanitizer and UndefinedBehaviorSanitizer,
# and cross-built for Windows under Wine, where both builds must also write the same sites.
#
# The Windows build runs beside the Linux ones, its output kept in build/windows-lane.log and shown
# when it ends: much of it waits on Wine and the installer, while the Linux builds keep the cores
# busy. Each step says how long it took, and the last line sums them up.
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
step install-windows ./scripts/install-windows-deps.sh
step format ./scripts/check-format.sh

mkdir -p build
windows_log=build/windows-lane.log
windows_lane() {
  local TIMEFORMAT="run-tests: windows took %0R s (CPU %0U s user, %0S s system)"
  time ./scripts/build-windows.sh
}
windows_lane >"$windows_log" 2>&1 &
windows=$!
trap 'kill "$windows" 2>/dev/null || true' EXIT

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

windows_status=0
wait "$windows" || windows_status=$?
trap - EXIT
cat "$windows_log"
[ "$windows_status" -eq 0 ] || { echo "run-tests: the Windows build failed (above)" >&2; exit "$windows_status"; }
step compare ./scripts/windows/wine-env.sh run ./scripts/windows/compare-builds.sh build/dev/bin/tessivane-cli
echo "run-tests: all passed in $((SECONDS / 60)) min $((SECONDS % 60)) s (${timings[*]})" >&2
