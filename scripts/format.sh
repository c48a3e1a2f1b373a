#!/usr/bin/env bash
# Formats every source file in place; with --check, only reports what it would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src devtools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r -n 40 -P "$(nproc)" clang-format "${mode[@]}"
