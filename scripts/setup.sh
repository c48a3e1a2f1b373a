#!/usr/bin/env bash
# Usage: setup.sh [LIST]
# Installs those of the packages of packages.txt, or of that list, that are missing.
set -euo pipefail
list=${1:-$(dirname "$0")/packages.txt}

missing=()
while read -r package; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done < <(grep -Ev '^(#|$)' "$list")
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
  echo "Not a Debian system: see that the equivalents of $list are installed." >&2
  exit 0
fi

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
