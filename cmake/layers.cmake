# The layer check. A folder of src/ or devtools/ may include the headers of its own library and of those that it links,
# directly or through another, and no others: the link libraries in src/CMakeLists.txt and devtools/CMakeLists.txt are
# the one statement of the layer order. This writes what they allow into layers.txt, one folder a line followed by the
# folders it may include, and the test `layers` holds every include to it (scripts/check-layers.sh).

# tindrel_linked_folders(<variable> <library>): the folders of the libraries that the library links, with its own.
function(tindrel_linked_folders variable library)
  set(folders)
  set(pending ${library})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(folder ${current} TINDREL_FOLDER)
    list(APPEND folders ${folder})
    # A library's own private links count for its own files; through it, only what it passes on.
    if(current STREQUAL library)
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

get_property(libraries GLOBAL PROPERTY TINDREL_FOLDER_LIBRARIES)
set(rules)
foreach(library IN LISTS libraries)
  get_target_property(folder ${library} TINDREL_FOLDER)
  tindrel_linked_folders(allowed ${library})
  list(JOIN allowed " " allowed)
  string(APPEND rules "${folder} ${allowed}\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/layers.txt" CONTENT "${rules}")

add_test(NAME layers COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers.sh" "${CMAKE_BINARY_DIR}/layers.txt"
         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
