#!/usr/bin/env bash
# Usage: check_layers_test.sh NINJA [CMAKE ARGUMENT...]
# Builds a small project of layers as this one is, and holds what the layer check says of it. Configuring refuses a link
# to a higher layer, by an alias inside a generator expression, through an imported target, as a link handed straight to
# what links the target or as another's objects among its sources too, a build order after a higher layer's target, an
# imported target made below the top folder, a cycle and a library that stands in no layer. scripts/check-layers.sh
# refuses a build that Ninja did not make or that is not up to date, and names by file and line each include by which a
# lower layer reaches the higher, in each way that the compiler allows, from C as from C++: a header is judged by its
# own folder whoever includes it, and a header in no layer's folder or in the build folder, a source compiled for
# another folder's target and a header that no target compiles on its own are refused, as is a use of the higher layer's
# code declared by hand, with no include, weakly too, of a library of objects or of a program, and an object that nm
# cannot read. The arguments after NINJA configure the small project, as with the compiler of the build that runs the
# test.
set -euo pipefail
ninja=$1
shift
configured=("$@")
check=$(realpath "$(dirname "$0")/../../scripts/check-layers.sh")
layers=$(realpath "$(dirname "$0")/../../cmake/layers.cmake")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# high stands on low, top on high, and side on low alone, though it compiles with top's precompiled header. PLANT
# adds one wrong link.
mkdir -p project/low/imported project/high/parts project/top/program project/side/more project/apart project/bridge
cat >project/CMakeLists.txt <<END
cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX C)
set(BUILD_TESTING ON)
set(TINDREL_LAYERS low high top side)
include_directories(.)
function(layer folder)
  file(GLOB sources \${folder}/*.cpp \${folder}/*.c)
  string(REPLACE / _ name \${folder})
  add_library(tindrel_\${name} STATIC \${sources})
  target_link_libraries(tindrel_\${name} \${ARGN})
  set_target_properties(tindrel_\${name} PROPERTIES TINDREL_FOLDER \${folder})
endfunction()
layer(low)
layer(high PUBLIC tindrel_low)
layer(top PUBLIC tindrel_high)
target_precompile_headers(tindrel_top PRIVATE <high/high.h>)
layer(side PUBLIC tindrel_low)
target_precompile_headers(tindrel_side REUSE_FROM tindrel_top)
configure_file(high/high.h copied/high.h COPYONLY)
target_include_directories(tindrel_low PRIVATE \${CMAKE_BINARY_DIR}/copied)
file(WRITE \${CMAKE_BINARY_DIR}/headers/made/made.h "#pragma once\\nstruct Made {};\\n")
target_include_directories(tindrel_low PRIVATE \${CMAKE_BINARY_DIR}/headers/made)
target_sources(tindrel_high PRIVATE low/stray.cc)
set_source_files_properties(low/forced.cpp PROPERTIES COMPILE_OPTIONS "-include;high/high.h")
target_include_directories(tindrel_low SYSTEM PRIVATE \${CMAKE_SOURCE_DIR}/top)
add_library(tindrel_high_parts OBJECT high/parts/part.cpp)
set_target_properties(tindrel_high_parts PROPERTIES TINDREL_FOLDER high/parts)
target_link_libraries(tindrel_high PRIVATE tindrel_high_parts)
add_executable(top_program top/program/main.cpp)
target_link_libraries(top_program PRIVATE tindrel_top)
set_target_properties(top_program PROPERTIES TINDREL_FOLDER top/program)
if(PLANT STREQUAL "upward")
  target_link_libraries(tindrel_low PRIVATE tindrel_high)
elseif(PLANT STREQUAL "alias")
  add_library(layers::high ALIAS tindrel_high)
  target_link_libraries(tindrel_low PRIVATE \$<BUILD_INTERFACE:layers::high>)
elseif(PLANT STREQUAL "direct")
  set_property(TARGET tindrel_low PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT tindrel_high)
elseif(PLANT STREQUAL "objects")
  add_library(tindrel_high_objects OBJECT high/high.cpp)
  set_target_properties(tindrel_high_objects PROPERTIES TINDREL_FOLDER high)
  target_sources(tindrel_low PRIVATE \$<TARGET_OBJECTS:tindrel_high_objects>)
elseif(PLANT STREQUAL "after")
  add_dependencies(tindrel_low tindrel_high)
elseif(PLANT STREQUAL "imported")
  add_library(joint INTERFACE IMPORTED)
  target_link_libraries(joint INTERFACE tindrel_high)
  target_link_libraries(tindrel_low PRIVATE joint)
elseif(PLANT STREQUAL "imported below")
  add_subdirectory(low/imported)
elseif(PLANT STREQUAL "cycle")
  layer(side/more PUBLIC tindrel_side)
  target_link_libraries(tindrel_side PRIVATE tindrel_side_more)
elseif(PLANT STREQUAL "bridge")
  layer(bridge PUBLIC tindrel_high)
  target_link_libraries(tindrel_low PUBLIC tindrel_bridge)
endif()
include($layers)
END
printf 'add_library(joint INTERFACE IMPORTED)\ntarget_link_libraries(joint INTERFACE tindrel_high)\n' \
  >project/low/imported/CMakeLists.txt
# Each header differs from the others, as GCC takes two files of the same size, time and text for one.
printf '#pragma once\nstruct Low {};\n' >project/low/low.h
echo '#include "low/low.h"' >project/low/fine.cpp
printf '#pragma once\nstruct High {};\n' >project/high/high.h
echo '#include "low/low.h"' >project/high/high.cpp
echo '#include "high/high.h"' >project/top/top.cpp
echo '#include "low/low.h"' >project/side/side.cpp
echo '#include "low/low.h"' >project/side/more/more.cpp
echo '#include "high/high.h"' >project/apart/bridge.h
echo '#include "high/high.h"' >project/bridge/bridge.cpp
echo '#include "high/high.h"' >project/low/inline.inl
ln -s ../high project/low/linked
echo '#include "low/../high/high.h"' >project/low/dotted.cpp
printf '#define HIGH "high/high.h"\n#include HIGH\n' >project/low/macro.cpp
echo '#include /* the higher layer */ "high/high.h"' >project/low/comment.cpp
printf '#include "low/low.h"\n#include "low/inline.inl"\n' >project/low/inline.cpp
echo '#include "apart/bridge.h"' >project/low/bridged.cpp
echo '#include "low/linked/high.h"' >project/low/linked.cpp
echo '#include "high.h"' >project/low/copied.cpp
echo '#include "made.h"' >project/low/made.cpp
echo '#include "high/high.h"' >project/low/plain.c
printf 'void HighWork() {}\nvoid HighHook() {}\n' >project/high/work.cpp
echo 'void HighPart() {}' >project/high/parts/part.cpp
printf 'void HighWork();\nvoid LowWork() { HighWork(); }\n' >project/low/declared.cpp
printf '[[gnu::weak]] void HighHook();\nvoid LowHooked() { if (HighHook) HighHook(); }\n' >project/low/hooked.cpp
printf 'void HighPart();\nvoid LowParted() { HighPart(); }\n' >project/low/parted.cpp
# The program's own code counts as a library's; its stand-in for a function of the system is the system's.
printf 'extern "C" int dlclose(void*) { return 0; }\nvoid TopQuit() {}\nint main() {}\n' >project/top/program/main.cpp
printf 'extern "C" int dlclose(void*);\nvoid TopQuit();\nvoid LowQuit() { dlclose(0); TopQuit(); }\n' \
  >project/low/quitting.cpp
echo '#include "low/low.h"' >project/low/stray.cc
printf '#pragma once\nstruct Top {};\n' >project/top/top.h
echo '#include <top.h>' >project/low/quiet.cpp
echo '#include "low/low.h"' >project/low/forced.cpp
# A header of low that only high's files include.
printf '#pragma once\n#include "low/low.h"\n#include "high/high.h"\n' >project/low/up.h
echo '#include "low/up.h"' >project/high/up.cpp

# refuses PLANT WORDS: configuring with the plant fails and says the words, however CMake breaks its lines.
refuses() {
  if cmake -S project -B project/build -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" -DPLANT="$1" "${configured[@]}" \
    >"$work/said" 2>&1; then
    echo "configuring with the plant $1 passed" >&2
    exit 1
  fi
  if ! tr -s ' \n' '  ' <"$work/said" | grep -qF -- "$2"; then
    echo "configuring with the plant $1 did not say \"$2\", but:" >&2
    cat "$work/said" >&2
    exit 1
  fi
}
refuses upward 'tindrel_low (low) links tindrel_high (high), which is of a higher layer. A target links only its own
layer and those below it, in the order of TINDREL_LAYERS (cmake/layer_order.cmake). Move the code that the lower layer
needs down into it, or let the higher layer call the lower one through an interface that the lower one declares, as the
Upward interfaces do, or through an event of the event hub (EventManager).'
refuses alias 'tindrel_low (low) links tindrel_high (high), which is of a higher layer.'
refuses direct 'tindrel_low (low) links tindrel_high (high), which is of a higher layer.'
refuses objects 'tindrel_low (low) links tindrel_high_objects (high), which is of a higher layer.'
refuses after 'tindrel_low (low) is built after tindrel_high (high), which is of a higher layer, by add_dependencies.'
refuses imported 'tindrel_low (low) links tindrel_high (high), which is of a higher layer.'
refuses 'imported below' 'joint, an imported target made in low/imported/CMakeLists.txt, passes on links that the
layer check cannot see'
refuses cycle 'tindrel_side links tindrel_side_more links tindrel_side: the links make a cycle.'
refuses bridge 'tindrel_bridge (bridge) stands in no layer of TINDREL_LAYERS (cmake/layer_order.cmake): make it in the
folder of the layer that its code belongs to.'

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
cmake -S project -B project/build -DPLANT= >/dev/null
fails 'is not up to date, and the check reads the record of its last build: build it first' project/build "$ninja"
cmake --build project/build >/dev/null
fails 'a header of high, in a layer above tindrel_low (low)' project/build "$ninja"
diff - "$work/said" <<'END'
build/CMakeFiles/tindrel_top.dir/cmake_pch.hxx:5 includes high/high.h, a header of high, which tindrel_side (side) does not link
low/bridged.cpp:1 includes apart/bridge.h, which lies in no layer's folder
low/comment.cpp:1 includes high/high.h, a header of high, in a layer above tindrel_low (low)
low/copied.cpp:1 includes build/copied/high.h, which lies in the build folder
low/declared.cpp uses HighWork() of tindrel_high (high), in a layer above tindrel_low (low)
low/dotted.cpp:1 includes high/high.h, a header of high, in a layer above tindrel_low (low)
low/forced.cpp includes high/high.h by an option of its command line, a header of high, in a layer above tindrel_low (low)
low/hooked.cpp uses HighHook() of tindrel_high (high), in a layer above tindrel_low (low)
low/inline.inl is a header of low, but no target of low compiles it on its own, as it does each .h file of its folder: name it .h
low/inline.inl:1 includes high/high.h, a header of high, in a layer above tindrel_low (low)
    as low/inline.cpp:2 includes low/inline.inl
low/linked.cpp:1 includes high/high.h, a header of high, in a layer above tindrel_low (low)
low/macro.cpp:2 includes high/high.h, a header of high, in a layer above tindrel_low (low)
low/made.cpp:1 includes build/headers/made/made.h, which lies in the build folder
low/parted.cpp uses HighPart() of tindrel_high_parts (high/parts), in a layer above tindrel_low (low)
low/plain.c:1 includes high/high.h, a header of high, in a layer above tindrel_low (low)
low/quiet.cpp:1 includes top/top.h, a header of top, in a layer above tindrel_low (low)
low/quitting.cpp uses TopQuit() of top_program (top/program), in a layer above tindrel_low (low)
low/stray.cc is compiled for tindrel_high (high), but lies in low: a file is compiled only for the target of its own folder
low/up.h:3 includes high/high.h, a header of high, in a layer above tindrel_low (low)
Layers: a target opens the headers, and uses the code, of its own layer and of those below it, in the order of TINDREL_LAYERS (cmake/layer_order.cmake). Move the code that the lower layer needs down into it, or let the higher layer call the lower one through an interface that the lower one declares, as the Upward interfaces do, or through an event of the event hub (EventManager).
Layers: besides its own, a target opens the headers, and uses the code, of the folders whose targets it links, where the order lets it link them.
Layers: a header of the project lies in the folder of its layer, and is included from there.
END
# An object that nm cannot read is not passed over, though Ninja sees no work.
object=project/build/CMakeFiles/tindrel_low.dir/low/fine.cpp.o
touch -r "$object" "$work/time"
echo 'not an object' >"$object"
touch -r "$work/time" "$object"
fails 'cannot read the symbols of every object of' project/build "$ninja"
# The record is the last build's: an include edited since is not judged until it is built.
echo '#include "high/high.h"' >>project/low/fine.cpp
fails 'is not up to date, and the check reads the record of its last build: build it first' project/build "$ninja"
