#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Installs what the preset's build is missing, then builds the targets (all of them by default). JOBS sets how many
# compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
case $preset in
  play) scripts/setup.sh play ;;
  clang) scripts/setup.sh play devtools test clang ;;
  *) scripts/setup.sh play devtools test ;;
esac
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"
