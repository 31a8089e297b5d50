# add_module(NAME SOURCES... USES LIBRARIES...) makes NAME_module, the library of the folder src/NAME.
#
# Each library exports an include directory that holds its own folder and no other, so a file
# can include "other/header.h" only if its library uses that module.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(includes ${PROJECT_BINARY_DIR}/modules/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

    list(TRANSFORM module_UNPARSED_ARGUMENTS PREPEND ${folder}/)
    add_library(${name}_module STATIC ${module_UNPARSED_ARGUMENTS})
    target_include_directories(${name}_module PUBLIC ${includes})
    list(TRANSFORM module_USES APPEND _module REGEX "^[a-z]+$")
    target_link_libraries(${name}_module PUBLIC ${module_USES})
endfunction()
