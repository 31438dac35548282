# The rules that turn a folder of sources (assets/README.md) into a streaming-assets folder. Folders
# are given from the project's root, which is how messages name them.
#
# The slow work is done file by file and only when that file changes. The last step, which must run
# whenever the classes do, only gathers and checks.
set(prepared_root ${PROJECT_BINARY_DIR}/prepared)

function(media_target_of variable folder)
    string(MAKE_C_IDENTIFIER ${folder}_media target)
    set(${variable} ${target} PARENT_SCOPE)
endfunction()

# prepare_media(FOLDER [FOLDER_BELOW...]): the pictures, sounds and fonts of a folder. The fonts also
# serve the folders that it is laid over.
function(prepare_media folder)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(prepared ${prepared_root}/${folder})
    # The tool relinks with every change to the engine, but only these change what it makes.
    file(GLOB tool CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pack/media/*)
    foreach(file assets/bundle_file.cpp assets/hash.cpp render/font.h render/sprite.h render/texture.h)
        list(APPEND tool ${PROJECT_SOURCE_DIR}/engine/${file})
    endforeach()

    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${source}/art/*.svg)
    foreach(picture ${pictures})
        cmake_path(GET picture STEM LAST_ONLY name)
        add_custom_command(OUTPUT ${prepared}/art/${name} DEPENDS ${picture} ${tool}
            COMMAND tamberlode-media picture ${prepared}/art/${name} ${picture} VERBATIM)
        list(APPEND outputs ${prepared}/art/${name})
    endforeach()

    set(synthesise ${PROJECT_SOURCE_DIR}/tools/pack/synthesise)
    foreach(kind sounds tunes clips)
        file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${source}/${kind}/*.sox)
        foreach(recipe ${recipes})
            cmake_path(GET recipe STEM LAST_ONLY name)
            add_custom_command(OUTPUT ${prepared}/${kind}/${name} DEPENDS ${recipe} ${synthesise}
                COMMAND ${synthesise} ${recipe} ${prepared}/${kind}/${name} VERBATIM)
            list(APPEND outputs ${prepared}/${kind}/${name})
        endforeach()
    endforeach()

    # The code counts too, since the debug console shows its messages.
    set(worded ${folder} ${ARGN} framework game)
    list(TRANSFORM worded PREPEND ${PROJECT_SOURCE_DIR}/)
    foreach(extension csv yaml txt h cpp)
        list(TRANSFORM worded APPEND /*.${extension} OUTPUT_VARIABLE patterns)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
        list(APPEND texts ${found})
    endforeach()
    add_custom_command(OUTPUT ${prepared}/fonts DEPENDS ${texts} ${tool}
        COMMAND tamberlode-media fonts ${prepared}/fonts ${worded} VERBATIM)

    media_target_of(target ${folder})
    add_custom_target(${target} DEPENDS ${outputs} ${prepared}/fonts)
    set_target_properties(${target} PROPERTIES PREPARED "${outputs};${prepared}/fonts")
endfunction()

# add_packer(NAME REGISTER FUNCTION... [LINK LIBRARY...] [SOURCES FILE...]): a packer that knows the
# classes that those functions register.
function(add_packer name)
    cmake_parse_arguments(PARSE_ARGV 1 packer "" "" "REGISTER;LINK;SOURCES")
    foreach(register ${packer_REGISTER})
        string(APPEND declarations "void ${register}();\n")
        string(APPEND calls "    tamberlode::${register}();\n")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/tools/pack/main.cpp.in ${name}.cpp @ONLY)
    add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp ${packer_SOURCES})
    target_link_libraries(${name} PRIVATE packing ${packer_LINK})
endfunction()

# add_pack(TARGET PACKER PROGRAM OUTPUT FOLDER FROM FOLDER... [ALL] [OPTIONS ...] [BYPRODUCTS ...]):
# packs folders whose media are prepared, each laid over those before it.
function(add_pack target)
    cmake_parse_arguments(PARSE_ARGV 1 pack "ALL" "PACKER;OUTPUT" "FROM;OPTIONS;BYPRODUCTS")
    foreach(folder ${pack_FROM})
        media_target_of(media ${folder})
        get_target_property(prepared ${media} PREPARED)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.csv
            ${PROJECT_SOURCE_DIR}/${folder}/*.yaml ${PROJECT_SOURCE_DIR}/${folder}/*.txt)
        list(APPEND inputs ${files} ${prepared})
        list(APPEND media_targets ${media})
        list(APPEND layers --source ${folder} ${prepared_root}/${folder})
    endforeach()
    # Through this list, removing a source counts as a change.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}.inputs)
    file(CONFIGURE OUTPUT ${listing} CONTENT "@inputs@" @ONLY)

    add_custom_command(OUTPUT ${pack_OUTPUT}/resources ${pack_BYPRODUCTS}
        DEPENDS ${pack_PACKER} ${inputs} ${listing}
        COMMAND ${pack_PACKER} ${layers} --output ${pack_OUTPUT} ${pack_OPTIONS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Packing ${target}" VERBATIM)
    add_custom_target(${target} DEPENDS ${pack_OUTPUT}/resources)
    add_dependencies(${target} ${media_targets})
    if(pack_ALL)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL OFF)
    endif()
endfunction()

# pack_fixture(SUITE FOLDER [OVER_GAME] [REGISTER FUNCTION...]): packs tests/FOLDER for a suite, where
# FixtureFolder("FOLDER") finds it. OVER_GAME lays it over the game's own assets. The source files in
# the folder may define classes of their own; name the functions that register them.
function(pack_fixture suite folder)
    cmake_parse_arguments(PARSE_ARGV 2 fixture "OVER_GAME" "" "REGISTER")
    string(MAKE_C_IDENTIFIER ${folder} name)
    get_target_property(libraries ${suite}_tests LINK_LIBRARIES)
    if(game IN_LIST libraries)
        list(PREPEND fixture_REGISTER RegisterGameTypes)
    endif()
    if(kits IN_LIST libraries)
        list(PREPEND fixture_REGISTER RegisterKitTypes)
    endif()
    if(fixture_OVER_GAME)
        set(below assets)
    endif()
    sources_in(classes ${folder})
    list(FILTER classes EXCLUDE REGEX "_test\\.cpp$")

    add_packer(${name}_packer REGISTER ${fixture_REGISTER} LINK ${libraries} SOURCES ${classes})
    prepare_media(tests/${folder} ${below})
    add_pack(${name}_pack PACKER ${name}_packer FROM ${below} tests/${folder}
        OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fixtures/${folder})
    add_dependencies(${suite}_tests ${name}_pack)
endfunction()
