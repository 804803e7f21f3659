#!/usr/bin/env bash
# Makes the Debian package from a built preset (default dev) and checks what a user gets: its
# files, its Depends, lintian, the desktop entry, the AppStream metadata, the manual pages, the
# icons, the bash completion and both programs' --version.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
build=build/$preset

fail() {
    echo "check-package: $*" >&2
    exit 1
}

rm -f "$build"/tessivane_*.deb
cpack --preset "$preset" >"$build/cpack.log" 2>&1 || {
    cat "$build/cpack.log" >&2
    fail "cpack failed"
}
debs=("$build"/tessivane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $build, found: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "Checking $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# Exactly these files, nothing left out and nothing stray.
sizes=(16 22 24 32 48 64 128 256)
expected=(
    usr/bin/tessivane
    usr/bin/tessivane-cli
    usr/share/applications/tessivane.desktop
    usr/share/bash-completion/completions/tessivane-cli
    usr/share/doc/tessivane/changelog.Debian.gz
    usr/share/doc/tessivane/copyright
    usr/share/icons/hicolor/scalable/apps/tessivane.svg
    usr/share/lintian/overrides/tessivane
    usr/share/man/man1/tessivane-cli.1.gz
    usr/share/man/man1/tessivane.1.gz
    usr/share/metainfo/com.example.tessivane.metainfo.xml
)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tessivane.png")
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual") >&2 || fail "the package's files differ (< missing, > stray)"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-arphic-uming libqt6widgets6 libicu72 libpcre2-16-0 libc6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

lintian --fail-on error,warning "$deb" || fail "lintian found problems"

desktop-file-validate "$root/usr/share/applications/tessivane.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/com.example.tessivane.metainfo.xml" ||
    fail "AppStream metadata"
appstreamcli validate-tree --no-net --pedantic "$root" || fail "AppStream metadata with the desktop entry"

for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | groff -man -ww -Tutf8 -z 2>&1)
    warnings+=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z - 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

for size in "${sizes[@]}"; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/tessivane.png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is not a $size x $size PNG"
done

# Tab completion as bash runs it, in a folder holding a file and two folders.
completions=$(
    cd "$root" && mkdir "a folder" b && touch c.txt
    bash -c '
        source usr/share/bash-completion/completions/tessivane-cli
        compopt() { :; }
        complete_words() {
            COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
            _tessivane_cli
            printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" "|"
            echo
        }
        complete_words tessivane-cli --fo
        complete_words tessivane-cli --output ""
        complete_words tessivane-cli --config-dir = ""
        complete_words tessivane-cli --set ""
        complete_words tessivane-cli --set 截取
        complete_words tessivane-cli --seed ""
        complete_words tessivane-cli -- --q'
)
expected_completions='--folder|
a folder|b|usr|
a folder|b|usr|
使用正则=|分页=|匹配式=|去掉首行=|固定随机链接=|截取中间内容=|截取为空时返回原内容=|扩展名=|文件编码=|替换式=|替换标题=|标题来源=|模板序号=|生成文件的扩展名：=|生成文章系统首页：=|目录过滤=|非GBK字符转为实体=|
截取中间内容=|截取为空时返回原内容=|
|
|'
diff <(echo "$expected_completions") <(echo "$completions") >&2 || fail "bash completion"

upstream=${version%-*}
[ "$("$root/usr/bin/tessivane-cli" --version)" = "tessivane-cli $upstream" ] || fail "tessivane-cli --version"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tessivane" --version)" = "tessivane $upstream" ] ||
    fail "tessivane --version"

echo "$deb: $(echo "$actual" | wc -l) files, Depends: $depends"
