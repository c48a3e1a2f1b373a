#!/usr/bin/env bash
# Usage: setup.sh LIST...     e.g. setup.sh play devtools test
# Installs those packages of scripts/packages/LIST.txt that are missing, as root or through sudo; without either, it
# prints the command for root to run. It never removes one: when a package of the machine is in the way, it says which
# and stops, having changed nothing.
set -euo pipefail
lists=$(dirname "$0")/packages
if ((!$#)); then
  echo "Usage: $0 LIST..., of $(cd "$lists" && ls -- *.txt | sed 's/\.txt$//' | xargs)" >&2
  exit 2
fi

missing=()
for list in "$@"; do
  [[ -f $lists/$list.txt ]] || { echo "No package list $lists/$list.txt" >&2; exit 2; }
  while read -r package; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done < <(grep -Ev '^(#|$)' "$lists/$list.txt")
done
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
  echo "Not a Debian system: see that the equivalents of $* in $lists are installed." >&2
  exit 0
fi

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<END
Installing the packages that this needs takes root, or sudo, which this system does not have. As root, run
    apt-get update && apt-get install --no-install-recommends ${missing[*]}
then run this again.
END
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update

# removals PACKAGE...: what apt would remove to install them, asked without changing anything.
removals() {
  local plan
  plan=$(LC_ALL=C apt-get --simulate install --no-install-recommends "$@" 2>&1) || { echo "$plan" >&2; return 1; }
  sed -n 's/^Remv \([^ ]*\) .*/\1/p' <<<"$plan"
}

plan=$(removals "${missing[@]}") || { echo "apt cannot install ${missing[*]}; nothing was changed." >&2; exit 1; }
mapfile -t in_the_way < <(grep . <<<"$plan" || true)
if ((${#in_the_way[@]})); then
  echo "Nothing was installed: apt would remove ${in_the_way[*]}, and this script removes no package." >&2
  for package in "${missing[@]}"; do
    removed=$(removals "$package" | xargs) || continue
    [[ -z $removed ]] || echo "  $package cannot be installed beside $removed" >&2
  done
  cat >&2 <<END
If nothing of yours needs them, remove them by hand, then run this again:
    ${as_root[*]}${as_root[*]:+ }apt-get remove ${in_the_way[*]}
apt lists what else would go with them before it asks. Or build on a machine, container or chroot of its own.
END
  exit 1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --no-install-recommends --no-remove -y "${missing[@]}"
