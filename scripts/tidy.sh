#!/usr/bin/env bash
# Usage: tidy.sh [FILE...]     clang-tidy over those source files, or over all of them (some minutes on 8 cores)
#        tidy.sh --since REV   over the source files changed since that commit, and those beside a changed header
# TIDY_JOBS, or else JOBS, sets how many run at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play devtools test tidy

if [[ ${1:-} == --since ]]; then
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$2" -- 'src/*' 'devtools/*' 'tests/*')
  files=()
  for file in "${changed[@]}"; do
    case $file in
      *.cpp) files+=("$file") ;;
      *.h) [[ -f ${file%.h}.cpp ]] && files+=("${file%.h}.cpp") ;;
    esac
  done
  ((${#files[@]})) || { echo "tidy: no source file changed since $2"; exit 0; }
  mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
  echo "tidy: ${#files[@]} files changed since $(git rev-parse --short "$2")"
  set -- "${files[@]}"
fi

# A build tree of its own, because clang cannot read GCC's precompiled headers.
cmake --preset release -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
find "${@:-.}" -path './build*' -prune -o -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${TIDY_JOBS:-${JOBS:-$(nproc)}}" \
    clang-tidy -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option
