# sources_in(VARIABLE FOLDER...): every source file in and below the folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles each folder of a target as one unit, which is several times quicker than file by file.
# So a name that is private to a source file must not be used by another file of its folder.
# A file with compile options of its own stays apart.
function(compile_by_folder target)
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${TAMBERLODE_BY_FOLDER} UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${group}")
    endforeach()
endfunction()

# What every library above the engine does to build quickly.
function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM engine)
    compile_by_folder(${target})
endfunction()
