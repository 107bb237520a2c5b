# add_folder(src/launcher platform): a library of the folder's sources, but for a main.cpp, that
# links to the libraries named. It is called after its path without the first part, with "_" for "/".
#
# Its headers are reached through an include folder that holds nothing else, so including from a
# library that was not named, such as a higher floor, does not compile.
function(add_folder folder)
    string(REGEX MATCH "/(.*)" ignored ${folder})
    set(path ${CMAKE_MATCH_1})
    string(REPLACE "/" "_" name ${path})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${path} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${includes})
endfunction()

function(add_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} $<TARGET_NAME_IF_EXISTS:sanitizer_defaults>)
endfunction()
