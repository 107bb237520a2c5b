# Makes the asset folder `into` from the art/, audio/ and settings.json of `from`.
function(add_assets name from into)
    # Baked pictures are kept beside the build folders, so that the presets share them.
    set(cache ${PROJECT_BINARY_DIR}/../baked/${name})
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    file(GLOB_RECURSE art CONFIGURE_DEPENDS ${from}/art/*.svg ${from}/art/*.css)
    string(SHA1 listing "${art}")
    file(CONFIGURE OUTPUT ${stamp}.sources CONTENT ${listing}) # changes when a source goes, too
    add_custom_command(OUTPUT ${stamp}
        COMMAND larkmoor-bake ${from}/art --into ${into} --cache ${cache}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS larkmoor-bake ${art} ${stamp}.sources
        COMMENT "Baking ${name}")

    file(GLOB_RECURSE media CONFIGURE_DEPENDS ${from}/audio/*.mp3 ${from}/audio/*.webm)
    foreach(file IN LISTS media ITEMS ${from}/settings.json)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${from} OUTPUT_VARIABLE copy)
        string(REGEX REPLACE "^audio/" "" copy ${copy})
        add_custom_command(OUTPUT ${into}/${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${into}/${copy}
            DEPENDS ${file})
        list(APPEND copies ${into}/${copy})
    endforeach()

    add_custom_target(${name} ALL DEPENDS ${stamp} ${copies})
endfunction()
