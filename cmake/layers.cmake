# The layer check. A folder of src/ or devtools/ is a library, and a folder of tests/ a test program or the library
# that they share. What any of them compiles, and a program too, may open the headers of its own folder and of the
# libraries that it links, directly or through another, and no others: the link libraries in src/CMakeLists.txt,
# devtools/CMakeLists.txt and tests/CMakeLists.txt are the one statement of the layer order. This writes what they
# allow into layers.txt, and the test `layers` holds to it every header that the compiler opened, as the build's own
# record lists them (scripts/check-layers.sh).
#
# layers.txt has a line for each target that compiles: its name, its folder (- for none, as a program's) and the
# folders it may open. A target whose precompiled header others reuse has a line `<target>:pch - <targets>`, as every
# one of them compiles with what that header opened.

# tindrel_linked_folders(<variable> <target>): the folders of the libraries that the target links, with its own.
function(tindrel_linked_folders variable target)
  set(folders)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(folder ${current} TINDREL_FOLDER)
    if(folder)
      list(APPEND folders ${folder})
    endif()
    # A target's own private links count for its own files; through a library, only what it passes on.
    if(current STREQUAL target)
      get_target_property(links ${current} LINK_LIBRARIES)
    else()
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      if(TARGET ${link} AND link MATCHES "^tindrel_")
        get_target_property(linked_folder ${link} TINDREL_FOLDER)
        if(linked_folder)
          list(APPEND pending ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  list(SORT folders)
  set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# tindrel_built_targets(<variable> <directory>): the targets made in the directory and in those below it.
function(tindrel_built_targets variable directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS below)
    tindrel_built_targets(more ${subdirectory})
    list(APPEND targets ${more})
  endforeach()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()

tindrel_built_targets(targets "${CMAKE_SOURCE_DIR}")
set(rules)
set(sharing)
foreach(target IN LISTS targets)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    continue()
  endif()
  get_target_property(folder ${target} TINDREL_FOLDER)
  if(NOT folder)
    set(folder -)
  endif()
  tindrel_linked_folders(allowed ${target})
  list(JOIN allowed " " allowed)
  string(APPEND rules "${target} ${folder} ${allowed}\n")
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(reused)
    list(APPEND reusers_${reused} ${target})
    list(APPEND sharing ${reused})
  endif()
endforeach()
list(REMOVE_DUPLICATES sharing)
foreach(target IN LISTS sharing)
  list(JOIN reusers_${target} " " reusers)
  string(APPEND rules "${target}:pch - ${target} ${reusers}\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/layers.txt" CONTENT "${rules}")
