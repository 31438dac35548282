# A script: puts the browser's program, its assets and the page together as static files.
#
#     cmake -D program=FILE.js -D pack=FOLDER -D site=FOLDER -P write_site.cmake
cmake_minimum_required(VERSION 3.25)

set(page ${CMAKE_CURRENT_LIST_DIR}/../engine/platform/web/page)
cmake_path(REPLACE_EXTENSION program wasm OUTPUT_VARIABLE code)

file(REMOVE_RECURSE ${site})
file(COPY ${CMAKE_CURRENT_LIST_DIR}/../assets/art/app/icon.svg DESTINATION ${site})
file(COPY_FILE ${program} ${site}/game.js)
file(COPY_FILE ${code} ${site}/game.wasm)
file(WRITE ${site}/settings.json "{}\n")
execute_process(COMMAND_ERROR_IS_FATAL ANY COMMAND tar --create --format=ustar --sort=name
    --mtime=@0 --owner=0 --group=0 --numeric-owner --file=${site}/assets.tar --directory=${pack} .)

# Each address carries a hash of its file, so that no cache mixes two versions of the game.
set(downloads "{}")
function(add_download key name)
    file(SIZE ${site}/${name} size)
    file(MD5 ${site}/${name} hash)
    string(JSON downloads SET ${downloads} ${key} "{\"url\": \"${name}?${hash}\", \"size\": ${size}}")
    return(PROPAGATE downloads)
endfunction()
add_download(glue game.js)
add_download(code game.wasm)
add_download(assets assets.tar)

# The page's own scripts are inside it, so that it can speak whatever else fails to arrive.
foreach(name messages download storage input main)
    file(READ ${page}/${name}.js script)
    string(APPEND scripts "${script}\n")
endforeach()
configure_file(${page}/index.html ${site}/index.html @ONLY)
