#!/usr/bin/env bash
# Formats every source file in place; with --check, only reports what it would change. JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh format

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src devtools tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r -n 40 -P "${JOBS:-$(nproc)}" clang-format "${mode[@]}"
