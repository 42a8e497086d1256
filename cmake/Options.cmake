# Compiler settings shared by every target of the project.
add_library(nimbo_options INTERFACE)
target_compile_options(nimbo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                               -Wno-missing-field-initializers)
# GCC 12 reports an overlapping copy in every optimised `"text" + std::string` (its bug 105329),
# and before 13 a copy of an impossible size or past the end in many an optimised
# `"text" + std::to_string(n)` (its bug 105651): two dozen false warnings in the release build, which
# the unoptimised check build never shows.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(nimbo_options INTERFACE -Wno-restrict)
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(nimbo_options INTERFACE
                               "$<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow;-Wno-array-bounds>")
    endif()
endif()
if(NIMBO_WERROR)
    target_compile_options(nimbo_options INTERFACE -Werror)
endif()
# The sanitizers' instrumentation is a library of its own, which the stand-in server goes without;
# every program links their run-time.
add_library(nimbo_instrument INTERFACE)
if(NIMBO_SANITIZE)
    target_compile_options(nimbo_instrument INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(nimbo_options INTERFACE -fsanitize=address,undefined)
    # The checks' own data (a source place and type names for every check) holds millions of
    # pointers, which a position-independent program fixes up each time it starts: that was two
    # fifths of a test's start, and every test is a process of its own. A checked program is
    # linked at a fixed address instead, so the linker fixes them once.
    target_link_options(nimbo_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
# libFuzzer's coverage in every library of the project; only the fuzz targets link its driver.
if(NIMBO_FUZZ)
    target_compile_options(nimbo_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    target_link_options(nimbo_options INTERFACE -fuse-ld=mold)
endif()
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Files to a unity batch. 0 compiles every file alone, which shows a file that leans on another's
# includes; a size larger than any folder puts all files of a folder together, which shows file-local
# names that two files of a folder share.
set(NIMBO_UNITY_BATCH 16 CACHE STRING "Files of one folder to a unity batch; 0 for none")

# Headers that most of the project's files read, parsed once per target into a precompiled header
# rather than once per unity batch: in a checked build a batch of tests spent a fifth of its time
# reading the same headers again. OFF reads them in every batch, as a file's own includes say.
option(NIMBO_PRECOMPILE "Precompile the headers that most files of a target include" ON)
set(NIMBO_PRECOMPILE_STD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
                         <string> <string_view> <vector>)

# Adds the project's sources of a folder to a target, and groups them in unity batches. A batch holds
# files of one folder only (up to NIMBO_UNITY_BATCH of them), so that a file added in one folder never
# moves files of another into a batch together, where their file-local names could meet.
# UNINSTRUMENTED leaves out the sanitizers' instrumentation. PRECOMPILE names the headers (of the
# project, as it includes them, or <system> ones) to precompile for the target, beside the standard
# library's most used ones; a file with compile options of its own is left out of it
# (SKIP_PRECOMPILE_HEADERS), since a header precompiled with other options cannot serve it.
function(nimbo_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "UNINSTRUMENTED" "" "PRECOMPILE")
    target_link_libraries(${target} PRIVATE nimbo_options)
    if(NOT ARG_UNINSTRUMENTED)
        target_link_libraries(${target} PRIVATE nimbo_instrument)
    endif()
    if(NIMBO_PRECOMPILE AND ARG_PRECOMPILE)
        set(headers ${NIMBO_PRECOMPILE_STD})
        foreach(header IN LISTS ARG_PRECOMPILE)
            if(header MATCHES "^<")
                list(APPEND headers ${header})
            else()
                list(APPEND headers "\"${header}\"")
            endif()
        endforeach()
        target_precompile_headers(${target} PRIVATE ${headers})
    endif()
    if(NIMBO_UNITY_BATCH EQUAL 0)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    get_target_property(base ${target} SOURCE_DIR)
    list(SORT sources)
    set(previous "")
    set(count 0)
    set(batch 0)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(skip)
            continue()
        endif()
        get_filename_component(folder ${source} DIRECTORY)
        if(NOT folder STREQUAL previous OR count EQUAL NIMBO_UNITY_BATCH)
            math(EXPR batch "${batch} + 1")
            set(count 0)
            set(previous ${folder})
        endif()
        math(EXPR count "${count} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "batch${batch}")
    endforeach()
endfunction()
