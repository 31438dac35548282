# The browser's build cannot run the packer, so it takes its assets from a native build.
set(TAMBERLODE_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
    "The native build that has packed the assets for the web")

# add_site(NAME PROGRAM PACK): the folder NAME of static files, from a program and a pack of the
# native build. It is put together anew each time, which takes no time to speak of.
function(add_site name program pack)
    set_target_properties(${program} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_custom_target(${name} DEPENDS ${program} VERBATIM
        COMMAND ${CMAKE_COMMAND} -D program=$<TARGET_FILE:${program}>
            -D pack=${TAMBERLODE_NATIVE_BUILD}/${pack} -D site=${PROJECT_BINARY_DIR}/${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/write_site.cmake)
endfunction()
