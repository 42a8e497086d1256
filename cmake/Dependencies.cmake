# Libraries from the system; the web build finds its own in WebDependencies.cmake.
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)

add_library(nimbo_thirdparty INTERFACE)
target_link_libraries(nimbo_thirdparty INTERFACE nlohmann_json::nlohmann_json fmt::fmt)
target_include_directories(nimbo_thirdparty SYSTEM INTERFACE /usr/include/stb /usr/include/utf8cpp)

if(NOT EMSCRIPTEN)
    pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
    pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
    pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
    pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
    if(NIMBO_TESTS)
        find_package(GTest REQUIRED)
    endif()
endif()
