#!/usr/bin/env bash
# Fails when a picture that a markdown file of the repository shows, as ![..](path) or <img src=path>, is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=0
while IFS= read -r page; do
  while IFS= read -r target; do
    case $target in *://* | data:*) continue ;; esac
    target=${target%%[#?]*}
    if [[ $target == /* ]]; then
      path=.$target
    else
      path=$(dirname "$page")/$target
    fi
    if [[ ! -f $path ]]; then
      echo "$page shows $target, which does not exist" >&2
      missing=1
    fi
  done < <(grep -oE '!\[[^]]*\]\(<?[^)> ]+|<img [^>]*src="?[^"> ]+' "$page" | sed -E 's/^!\[[^]]*\]\(<?//; s/^<img .*src="?//')
done < <(git ls-files '*.md')
exit $missing
