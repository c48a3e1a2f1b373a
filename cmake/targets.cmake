# tindrel_sources(<variable> <folder>): every source file below the folder, but for a program's main.cpp.
function(tindrel_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tindrel_library(<folder> <arguments of target_link_libraries>): the static library tindrel_<folder>.
function(tindrel_library folder)
  tindrel_sources(sources ${folder})
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
  endif()
  add_library(tindrel_${folder} STATIC ${sources})
  target_link_libraries(tindrel_${folder} ${ARGN})
  target_precompile_headers(tindrel_${folder} REUSE_FROM tindrel_precompiled)
  # The layer it stands in (cmake/layers.cmake).
  file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  set_target_properties(tindrel_${folder} PROPERTIES TINDREL_FOLDER "${path}")
endfunction()

# What the sanitizer build adds to every program, test programs too: it keeps the GL driver loaded and knows a leak
# that is not ours. Nothing of it reaches any other build.
if(TINDREL_SANITIZE)
  set(TINDREL_SANITIZE_SOURCES "${PROJECT_SOURCE_DIR}/cmake/sanitize_support.cpp")
endif()

# tindrel_program(<name> <main file> <libraries>): a program in bin/, of the folder of its main file. The target
# `programs` builds them all.
add_custom_target(programs)
function(tindrel_program name main)
  add_executable(${name} ${main} ${TINDREL_SANITIZE_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(programs ${name})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}/${main}" DIRECTORY)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
  set_target_properties(${name} PROPERTIES TINDREL_FOLDER "${folder}")
endfunction()

# The library headers that nearly every file includes are parsed once.
add_library(tindrel_precompiled OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
target_link_libraries(tindrel_precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(tindrel_precompiled PRIVATE
  <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
