# Compiles a file of resources/ into the program: OUT defines `std::string_view NAMESPACE::NAME()`
# holding its bytes. The build configures again when the file changes.
function(nimbo_embed out symbol file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX MATCH "^(.*)::([^:]+)$" _ "${symbol}")
    set(text "#include <string_view>\nnamespace ${CMAKE_MATCH_1} {\nnamespace {\nconst char kBytes[] = {${bytes}'\\0'};\n}\n")
    string(APPEND text "std::string_view ${CMAKE_MATCH_2}() { return {kBytes, sizeof(kBytes) - 1}; }\n}\n")
    file(WRITE ${out}.new "${text}")
    configure_file(${out}.new ${out} COPYONLY)
endfunction()
