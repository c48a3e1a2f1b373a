#!/usr/bin/env bash
# Usage: check_layers_test.sh NINJA [CMAKE ARGUMENT...]
# Builds a small project of layers in which the lower one reaches the higher in each way that the compiler allows, and
# holds that scripts/check-layers.sh names every one of those files with the header and both layers, passes the files
# that keep to their layer, and refuses a build that Ninja did not make or has not built. The arguments after NINJA
# configure the small project, as with the compiler of the build that runs the test.
set -euo pipefail
ninja=$1
shift
check=$(realpath "$(dirname "$0")/../../scripts/check-layers.sh")
layers=$(realpath "$(dirname "$0")/../../cmake/layers.cmake")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# high stands on low, top on high, and side on low alone, though it compiles with top's precompiled header.
mkdir -p project/low project/high project/top project/side project/apart
cat >project/CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX)
include_directories(.)
function(layer folder)
  file(GLOB sources \${folder}/*.cpp)
  add_library(tindrel_\${folder} STATIC \${sources})
  target_link_libraries(tindrel_\${folder} \${ARGN})
  set_target_properties(tindrel_\${folder} PROPERTIES TINDREL_FOLDER \${folder})
endfunction()
layer(low)
layer(high PUBLIC tindrel_low)
layer(top PUBLIC tindrel_high)
target_precompile_headers(tindrel_top PRIVATE <high/high.h>)
layer(side PUBLIC tindrel_low)
target_precompile_headers(tindrel_side REUSE_FROM tindrel_top)
include($layers)
EOF
echo '#pragma once' >project/low/low.h
echo '#include "low/low.h"' >project/low/fine.cpp
echo '#pragma once' >project/high/high.h
echo '#include "low/low.h"' >project/high/high.cpp
echo '#include "high/high.h"' >project/top/top.cpp
echo '#include "low/low.h"' >project/side/side.cpp
echo '#include "high/high.h"' >project/apart/bridge.h
echo '#include "high/high.h"' >project/low/inline.inl
ln -s ../high project/low/linked
echo '#include "low/../high/high.h"' >project/low/dotted.cpp
printf '#define HIGH "high/high.h"\n#include HIGH\n' >project/low/macro.cpp
echo '#include /* the higher layer */ "high/high.h"' >project/low/comment.cpp
echo '#include "low/inline.inl"' >project/low/inline.cpp
echo '#include "apart/bridge.h"' >project/low/bridged.cpp
echo '#include "low/linked/high.h"' >project/low/linked.cpp

# fails WORDS BUILD [NINJA]: the check fails on the build and says the words.
fails() {
  local words=$1
  shift
  if "$check" "$@" >/dev/null 2>"$work/said"; then
    echo "check-layers.sh passed $*" >&2
    exit 1
  fi
  if ! grep -qF -- "$words" "$work/said"; then
    echo "check-layers.sh $* did not say \"$words\", but:" >&2
    cat "$work/said" >&2
    exit 1
  fi
}
fails 'is not a Ninja build' project
cmake -S project -B project/build -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" "$@" >/dev/null
fails 'objects have no record of what they opened' project/build "$ninja"
cmake --build project/build >/dev/null
fails 'which tindrel_low does not link' project/build "$ninja"
# Clang's record of a file compiled with a precompiled header holds what that header opened, and GCC's does not: what
# both tell of is the header's own object.
diff - <(awk '/^[^ ]/ { shown = !/^side\// } shown' "$work/said") <<'EOF'
low/bridged.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes apart/bridge.h, which includes high/high.h
low/comment.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes high/high.h
low/dotted.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes high/high.h
low/inline.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes low/inline.inl, which includes high/high.h
low/linked.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes high/high.h
low/macro.cpp, compiled for tindrel_low (low), opens high/high.h, a header of high, which tindrel_low does not link
    as it includes high/high.h
build/CMakeFiles/tindrel_top.dir/cmake_pch.hxx.cxx, the precompiled header of tindrel_top, opens high/high.h, a header of high, which tindrel_side (side) compiles with and does not link
    as it includes build/CMakeFiles/tindrel_top.dir/cmake_pch.hxx, which includes high/high.h
EOF
