# The language, the warnings and what each kind of build adds.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(FMT_HEADER_ONLY)
add_compile_options(
    -Wall -Wextra -Werror
    # Options and records are filled in part, by name.
    -Wno-missing-field-initializers
    # A seed must give the same run on every processor.
    -ffp-contract=off
    # Traces name files from the project's root.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these for sound uses of std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # And this one for swapping a std::map with a temporary.
    add_compile_options($<$<CONFIG:Release>:-Wno-dangling-pointer>)
    # In a file that a folder's unit includes, it objects to a lambda that a routine keeps.
    add_compile_options($<$<BOOL:${TAMBERLODE_BY_FOLDER}>:-Wno-subobject-linkage>)
endif()

if(TAMBERLODE_SANITISE)
    set(sanitisers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitisers} -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitisers})
endif()

if(TAMBERLODE_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link
        # Clang 14 cannot compile a coroutine with this check.
        -fno-sanitize=function)
endif()

if(EMSCRIPTEN)
    # Its library has coroutines only in their experimental form.
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions)
    # The web compiler may see the header-only libraries, but not the system's own headers.
    set(library_links ${PROJECT_BINARY_DIR}/libraries)
    file(MAKE_DIRECTORY ${library_links})
    foreach(library fmt glm nlohmann stb)
        file(CREATE_LINK /usr/include/${library} ${library_links}/${library} SYMBOLIC)
    endforeach()
    include_directories(SYSTEM ${library_links})
endif()
