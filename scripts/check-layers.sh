#!/usr/bin/env bash
# Usage: check-layers.sh RULES
# Fails on an include that reaches a folder which the including folder's library does not link: an include from a lower
# layer to a higher one, or between two developers' programs that do not stand on each other. RULES is the build's
# layers.txt (cmake/layers.cmake), one folder a line followed by the folders that it may include.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed folder_named
while read -r folder others; do
  allowed[$folder]=" $others "
  folder_named[${folder##*/}]=$folder
done <"$1"

# owner PATH: sets REPLY to the folder of the rules that holds the path, or to nothing.
owner() {
  REPLY=$1
  while [[ $REPLY == */* ]]; do
    [[ -v allowed[$REPLY] ]] && return
    REPLY=${REPLY%/*}
  done
  REPLY=
}

failed=0
checked=0
while IFS=: read -r file line text; do
  [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
  included=${BASH_REMATCH[2]}
  owner "$file"
  from=$REPLY
  # As the compiler looks: a quoted name beside the including file first, then the name from the top of a folder.
  if [[ ${BASH_REMATCH[1]} == '"' && -e ${file%/*}/$included ]]; then
    owner "$(realpath -m --relative-to=. "${file%/*}/$included")"
    to=$REPLY
  else
    to=${folder_named[${included%%/*}]:-}
  fi
  checked=$((checked + 1))
  [[ -z $to || $to == "$from" || ${allowed[$from]} == *" $to "* ]] && continue
  echo "$file:$line: ${from##*/} includes $included of ${to##*/}, which tindrel_${from##*/} does not link" >&2
  failed=1
done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "${!allowed[@]}")

((failed)) || echo "Layers: $checked includes of ${#allowed[@]} folders, each to a folder that its library links"
exit $failed
