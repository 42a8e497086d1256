# The web build's libraries. Its compiler cannot search the system's folders (it has a sysroot of
# its own), so the header-only libraries are seen through links in a private include folder.
set(NIMBO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/system-include)
file(MAKE_DIRECTORY ${NIMBO_WEB_INCLUDE})
foreach(library nlohmann fmt utf8cpp stb rapidxml CLI)
    if(NOT EXISTS /usr/include/${library})
        message(FATAL_ERROR "The web build needs the headers of ${library}: run tools/install desktop")
    endif()
    file(CREATE_LINK /usr/include/${library} ${NIMBO_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()

add_library(nimbo_thirdparty INTERFACE)
target_include_directories(nimbo_thirdparty SYSTEM INTERFACE ${NIMBO_WEB_INCLUDE} ${NIMBO_WEB_INCLUDE}/stb
                                                             ${NIMBO_WEB_INCLUDE}/utf8cpp)
target_compile_definitions(nimbo_thirdparty INTERFACE FMT_HEADER_ONLY)

# Exceptions as WebAssembly instructions: far smaller and faster than the JavaScript emulation.
# Every object must agree, so the flags go on every target through the options.
target_compile_options(nimbo_options INTERFACE -fwasm-exceptions)
target_link_options(nimbo_options INTERFACE -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFETCH=1
                    -lwebsocket.js)

# The linker runs Debian's Node.js modules of the toolchain, which it finds only through NODE_PATH;
# set here so that a plain `cmake --build` links as well as the preset does.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
