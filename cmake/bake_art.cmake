pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 libpng pugixml)

find_sources(sources tools/bake)
add_executable(bake ${sources})
target_include_directories(bake PRIVATE tools)
target_link_libraries(bake PRIVATE fmt::fmt PkgConfig::BakeLibraries Threads::Threads)

# A target that bakes the sheets under `source` into atlas pages and an index, which are put in `output`.
# The tool keeps its own cache, and redraws only the pieces that changed.
function(add_picture_bake target source output)
    file(GLOB sheets CONFIGURE_DEPENDS ${source}/*/*.svg)
    add_custom_command(
        OUTPUT ${output}/${target}.txt
        # The SVG library keeps its tables until the process ends.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:bake> art ${output}/${target}.txt ${CMAKE_BINARY_DIR}/${target}_cache ${sheets}
        DEPENDS bake ${source}/common.svg ${sheets}
        COMMENT "Baking ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${output}/${target}.txt)
endfunction()

add_picture_bake(pictures ${CMAKE_SOURCE_DIR}/assets/art ${BAKED_ASSETS}/art)
