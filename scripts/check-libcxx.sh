#!/usr/bin/env bash
# Compiles every source file, and each header on its own (cmake/layers.cmake), with clang against libc++, the standard
# library of a phone's toolchain, and links nothing: the libraries that Debian ships are built for libstdc++. Each file
# stands alone, without the precompiled header. JOBS sets how many compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play devtools test libcxx
# Debian's libc++ 16 would have apt remove the libc++ 14 that its clang depends on, so its headers are unpacked where
# the preset looks for them, and nothing is installed.
headers=build-libcxx/libc++-16
if [[ ! -f $headers/usr/lib/llvm-16/include/c++/v1/__config_site ]]; then
  rm -rf "$headers"
  mkdir -p "$headers"
  (cd "$headers" && apt-get download libc++-16-dev libc++abi-16-dev 2>/dev/null) || {
    echo "Cannot download libc++-16-dev and libc++abi-16-dev: is the package list up to date (apt-get update)?" >&2
    exit 1
  }
  for package in "$headers"/*.deb; do dpkg-deb -x "$package" "$headers"; done
fi
cmake --preset libcxx --log-level=WARNING >/dev/null
cd build-libcxx
mapfile -t objects < <(ninja -t targets all | sed -n 's/^\(.*\.cpp\.o\): CXX_COMPILER.*/\1/p')
# The commands as the build would run them, but for their dependency files: they write no object, and a program that
# a test needs would have to be linked before its files compiled.
mapfile -t commands < <(ninja -t commands -s "${objects[@]}" | sed 's/ -MD -MT [^ ]* -MF [^ ]*//')
echo "Compiling ${#commands[@]} files against libc++"
printf '%s\0' "${commands[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c
echo "Every one of the ${#commands[@]} files compiles against libc++"
