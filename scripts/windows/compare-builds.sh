#!/usr/bin/env bash
# Runs the Linux and the Windows command line (under Wine) on the same sources with the same
# options, and fails unless both write the same pages, under the same names, sitemaps and --titles
# lines, byte for byte, and end with the same statuses; the report and the messages must differ only
# in the folder's spelling and the time taken. Also runs every BMP character (as references for what
# GBK lacks, and as Windows' best fit) and every code page 936 sequence through both programs
# against Microsoft's table (tests/platform/data/cp936).
#
# Usage: scripts/windows/compare-builds.sh [LINUX_CLI [WINDOWS_CLI]]
#   defaults: build/dev/bin/tessivane-cli (built from the dev preset when missing) and
#   build/windows/bin/tessivane-cli.exe. Run it inside scripts/windows/wine-env.sh run, which keeps
#   one wineserver for all the runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
WINE_RUN=$root/scripts/windows/wine-run.sh
linux_cli=${1:-build/dev/bin/tessivane-cli}
windows_cli=${2:-build/windows/bin/tessivane-cli.exe}
if [ ! -x "$linux_cli" ]; then
  cmake --preset dev >/dev/null && cmake --build --preset dev --target tessivane-cli >/dev/null
fi
[ -f "$windows_cli" ] || { echo "compare-builds: no $windows_cli (scripts/build-windows.sh makes it)" >&2; exit 2; }
linux_cli=$(realpath "$linux_cli")
windows_cli=$(realpath "$windows_cli")

work=$root/build/windows/compare
rm -rf "$work"
mkdir -p "$work/corpus" "$work/linux" "$work/windows"
corpus=$work/corpus
table=$root/tests/platform/data/cp936

# The Windows spelling of a path of this machine, as Wine's drive Z: shows it.
windows_path() {
  printf 'Z:%s' "${1//\//\\}"
}

gbk() { iconv -f UTF-8 -t GBK; }
# The first line of a GBK file, as UTF-8 without its line end.
gbk_text() { head -n1 "$1" | iconv -f GBK -t UTF-8 | tr -d '\r'; }
utf16() { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; }

