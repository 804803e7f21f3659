#!/usr/bin/env bash
# Writes BUILD/clang/compile_commands.json: the build's compile commands without GCC's precompiled
# headers, which clang cannot read, so that clang-tidy and clang-query parse every file from its
# own includes. Prints the folder.
#
# Usage: scripts/clang-compile-commands.sh BUILD
set -euo pipefail
build=${1:?usage: scripts/clang-compile-commands.sh BUILD}
[ -f "$build/compile_commands.json" ] || { echo "clang-compile-commands: configure $build first" >&2; exit 2; }
mkdir -p "$build/clang"
sed -E 's# -Winvalid-pch##g; s# -include [^ "]*/cmake_pch\.hxx##g' "$build/compile_commands.json" \
  >"$build/clang/compile_commands.json"
echo "$build/clang"
