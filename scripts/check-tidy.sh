#!/usr/bin/env bash
# Runs .clang-tidy's checks over every source file of src/ as errors, on the compile commands of
# the build folder given (default build/dev, which must be configured).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
commands=$(./scripts/clang-compile-commands.sh "$build")
# The compile commands are GCC's; clang does not know every GCC warning option.
run-clang-tidy -quiet -p "$commands" -extra-arg=-Wno-unknown-warning-option "$PWD/src/" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clang-tidy.log" | sort -u >&2
    echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}
