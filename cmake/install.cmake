# `cmake --install build` gives the game alone, without the developers' programs.
install(TARGETS tindrel DESTINATION bin)

list(TRANSFORM TINDREL_ASSET_FOLDERS PREPEND "${PROJECT_SOURCE_DIR}/assets/" OUTPUT_VARIABLE folders)
install(DIRECTORY ${folders} "${TINDREL_ASSET_DIR}/fonts" DESTINATION share/tindrel PATTERN "*.md" EXCLUDE)

install(FILES "${PROJECT_SOURCE_DIR}/cmake/tindrel.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg" DESTINATION share/icons/hicolor/scalable/apps
        RENAME tindrel.svg)
