# The program looks for GameAssets/ beside its own folder, so the two are installed together, and
# a link leads there from the folder of programs.
set(home lib/larkmoor)
install(TARGETS larkmoor DESTINATION ${home}/bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/GameAssets DESTINATION ${home})

file(CREATE_LINK ../${home}/bin/larkmoor ${PROJECT_BINARY_DIR}/larkmoor.link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/larkmoor.link DESTINATION bin RENAME larkmoor)

install(FILES src/desktop/larkmoor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/GameAssets/icon.png
    DESTINATION share/icons/hicolor/256x256/apps RENAME larkmoor.png)
