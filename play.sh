#!/usr/bin/env bash
# Installs what the game needs to build and run, builds the game alone and starts it. Arguments go to the game: try
# --help. JOBS sets how many files compile at once.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" play
exec "$root/build/bin/tindrel" "$@"
