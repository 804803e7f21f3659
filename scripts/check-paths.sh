#!/usr/bin/env bash
# Fails on every std::filesystem::path made from narrow text (std::string, std::string_view,
# char*) outside the one conversion, platform::Utf8ToPath: on Windows such a path takes its bytes
# in the ANSI code page, so a Chinese name becomes another name there. A string literal counts
# only when it holds a byte above 127 (ASCII reads the same in every code page). Uses clang-query
# on the compile commands of the build folder given (default build/dev, which must be configured).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
[ -f "$build/compile_commands.json" ] || { echo "check-paths: configure $build first" >&2; exit 2; }
commands=$(./scripts/clang-compile-commands.sh "$build")

matchers=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$matchers" "$errors"' EXIT
cat >"$matchers" <<'QUERY'
set output diag
set bind-root false
let narrow qualType(hasCanonicalType(anyOf(hasDeclaration(classTemplateSpecializationDecl(anyOf(hasName("::std::basic_string"), hasName("::std::basic_string_view")), hasTemplateArgument(0, refersToType(asString("char"))))), pointerType(pointee(asString("const char"))), pointerType(pointee(asString("char"))), arrayType(hasElementType(asString("char"))), arrayType(hasElementType(asString("const char"))))))
let fspath cxxRecordDecl(hasName("::std::filesystem::__cxx11::path"))
let text ignoringParenImpCasts(anyOf(stringLiteral().bind("literal"), expr(hasType(narrow)).bind("string")))
match cxxConstructExpr(hasDeclaration(cxxConstructorDecl(ofClass(fspath))), hasArgument(0, text), unless(isExpansionInSystemHeader()))
match cxxMemberCallExpr(on(hasType(fspath)), callee(cxxMethodDecl(hasAnyName("append", "concat", "assign", "replace_filename", "replace_extension"))), hasArgument(0, text), unless(isExpansionInSystemHeader()))
match cxxOperatorCallExpr(hasAnyOverloadedOperatorName("/=", "+="), hasArgument(0, hasType(fspath)), hasArgument(1, text), unless(isExpansionInSystemHeader()))
QUERY

# The sources the Windows build compiles (not the Qt window's), two at a time.
files=$(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
          grep -E "^$PWD/(src|tests)/" | grep -vE "^$PWD/(src|tests)/app/" | sort -u)
found=$(printf '%s\n' $files | xargs -P 2 -n 8 clang-query -p "$commands" -f "$matchers" \
          --extra-arg=-Wno-unknown-warning-option 2>"$errors" | grep -E ': note: "(literal|string)" binds here' | sort -u || true)
# A file clang cannot parse is a file not checked.
if grep -E ': (fatal )?error: ' "$errors" >&2; then
    echo "check-paths: clang could not parse the files above" >&2
    exit 1
fi

status=0
while IFS= read -r note; do
    [ -n "$note" ] || continue
    location=${note%%: note:*}
    file=${location%%:*}
    rest=${location#*:}
    line=${rest%%:*}
    column=${rest#*:}
    if [[ $note == *'"literal"'* ]]; then
        # A narrow literal (no u8, u, U or L before its quote) with a byte above 127 is a fault.
        text=$(sed -n "${line}p" "$file" | LC_ALL=C cut -b"${column}"-)
        LC_ALL=C grep -qP '^"[^"]*[\x80-\xFF]' <<<"$text" || continue
    fi
    echo "$location: a path made from narrow text; use platform::Utf8ToPath (or a u8/L literal)" >&2
    sed -n "${line}p" "$file" >&2
    status=1
done <<<"$found"
exit $status
