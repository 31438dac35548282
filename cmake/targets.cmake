# sources_in(VARIABLE FOLDER...): every source file in and below the folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Lets a target use the precompiled header of the engine.
function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM engine)
endfunction()
