#!/usr/bin/env bash
# How much of a site with kept random links a run rewrites when a few articles come or go: the
# article pages and the index pages it writes (from --changed), beside the articles added or removed.
# Usage: bench/grow.sh BUILD_DIR [N] [K]   (default N 10000 articles, K 10 added or removed)
# The window's first template (five random link pairs), index pages of 50, 固定随机链接 on.
set -euo pipefail
build=${1:?usage: bench/grow.sh BUILD_DIR [N] [K]}
n=${2:-10000}
k=${3:-10}
work=${TESSIVANE_BENCH_DIR:-/tmp/tessivane-bench}/grow
rm -rf "$work"
mkdir -p "$work/config"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
"$build/bench/make_corpus" $((n + k)) "$work/all"
mkdir "$work/corpus"
for ((i = 1; i <= n; i++)); do
    printf -v name 'a%06d.htm' "$i"
    ln "$work/all/$name" "$work/corpus/$name"
done

run() {  # the command line over the corpus into the site, with extra options; the list is changed.txt
    "$build/bin/tessivane-cli" -q --config-dir "$work/config" --template 1 --folder "$work/corpus" \
        --set '目录过滤=*.htm' --set '生成文章系统首页：=真' --set 分页=50 --set 固定随机链接=真 \
        --output "$work/site" --changed "$work/changed.txt" "$@" >/dev/null 2>&1
}

count() {  # what the last run wrote: "articles index removed" (names in changed.txt)
    awk '/^-/ { r++; next } /^index(_[0-9]+)?\.htm$/ { x++; next } { a++ } END { printf "%d %d %d\n", a, x, r }' \
        "$work/changed.txt"
}

report() {  # a line of the table
    local what=$1 new=$2
    read -r articles index removed < <(count)
    printf '%-28s %8d %10d %14d %12d %8.2f%%\n' "$what" "$new" "$index" "$((articles - new))" "$removed" \
        "$(awk -v a="$((articles - new))" -v n="$n" 'BEGIN { print 100 * a / n }')"
}

run
cp -a "$work/site" "$work/site0"
printf '%-28s %8s %10s %14s %12s %9s\n' change new_pages index_pages old_rewritten removed old_share

# K more at the end of the name order.
for ((i = n + 1; i <= n + k; i++)); do
    printf -v name 'a%06d.htm' "$i"
    ln "$work/all/$name" "$work/corpus/$name"
done
run
report "$k added at the end" "$k"
for ((i = n + 1; i <= n + k; i++)); do
    printf -v name 'a%06d.htm' "$i"
    rm "$work/corpus/$name"
done

# K more among the others: aNNNNNNb.htm comes right after aNNNNNN.htm.
rm -rf "$work/site" && cp -a "$work/site0" "$work/site"
for ((i = 1; i <= k; i++)); do
    printf -v at 'a%06d' $((i * n / (k + 1)))
    printf -v name 'a%06d.htm' $((n + i))
    ln "$work/all/$name" "$work/corpus/${at}b.htm"
done
run
report "$k added among the others" "$k"
rm -f "$work"/corpus/a*b.htm

# K fewer, from among the others, with --prune.
rm -rf "$work/site" && cp -a "$work/site0" "$work/site"
for ((i = 1; i <= k; i++)); do
    printf -v name 'a%06d.htm' $((i * n / (k + 1) + 3))
    rm "$work/corpus/$name"
done
run --prune
report "$k removed, --prune" 0
