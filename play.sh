#!/usr/bin/env bash
# Installs what the game needs to build and run, builds the game alone and starts it. Arguments go to the game: try
# --help. JOBS sets how many files compile at once.
set -euo pipefail
root=$(dirname "$0")

# Asked alone, these are answered at once, before anything is installed or built, in the game's own words: a test holds
# them to what the game prints.
if [[ $# -eq 1 && $1 == --help ]]; then
  cat <<'END'
Tindrel: send the piglets to the deck, and clear the belt.
Usage: tindrel [OPTIONS]

Options:
  --help                      Shows this
  --version                   Shows the version
  --data DIR                  Where the game is saved; by default among the user's data
  --size WxH                  The window; by default it fits the display
  --dev                       Adds the developers' tools to the game

END
  exit 0
fi
if [[ $# -eq 1 && $1 == --version ]]; then
  sed -n 's/^project(Tindrel VERSION \([^ ]*\) .*/Tindrel \1/p' "$root/CMakeLists.txt"
  exit 0
fi

"$root/scripts/build.sh" play
exec "$root/build/bin/tindrel" "$@"
