#!/usr/bin/env bash
# Peak memory of the command line for one large source of S bytes, against the goal of 3·S + 64 MB.
# Usage: bench/memory.sh BUILD_DIR [MEGABYTES]   (default 1000: sources of about 1 GB, kept in
# $TESSIVANE_BENCH_DIR, default /tmp/tessivane-bench)
set -euo pipefail
build=${1:?usage: bench/memory.sh BUILD_DIR [MEGABYTES]}
megabytes=${2:-1000}
work=${TESSIVANE_BENCH_DIR:-/tmp/tessivane-bench}/memory-$megabytes
bytes=$((megabytes * 1000 * 1000))
mkdir -p "$work/config"

make_source() {  # name, line, encoding
    [ -f "$work/$1" ] && return
    local lines=$((bytes / $(printf '%s\n' "$2" | wc -c)))
    { printf '<title>t</title>\r\n<body>'; { yes "$2" || true; } | head -n "$lines"; printf '</body>'; } |
        iconv -f UTF-8 -t "$3" >"$work/$1"
}
make_source gbk.txt '中文测试文章内容中文测试文章内容中文测试文章内容' GBK
make_source utf8-cjk.txt '中文测试文章内容中文测试文章内容中文测试文章内容' UTF-8
make_source utf8-ascii.txt 'The quick brown fox jumps over the lazy dog, again and again.' UTF-8

printf '%-16s %-9s %-8s %-10s %-10s %s\n' source encoding size_MB peak_MB goal_MB seconds
run() {  # label, encoding number, options..., --, sources...
    local label=$1 encoding=$2
    shift 2
    local -a options=()
    while [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    shift
    rm -rf "$work/site"
    /usr/bin/time -f '%M %e' -o "$work/time" "$build/bin/tessivane-cli" -q --config-dir "$work/config" \
        --set "文件编码=$encoding" "${options[@]}" --output "$work/site" "$@" >/dev/null
    read -r kb seconds <"$work/time"
    local size
    size=$(stat -c %s "$1")
    awk -v l="$label" -v e="$encoding" -v s="$size" -v kb="$kb" -v t="$seconds" 'BEGIN {
        printf "%-16s %-9s %-8.0f %-10.0f %-10.0f %s\n", l, e, s / 1e6, kb / 1024, (3 * s + 64 * 2^20) / 2^20, t }'
    rm -rf "$work/site"
}
run gbk 0 -- "$work/gbk.txt"
run utf8-cjk 1 -- "$work/utf8-cjk.txt"
run utf8-ascii 1 -- "$work/utf8-ascii.txt"
run gbk-empty-marks 0 --left "" --right "" -- "$work/gbk.txt"  # the cut copies the text once more
run gbk-three-times 0 -- "$work/gbk.txt" "$work/gbk.txt" "$work/gbk.txt"
