# Compiles every file of texts/ into `target`, as the list that story/TextTable.hpp declares.
function(add_texts target)
    set(folder ${PROJECT_SOURCE_DIR}/texts)
    file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.txt)
    foreach(file IN LISTS files)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${file})
        cmake_path(GET file PARENT_PATH table)
        cmake_path(GET file STEM language)
        file(READ ${folder}/${file} lines)
        string(APPEND rows "        {\"${table}\", \"${language}\", R\"text(${lines})text\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/TextFiles.cpp @ONLY CONTENT [[
#include "story/TextTable.hpp"

std::span<const larkmoor::TextFile> larkmoor::textFiles() {
    static constexpr TextFile FILES[]{
@rows@    };
    return FILES;
}
]])
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/TextFiles.cpp)
endfunction()
