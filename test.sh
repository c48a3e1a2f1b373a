#!/usr/bin/env bash
# Installs what the developers' programs and the tests need besides the game's own, builds everything and runs every
# test. It needs no display. Arguments go to ctest: ./test.sh -R Tween. JOBS sets how many files compile, and how many
# tests run, at once.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "${JOBS:-$(nproc)}" "$@"
