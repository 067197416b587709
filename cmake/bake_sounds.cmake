# The target `sounds` bakes each assets/audio/NAME.sounds into the folder assets/audio/NAME/ of the build.

find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_library(SNDFILE_LIBRARY sndfile REQUIRED)

file(GLOB bake_sounds_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake_sounds/*.cpp)
add_executable(bake_sounds ${bake_sounds_sources})
target_link_libraries(bake_sounds PRIVATE ${SNDFILE_LIBRARY})
target_compile_options(bake_sounds PRIVATE -O2)

set(sound_kit ${PROJECT_SOURCE_DIR}/assets/audio/kit.parts)
set(sound_output ${PROJECT_BINARY_DIR}/assets/audio)
file(GLOB sound_recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/*.sounds)
file(GLOB orphaned_sounds ${sound_output}/*)

foreach(recipe ${sound_recipes})
    get_filename_component(name ${recipe} NAME_WE)
    file(GLOB score CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/${name}.abc)
    set(folder ${sound_output}/${name})
    add_custom_command(
        OUTPUT ${folder}/baked
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND bake_sounds ${SOUND_FONT} ${folder} ${sound_kit} ${recipe}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}/baked
        DEPENDS bake_sounds ${sound_kit} ${recipe} ${score}
        COMMENT "Baking ${name}.sounds"
        VERBATIM)
    list(APPEND sound_stamps ${folder}/baked)
    list(REMOVE_ITEM orphaned_sounds ${folder})
endforeach()

if(orphaned_sounds)
    file(REMOVE_RECURSE ${orphaned_sounds})
endif()
add_custom_target(sounds ALL DEPENDS ${sound_stamps})
