#!/usr/bin/env bash
# Installs the Debian packages the Windows cross build needs (mingw-w64, Wine, NSIS, the sources'
# tools); does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config
  g++-mingw-w64-x86-64-posix
  # The 64-bit Wine alone: the tests' programs are 64-bit, so wine32 and its i386 packages stay out.
  wine64
  nsis
  # The window's pictures and icon drawn from the SVGs; the README's screenshot taken under Wine.
  librsvg2-bin icoutils imagemagick
  xvfb xauth fonts-arphic-uming
  # dpkg-source, which apt-get source runs to unpack PCRE2's source package; apt itself checks
  # the files against the signed Sources index, so no keyring for the .dsc is needed.
  dpkg-dev
  googletest libcli11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# Other builds on the machine may hold dpkg's lock for a while: wait for it instead of failing.
install=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends)
# A fresh machine may have empty package lists: refresh them when a package is not known yet.
if ! "${sudo_cmd[@]}" "${install[@]}" "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${sudo_cmd[@]}" "${install[@]}" "${missing[@]}"
fi
