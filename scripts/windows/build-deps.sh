#!/usr/bin/env bash
# Builds the Windows build's third-party libraries into a prefix outside the build tree, reused by
# every clone and clean build of this user: PCRE2 (16-bit, static, JIT) from Debian's source
# package, GoogleTest and GoogleMock from /usr/src/googletest (C++20, static) and CLI11's headers;
# each is built again only when its inputs change. The folder is $TESSIVANE_WINDOWS_DEPS_DIR, else
# ${XDG_CACHE_HOME:-~/.cache}/tessivane/windows-deps (cmake/toolchains/mingw-w64-x86_64.cmake
# looks there too).
#
# Usage: scripts/windows/build-deps.sh [--check]   --check also runs PCRE2's own tests under Wine.
# Needs the packages of scripts/install-windows-deps.sh; needs no root.
set -euo pipefail
cd "$(dirname "$0")/../.."

check=false
[ "${1:-}" = --check ] && check=true

root=$PWD
deps=${TESSIVANE_WINDOWS_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tessivane/windows-deps}
prefix=$deps/prefix
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
pcre2_version=10.42-1
jobs=${TESSIVANE_JOBS:-2}
mkdir -p "$deps/stamps" "$prefix/share/licenses"
# Clones built side by side share the folder: one builds, the others wait and find it done.
exec {lock}>"$deps/lock"
flock "$lock"

package_version() {
  dpkg-query -W -f='${Version}' "$1"
}

# up_to_date NAME INPUTS...: true when NAME was installed from exactly these inputs. Otherwise it
# takes NAME's files out of the prefix, so that a new version leaves none of the old one behind.
up_to_date() {
  local name=$1 stamp=$deps/stamps/$1
  shift
  local inputs
  inputs=$(printf '%s\n' "$@" | sha256sum | cut -d' ' -f1)
  if [ -f "$stamp" ] && [ "$(head -n1 "$stamp")" = "$inputs" ]; then
    echo "build-deps: $name is up to date" >&2
    return 0
  fi
  if [ -f "$stamp" ]; then
    # Only files of this prefix: a deps folder copied from another tree lists that tree's files.
    tail -n +2 "$stamp" | while IFS= read -r file; do
      case $file in "$prefix"/*) rm -f "$file" ;; esac
    done
  fi
  rm -f "$stamp"
  echo "$inputs" >"$deps/stamps/$name.inputs"
  return 1
}

# finish NAME FILES...: records that NAME is installed, with the files it put into the prefix.
finish() {
  local name=$1
  shift
  { cat "$deps/stamps/$name.inputs"; printf '%s\n' "$@"; } >"$deps/stamps/$name"
  rm -f "$deps/stamps/$name.inputs"
}

# What every build of a library here depends on besides its own sources.
common_inputs=("$(cat "$toolchain")" "$(package_version g++-mingw-w64-x86-64-posix)" "$(cmake --version | head -n1)")

# fetch_pcre2 FOLDER: Debian's PCRE2 source package, unpacked into FOLDER, fetched through a source list of this script's own, made from the
# archive the machine installs from: the machine's apt configuration stays as it is.
fetch_pcre2() {
  local apt=$deps/apt codename uri
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  uri=$(apt-get indextargets --format '$(ORIGIN) $(CODENAME) $(REPO_URI)' 'Created-By: Packages' |
    awk -v codename="$codename" '$1 == "Debian" && $2 == codename { print $3; exit }')
  [ -n "$uri" ] || { echo "build-deps: no Debian $codename archive among the apt sources" >&2; exit 1; }
  local download=$deps/src/download
  mkdir -p "$apt/lists/partial" "$apt/cache" "$download"
  # As root, apt downloads as its own user _apt, which must be able to write there.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown _apt "$apt/lists/partial" "$download"
  fi
  echo "deb-src $uri $codename main" >"$apt/sources.list"
  local private=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get -qq "${private[@]}" update >&2
  # apt checks each file against the signed Sources index, as apt-get source does before it runs
  # dpkg-source --no-check; dpkg-source applies Debian's patches.
  (cd "$download" && apt-get -qq "${private[@]}" source --download-only "pcre2=$pcre2_version" >&2)
  rm -rf "$1"
  dpkg-source --no-check -x "$download/pcre2_$pcre2_version.dsc" "$1" >&2
}

build_pcre2() {
  up_to_date pcre2 "$(declare -f build_pcre2 fetch_pcre2)" "$pcre2_version" "${common_inputs[@]}" && return 0
  local src=$deps/src/pcre2-${pcre2_version%-*} build=$deps/build/pcre2
  [ -f "$src/CMakeLists.txt" ] || fetch_pcre2 "$src"
  rm -rf "$build"
  # 16-bit only: the pattern layer matches UTF-16 text. pcre2grep needs the 8-bit library.
  cmake -S "$src" -B "$build" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
    -DPCRE2_BUILD_PCRE2_8=OFF -DPCRE2_BUILD_PCRE2_16=ON -DPCRE2_BUILD_PCRE2_32=OFF \
    -DPCRE2_SUPPORT_JIT=ON -DPCRE2_SUPPORT_UNICODE=ON -DPCRE2_BUILD_PCRE2GREP=OFF \
    -DPCRE2_BUILD_TESTS=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  install -D -m 644 "$src/LICENCE" "$prefix/share/licenses/pcre2/LICENCE"
  mapfile -t files <"$build/install_manifest.txt"
  finish pcre2 "${files[@]}" "$prefix/share/licenses/pcre2/LICENCE"
}

build_googletest() {
  local version
  version=$(package_version googletest)
  up_to_date googletest "$(declare -f build_googletest)" "$version" "${common_inputs[@]}" && return 0
  local build=$deps/build/googletest
  rm -rf "$build"
  # C++20 like the tests: built as C++14, printing a std::u8string fails to link.
  cmake -S /usr/src/googletest -B "$build" -G Ninja --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CXX_STANDARD=20 -DCMAKE_CXX_STANDARD_REQUIRED=ON \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  # The source package has no LICENSE file; Debian's copyright file holds the licence's text.
  install -D -m 644 /usr/share/doc/googletest/copyright "$prefix/share/licenses/googletest/copyright"
  mapfile -t files <"$build/install_manifest.txt"
  finish googletest "${files[@]}" "$prefix/share/licenses/googletest/copyright"
}

# Header-only: Debian's headers and CMake package file serve as they are, but from inside the prefix,
# so that the Windows build never searches the machine's own /usr/include.
copy_cli11() {
  local version
  version=$(package_version libcli11-dev)
  up_to_date cli11 "$(declare -f copy_cli11)" "$version" && return 0
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/CLI "$prefix/include/"
  cp -r /usr/share/cmake/CLI11 "$prefix/share/cmake/"
  install -D -m 644 /usr/share/doc/libcli11-dev/copyright "$prefix/share/licenses/cli11/copyright"
  mapfile -t files < <(find "$prefix/include/CLI" "$prefix/share/cmake/CLI11" -type f)
  finish cli11 "${files[@]}" "$prefix/share/licenses/cli11/copyright"
}

build_pcre2
if $check; then
  # PCRE2's CMake tests name no target, so ctest would not start them through Wine, and RunTest.bat
  # compares output without the CR that text mode adds: run the JIT's own test instead.
  "$root/scripts/windows/wine-run.sh" "$deps/build/pcre2/pcre2test.exe" -C
  "$root/scripts/windows/wine-run.sh" "$deps/build/pcre2/pcre2_jit_test.exe"
fi
build_googletest
copy_cli11
echo "build-deps: the Windows libraries are in $prefix" >&2
