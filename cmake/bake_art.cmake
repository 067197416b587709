# Bakes the sheets under assets/art into atlas pages. The tool keeps its own cache and redraws only what changed.
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 libpng pugixml)

find_sources(sources tools/bake)
add_executable(bake ${sources})
target_include_directories(bake PRIVATE tools)
target_link_libraries(bake PRIVATE fmt::fmt PkgConfig::BakeLibraries Threads::Threads)
if(SANITIZE)
    # The SVG library keeps its tables until the process ends.
    set(bake_launcher ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
endif()

file(GLOB sheets CONFIGURE_DEPENDS assets/art/*/*.svg)
add_custom_command(
    OUTPUT ${BAKED_ASSETS}/art/pictures.txt
    COMMAND ${bake_launcher} $<TARGET_FILE:bake> art ${BAKED_ASSETS}/art ${CMAKE_BINARY_DIR}/art-cache ${sheets}
    DEPENDS bake assets/art/common.svg ${sheets}
    COMMENT "Baking pictures"
    VERBATIM)
add_custom_target(pictures DEPENDS ${BAKED_ASSETS}/art/pictures.txt)
