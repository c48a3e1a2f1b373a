#!/usr/bin/env bash
# Usage: tidy.sh [FILE...]
# Runs clang-tidy over those source files, or over all of them, which takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# A build tree of its own, because clang cannot read GCC's precompiled headers.
cmake --preset release -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
find "${@:-.}" -path './build*' -prune -o -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option
