# orvanta_folder(<folder> [USES <target>...] SOURCES <file>...)
#
# Makes src/<folder> a library. Its include path holds a link to that one folder rather than all of src/, so a file
# can include only the folders that its target uses: an include against the direction of the design does not compile.
function(orvanta_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;SOURCES")
    set(include_dir ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)

    list(TRANSFORM ARG_SOURCES PREPEND ${folder}/)
    add_library(${folder} STATIC ${ARG_SOURCES})
    target_include_directories(${folder} PUBLIC ${include_dir})
    target_link_libraries(${folder} PUBLIC ${ARG_USES})
endfunction()
