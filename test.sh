#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display.
# Arguments go to ctest: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
