#!/usr/bin/env bash
# Compiles every source file with clang against libc++, the standard library of a phone's toolchain, and links
# nothing: the libraries that Debian ships are built for libstdc++. Each file stands alone, without the precompiled
# header. JOBS sets how many compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play devtools test libcxx
cmake --preset libcxx --log-level=WARNING >/dev/null
cd build-libcxx
mapfile -t objects < <(ninja -t targets all | sed -n 's/^\(.*\.cpp\.o\): CXX_COMPILER.*/\1/p')
# The commands as the build would run them, but for their dependency files: they write no object, and a program that
# a test needs would have to be linked before its files compiled.
mapfile -t commands < <(ninja -t commands -s "${objects[@]}" | sed 's/ -MD -MT [^ ]* -MF [^ ]*//')
echo "Compiling ${#commands[@]} files against libc++"
printf '%s\0' "${commands[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c
echo "Every one of the ${#commands[@]} files compiles against libc++"
