find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    box2d glesv2 libpng freetype2 harfbuzz libunibreak fontconfig openal sndfile)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sdl2 sqlcipher libcurl openssl cpp-httplib)