make_corpus() {
  local c=$corpus
  mkdir -p "$c/config" "$c/gbk" "$c/utf8" "$c/utf16" "$c/pages"
  cp examples/settings/* "$c/config/"
  # Template 3 names every neighbour and three random articles; template 4 is the body alone.
  printf '%s\r\n' '<title>#本篇标题#</title>#本篇链接#|#上一篇标题#:#上一篇链接#|#下一篇标题#:#下一篇链接#' \
    '#随机篇标题#:#随机篇链接#|#随机篇标题#:#随机篇链接#|#随机篇标题#:#随机篇链接#' '#导入的文件内容#' |
    gbk >"$c/config/模板3"
  printf '#导入的文件内容#' | gbk >"$c/config/模板4"
  local i
  for i in 1 2 3 4 5 6 7 8 9; do
    printf '第%s篇 春日随笔\r\n正文第%s段，山间小路与旧书店。\r\n' "$i" "$i" | gbk >"$c/gbk/文章$i.txt"
  done
  printf '首页同名\r\n索引页之外的一篇。\r\n' | gbk >"$c/gbk/index.txt"
  printf 'Upper\r\nASCII 名字的一篇\r\n' | gbk >"$c/gbk/Upper.TXT"
  printf '\xb1\xea\xcc\xe2\xff\x80\r\nbytes that are no GBK: \x81\x30 \xfe\r\n' >"$c/gbk/字节.txt"
  printf '\xef\xbb\xbf带BOM的标题\r\n正文 © ¥ À ā a\xcc\x84 😀 ﾠ\r\n' >"$c/utf8/甲.txt"
  printf '无BOM标题\n第二行\n乙\xe4\x41 \xc0\xaf 截断\xe4\xb8' >"$c/utf8/乙.txt"
  printf '<html><head><title>网页 标题_站名</title></head><body>正文 ü\xcc\x81 ✓</body></html>' >"$c/utf8/丙.htm"
  # Names with characters GBK lacks, and with characters a URL reads otherwise.
  printf '版权 © • ™\r\n正文 😀 한국어 ¥ e\xcc\x81 \xef\xb8\x8f\r\n' >"$c/utf8/版权©™.txt"
  printf '第一行\r\n百分之百\r\n' >"$c/utf8/C# 100%.txt"
  printf '<TITLE>大写标题-站名</TITLE>\r\n<body>UTF-16 的正文 😀 ǖ</body>\r\n' | utf16 >"$c/utf16/丁.txt"
  printf '<title>한글 제목</title><body>正文 ©</body>' | utf16 >"$c/utf16/한글😀.txt"
  printf '\r\n\r\n空行之后的标题\r\n正文\r\n' | utf16 >"$c/utf16/戊.txt"
  { printf '\xff\xfe'; printf 'a\x00\x00\xd8b\x00\x3d\xd8\x00\xde'; } >"$c/utf16/己.txt"
  cp examples/articles/pages/* "$c/pages/"
}

# Every BMP character (UTF-16 and, but for the surrogates, UTF-8), each on a line of its own; and
# for each lead byte of code page 936 a page whose title element holds all its 190 sequences (taken
# as it is, where a first-line title would be cut at 200 characters).
make_table_sources() {
  mkdir -p "$corpus/bmp16" "$corpus/bmp8" "$corpus/gbkseq"
  perl -e 'binmode STDOUT; print pack("v*", map { ($_, 10) } 1 .. 65535);' >"$corpus/bmp16/all.txt"
  perl -e 'binmode STDOUT; for my $c (1 .. 65535) { next if $c >= 0xD800 && $c <= 0xDFFF; my $s = chr($c); utf8::encode($s); print $s, "\n"; }' \
    >"$corpus/bmp8/all.txt"
  perl -e 'binmode STDOUT;
           for my $lead (0x81 .. 0xFE) {
             open(my $f, ">", sprintf("%s/L%02X.txt", $ARGV[0], $lead)) or die;
             binmode $f;
             print $f "<title>", (map { chr($lead) . chr($_) } (0x40 .. 0x7E, 0x80 .. 0xFE)), "</title>";
             close $f;
           }' "$corpus/gbkseq"
}

status=0
runs=0
same_pages=0
statuses=""

# run NAME [--titles] OPTIONS... -- FILES...: one run of each program into its own copy of the
# output; the pages, the sitemap and stdout are compared byte for byte, the status exactly. @out
# stands for that output folder, @rooted:PATH for a path given to both programs as it is.
compare_run() {
  local name=$1
  shift
  local lout=$work/linux/$name wout=$work/windows/$name
  local largs=() wargs=() after=false arg
  for arg in "$@"; do
    if [ "$arg" = "--" ]; then
      after=true
      largs+=(--)
      wargs+=(--)
    elif [[ $arg == @rooted:* ]]; then
      # A path rooted at "/": a file of this machine here, of Wine's current drive there.
      largs+=("${arg#@rooted:}")
      wargs+=("${arg#@rooted:}")
    elif [ "$arg" = "@out" ]; then
      largs+=("$lout/site")
      wargs+=("$(windows_path "$wout/site")")
    elif [[ $arg == "$corpus"* ]]; then
      largs+=("$arg")
      wargs+=("$(windows_path "$arg")")
    else
      largs+=("$arg")
      wargs+=("$arg")
    fi
  done
  mkdir -p "$lout" "$wout"
  local lstatus=0 wstatus=0
  "$linux_cli" -q "${largs[@]}" >"$lout/stdout" 2>"$lout/stderr" || lstatus=$?
  "$WINE_RUN" "$windows_cli" -q "${wargs[@]}" >"$wout/stdout" 2>"$wout/stderr" || wstatus=$?
  runs=$((runs + 1))
  statuses="$statuses $name=$lstatus"
  local failed=false
  if [ "$lstatus" != "$wstatus" ]; then
    echo "compare-builds: $name: exit status $lstatus on Linux, $wstatus on Windows" >&2
    failed=true
  fi
  if [ -d "$lout/site" ] || [ -d "$wout/site" ]; then
    if ! diff -r "$lout/site" "$wout/site" >"$work/$name.diff" 2>&1; then
      echo "compare-builds: $name: the sites differ (build/windows/compare/$name.diff)" >&2
      failed=true
    else
      same_pages=$((same_pages + $(find "$lout/site" -type f | wc -l)))
    fi
  fi
  # The report names the folder in the system's spelling and the time it took; nothing else may differ.
  local stream
  for stream in stdout stderr; do
    normalise "$lout/$stream" "$lout" >"$lout/$stream.normal"
    normalise "$wout/$stream" "$wout" >"$wout/$stream.normal"
    if ! cmp -s "$lout/$stream.normal" "$wout/$stream.normal"; then
      echo "compare-builds: $name: $stream differs" >&2
      diff "$lout/$stream.normal" "$wout/$stream.normal" | head -5 >&2 || true
      failed=true
    fi
  done
  $failed && status=1
  return 0
}

# The stream with the output folder and the corpus as FOLDER and CORPUS, in either system's
# spelling, and the time a run took as TIME.
normalise() {
  local file=$1 out=$2
  local wout wcorpus
  wout=$(windows_path "$out" | sed 's/\\/\\\\/g')
  wcorpus=$(windows_path "$corpus" | sed 's/\\/\\\\/g')
  sed -e "s#$wout#OUT#g" -e "s#$out#OUT#g" -e "s#$wcorpus#CORPUS#g" -e "s#$corpus#CORPUS#g" \
      -e 's#耗时 [0-9.]* [^ ]* #耗时 TIME #' "$file" | sed -e '/OUT\|CORPUS/s#\\#/#g'
}

# Every character of the table through the UTF-16 and the UTF-8 reader, as pages of template 4,
# with references (a character its bytes where the table takes it there and back as itself, else
# its reference, a lone surrogate U+FFFD's) and without (the table's bytes, "3f" without a row).
check_bmp_pages() {
  # A line feed after each character; the UTF-8 reader has no surrogates.
  local which references
  for which in 16 8; do
    for references in 真 假; do
      perl -e '
        my ($which, $references) = (shift, shift eq "真"); my (%row, %back);
        open(my $t, "<", shift) or die;
        while (<$t>) { next if /^#/; chomp; my ($u, $b) = split /\t/; $row{hex $u} = $b }
        open(my $m, "<", shift) or die;
        while (<$m>) { next if /^#/; chomp; my ($b, $u) = split /\t/; $back{$b} = hex $u }
        for my $c (1 .. 65535) {
          my $surrogate = $c >= 0xD800 && $c <= 0xDFFF;
          next if $which == 8 && $surrogate;
          if (!$references) {
            print exists $row{$c} ? $row{$c} : "3f";
          } elsif (exists $row{$c} && exists $back{$row{$c}} && $back{$row{$c}} == $c) {
            print $row{$c};
          } else {
            print unpack("H*", sprintf("&#%d;", $surrogate ? 0xFFFD : $c));
          }
          print "0a";
        }' \
          "$which" "$references" "$table/wctable.tsv" "$table/mbtable.tsv" >"$work/bmp$which-$references-expected.hex"
    done
  done
  local side page encoding name
  for which in 16:2 8:1; do
    IFS=: read -r page encoding <<<"$which"
    for references in 真 假; do
      name=bmp$page-$([ "$references" = 真 ] && echo references || echo bestfit)
      compare_run "$name" --config-dir "$corpus/config" --template 4 --set 截取中间内容=假 --set 标题来源=0 \
        --set 生成文章系统首页：=假 --set 生成文件的扩展名：=假 --set 文件编码="$encoding" \
        --set 非GBK字符转为实体="$references" --output @out -- "$corpus/bmp$page/all.txt"
      for side in linux windows; do
        if [ "$(od -An -v -tx1 "$work/$side/$name/site/all.txt" | tr -d ' \n')" != "$(cat "$work/bmp$page-$references-expected.hex")" ]; then
          echo "compare-builds: $side: the UTF-$page page of every BMP character ($name) differs from the table" >&2
          status=1
        fi
      done
    done
  done
  echo "compare-builds: every BMP character through the UTF-16 reader (65,535) and the UTF-8 reader (63,487), with references and without, checked on both builds" >&2
}

# Every two-byte GBK sequence of the table, 190 to a title, through --titles (GBK to UTF-8).
check_gbk_titles() {
  perl -e '
    my %line;
    open(my $t, "<", shift) or die;
    while (<$t>) {
      next if /^#/; chomp; my ($bytes, $u) = split /\t/;
      next unless length($bytes) == 4;
      my $s = chr(hex $u); utf8::encode($s);
      $line{uc substr($bytes, 0, 2)} .= unpack("H*", $s);
    }
    printf "L%02X.txt\t%s\n", $_, $line{sprintf "%02X", $_} for 0x81 .. 0xFE;' "$table/mbtable.tsv" \
    >"$work/gbk-expected.txt"
  local files=() lead side
  for lead in $(seq 129 254); do
    files+=("$corpus/gbkseq/$(printf 'L%02X.txt' "$lead")")
  done
  compare_run gbkseq --titles --config-dir "$corpus/config" --set 标题来源=1 --set 生成文件的扩展名：=假 \
    -- "${files[@]}"
  for side in linux windows; do
    if ! perl -ne 'chomp; my ($name, $title) = split /\t/, $_, 2; print "$name\t", unpack("H*", $title), "\n"' \
          "$work/$side/gbkseq/stdout" | cmp -s - "$work/gbk-expected.txt"; then
      echo "compare-builds: $side: the titles of the GBK sequences differ from the table" >&2
      status=1
    fi
  done
  echo "compare-builds: every two-byte GBK sequence of the table (23,940) through --titles, checked on both builds" >&2
}

make_corpus
make_table_sources
config=(--config-dir "$corpus/config")
# A source linked to a file of its output folder.
make_linked_source() {
  mkdir -p "$corpus/linked/src" "$corpus/linked/site"
  printf '链接进网站的文章\r\n正文\r\n' | gbk >"$corpus/linked/site/文章.txt"
  ln -sfn ../site/文章.txt "$corpus/linked/src/文章.txt"
}

gbk_files=()
for f in "$corpus"/gbk/*; do gbk_files+=("$f"); done

compare_run examples-text --config-dir "$root/examples/settings" --folder "$root/examples/articles/text" \
  --seed 7 --output @out
compare_run examples-pages --config-dir "$root/examples/settings" --folder "$root/examples/articles/pages" \
  --seed 7 --set 目录过滤=*.htm --set 标题来源=1 --set 替换标题=真 --output @out
compare_run gbk-index-random "${config[@]}" --template 3 --seed 42 --set 分页=3 --set 截取中间内容=假 \
  --sitemap https://example.com/site/ --output @out -- "${gbk_files[@]}"
compare_run gbk-titles "${config[@]}" --titles --seed 42 -- "${gbk_files[@]}"
compare_run gbk-folder "${config[@]}" --template 3 --seed 18446744073709551615 --set 截取中间内容=假 \
  --folder "$corpus/gbk" --output @out
compare_run utf8 "${config[@]}" --template 3 --seed 3 --set 文件编码=1 --set 标题来源=1 --set 截取中间内容=假 \
  --set 目录过滤=* --set 替换标题=真 --sitemap http://example.com --folder "$corpus/utf8" --output @out
compare_run utf8-titles "${config[@]}" --titles --set 文件编码=1 --set 标题来源=2 --set 目录过滤=* \
  --folder "$corpus/utf8"
compare_run utf8-bestfit "${config[@]}" --template 3 --seed 3 --set 文件编码=1 --set 标题来源=0 \
  --set 截取中间内容=假 --set 目录过滤=* --set 非GBK字符转为实体=假 --set 生成文件的扩展名：=真 \
  --set 生成文章系统首页：=真 --sitemap http://example.com --folder "$corpus/utf8" --output @out
compare_run utf16 "${config[@]}" --template 3 --seed 5 --set 文件编码=2 --set 标题来源=1 --set 截取中间内容=假 \
  --set 替换标题=真 --set 使用正则=真 --set '匹配式=(.+)[_-].*' --set '替换式=[$1]' \
  --folder "$corpus/utf16" --output @out
compare_run utf16-titles "${config[@]}" --titles --set 文件编码=2 --set 标题来源=2 --folder "$corpus/utf16"
compare_run pages "${config[@]}" --template 2 --seed 9 --set 目录过滤=*.htm --set 标题来源=1 \
  --sitemap https://example.com/p/ --folder "$corpus/pages" --output @out
# Statuses: a missing source (1), bad usage (2), an output folder that holds the sources (2).
compare_run missing-source "${config[@]}" --seed 1 --output @out -- "$corpus/gbk/文章1.txt" "$corpus/gbk/没有这篇.txt"
compare_run bad-seed "${config[@]}" --seed -1 -- "$corpus/gbk/文章1.txt"
compare_run bad-pattern "${config[@]}" --set 替换标题=真 --set 使用正则=真 --set '匹配式=(' -- "$corpus/gbk/文章1.txt"
compare_run output-holds-sources "${config[@]}" --output "$corpus/gbk" -- "$corpus/gbk/文章1.txt"
# A source that is a symbolic link to a file of the output folder: Linux sees the link, Wine shows it
# as a plain file; both builds must refuse the folder by the file's identity, and the file stays.
make_linked_source
compare_run output-holds-a-linked-source "${config[@]}" --output "$corpus/linked/site" -- "$corpus/linked/src/文章.txt"
if [ "$(gbk_text "$corpus/linked/site/文章.txt")" != "链接进网站的文章" ]; then
  echo "compare-builds: the file a source links to was replaced" >&2
  status=1
fi
# Rooted paths are sources on both systems, never options ("/titles" is no --titles).
compare_run rooted-paths "${config[@]}" --seed 2 --output @out "@rooted:$corpus/gbk/文章1.txt" \
  "@rooted:$corpus/gbk/文章2.txt"
# The folder forms Windows reads, against the Linux build's site of the same folder: a share as Wine
# gives one (\\tessivane-compare\share leads to $work/share through the prefix's dosdevices/unc), the
# same in the "\\?\UNC\" form, and "\\?\" and "\\.\" paths of drive Z:. Each run must write the same
# site through the form given and name its output folder in that form.
check_path_forms() {
  local share=$work/share unc=${WINEPREFIX:?run inside scripts/windows/wine-env.sh run}/dosdevices/unc/tessivane-compare
  mkdir -p "$share/src" "$unc"
  cp "$corpus"/gbk/* "$share/src/"
  cp -r "$corpus/config" "$share/config"
  ln -sfn "$share" "$unc/share"
  local options=(-q --template 3 --seed 11 --set 分页=4 --set 截取中间内容=假)
  "$linux_cli" "${options[@]}" --config-dir "$share/config" --folder "$share/src" --output "$share/linux" \
    >"$work/forms-linux.out" 2>&1 || { echo "compare-builds: forms: the Linux run failed" >&2; status=1; }
  local form root name
  for form in 'unc:\\tessivane-compare\share' 'long-unc:\\?\UNC\tessivane-compare\share' \
    "long:\\\\?\\$(windows_path "$share")" "device:\\\\.\\$(windows_path "$share")"; do
    name=${form%%:*}
    root=${form#*:}
    if ! "$WINE_RUN" "$windows_cli" "${options[@]}" --config-dir "$root\config" \
      --folder "$root\src" --output "$root\\$name" >"$work/forms-$name.out" 2>&1; then
      echo "compare-builds: forms: the Windows run through $root failed (build/windows/compare/forms-$name.out)" >&2
      status=1
    elif ! diff -r "$share/linux" "$share/$name" >"$work/forms-$name.diff" 2>&1; then
      echo "compare-builds: forms: the site written through $root differs (build/windows/compare/forms-$name.diff)" >&2
      status=1
    elif ! grep -qF "已保存在这个目录：$root\\$name\\" "$work/forms-$name.out"; then
      echo "compare-builds: forms: the report does not name $root\\$name" >&2
      status=1
    fi
  done
  rm -rf "$unc"
  echo 'compare-builds: a folder through a share, a \\?\UNC\ path, a \\?\ path and a \\.\ path, each written as Linux writes it' >&2
}

check_bmp_pages
check_gbk_titles
check_path_forms

echo "compare-builds: $runs runs compared, $same_pages files of their sites alike byte for byte; statuses:$statuses" >&2
if [ $status -ne 0 ]; then
  echo "compare-builds: the builds differ" >&2
fi
exit $status
