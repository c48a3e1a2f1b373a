#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Installs what is missing, then builds the targets (all of them by default).
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
