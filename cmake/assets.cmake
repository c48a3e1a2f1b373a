# The programs look for their assets in ../share/tindrel, seen from their own folder. In the build tree that folder
# links to the sources, so an edited level or picture shows at the next launch.
set(TINDREL_ASSET_DIR "${CMAKE_BINARY_DIR}/share/tindrel")
set(TINDREL_ASSET_FOLDERS art data levels sounds)

file(MAKE_DIRECTORY "${TINDREL_ASSET_DIR}/fonts")
foreach(folder IN LISTS TINDREL_ASSET_FOLDERS)
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${folder}" "${TINDREL_ASSET_DIR}/${folder}" SYMBOLIC)
endforeach()

# The font is a file of the machine that builds, never of a target's sysroot.
find_file(TINDREL_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
configure_file("${TINDREL_FONT}" "${TINDREL_ASSET_DIR}/fonts/Dosis-ExtraBold.otf" COPYONLY)
