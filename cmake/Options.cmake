# Compiler settings shared by every target of the project.
add_library(nimbo_options INTERFACE)
target_compile_options(nimbo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                               -Wno-missing-field-initializers)
if(NIMBO_WERROR)
    target_compile_options(nimbo_options INTERFACE -Werror)
endif()
if(NIMBO_SANITIZE)
    target_compile_options(nimbo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
    target_link_options(nimbo_options INTERFACE -fsanitize=address,undefined)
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

# Adds the project's sources of a folder to a target, and groups them in unity batches.
function(nimbo_sources target)
    target_link_libraries(${target} PRIVATE nimbo_options)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()
