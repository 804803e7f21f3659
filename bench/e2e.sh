#!/usr/bin/env bash
# End-to-end benchmark: the command line beside an I/O floor program on the same corpus.
# Usage: bench/e2e.sh BUILD_DIR [N...]   (default N: 10000 100000)
# Each side runs REPEAT times (default 5), alternating; the median run counts, the peak memory is
# the largest. Templates: 1 is the window's first template (previous/next links and five random
# link pairs), 2 the window's second (title and body only), 3 a page with title, body and
# previous/next links but no random links. TEMPLATES picks some (default "1 2 3").
# "rerun" is the command line again into the site it wrote, nothing changed (the same seed): every
# page is found unchanged and none is written; it too takes turns with the floor.
# RERUN=0 leaves the reruns out (a build that rewrites every page spends minutes on them at 100,000).
# CLI_OPTIONS adds options to every run of the command line, e.g. CLI_OPTIONS='--set 固定随机链接=真'.
set -euo pipefail
build=${1:?usage: bench/e2e.sh BUILD_DIR [N...]}
shift
[ $# -gt 0 ] || set -- 10000 100000
sizes=("$@")
read -ra cli_options <<<"${CLI_OPTIONS:-}"
work=${TESSIVANE_BENCH_DIR:-/tmp/tessivane-bench}
repeat=${REPEAT:-5}
mkdir -p "$work/config"
# Template 3 in the bench's own settings folder; the window's two designed templates need no file.
printf '%s' '<html><head><title>#本篇标题#</title></head><body><h1>#本篇标题#</h1>#导入的文件内容#<hr><a href="#上一篇链接#">#上一篇标题#</a> | <a href="#下一篇链接#">#下一篇标题#</a></body></html>' |
    iconv -f UTF-8 -t GBK >"$work/config/模板3"

once() {  # prints "microseconds peak_kb" of one run of the command; the last argument is its output
    local output=${*: -1}
    rm -rf "$output"
    again "$@"
}

again() {  # as once, into the output as it is
    sync  # earlier writes must not fall into the run
    # The clock in nanoseconds: time's own wall figure has only ten-millisecond steps.
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(cat "$work/time")"
}

median() {  # of "microseconds peak_kb" lines: the median seconds and the largest peak
    sort -n | awk '{ s[NR] = $1; if ($2 > kb) kb = $2 } END { printf "%.6f %d\n", s[int((NR + 1) / 2)] / 1e6, kb }'
}

printf '%-8s %-9s %-10s %-10s %-7s %-12s %-10s %-9s %-9s\n' N template floor_s cli_s ratio pages_per_s peak_MB \
    rerun_s rerun/cli
for n in "${sizes[@]}"; do
    corpus="$work/corpus-$n"
    [ -d "$corpus" ] || "$build/bench/make_corpus" "$n" "$corpus"
    rm -rf "$work/floor" "$work/site"
    # Both sides start from a warm page cache; find, because 100,000 names overflow one command line.
    find "$corpus" -type f -exec cat {} + >/dev/null
    for template in ${TEMPLATES:-1 2 3}; do
        # The floor and the command line take turns, so that a busy moment of the machine falls on both.
        : >"$work/floor.runs"
        : >"$work/cli.runs"
        : >"$work/rerun.runs"
        cli=("$build/bin/tessivane-cli" -q --config-dir "$work/config" --template "$template" --folder "$corpus"
             --set '目录过滤=*.htm' --set '生成文章系统首页：=真' --set 分页=50 --seed 1 "${cli_options[@]}"
             --output "$work/site")
        for ((i = 0; i < repeat; i++)); do
            once "$build/bench/io_floor" "$corpus" "$work/floor" >>"$work/floor.runs"
            once "${cli[@]}" 2>/dev/null >>"$work/cli.runs"
        done
        for ((i = 0; i < (${RERUN:-1} ? repeat : 0); i++)); do
            once "$build/bench/io_floor" "$corpus" "$work/floor" >>"$work/floor.runs"
            again "${cli[@]}" 2>/dev/null >>"$work/rerun.runs"
        done
        read -r floor_s _ < <(median <"$work/floor.runs")
        read -r cli_s cli_kb < <(median <"$work/cli.runs")
        read -r rerun_s _ < <(median <"$work/rerun.runs")
        awk -v n="$n" -v t="$template" -v f="$floor_s" -v c="$cli_s" -v kb="$cli_kb" -v r="$rerun_s" 'BEGIN {
            printf "%-8d %-9s %-10.3f %-10.3f %-7.2f %-12.0f %-10.1f %-9.3f %-9.2f\n", n, t, f, c, (f > 0 ? c / f : 0),
                (c > 0 ? n / c : 0), kb / 1024, r, (c > 0 ? r / c : 0) }'
    done
    rm -rf "$work/floor" "$work/site"
done
