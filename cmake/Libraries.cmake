find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(yaml-cpp REQUIRED)

foreach(library bullet egl fluidsynth freetype2 glesv2 imgui librsvg-2.0 libxml-2.0 libzstd openal sdl2 sndfile stb)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

find_path(TOVEL_FONT_FOLDER LXGWWenKai-Regular.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
