# Comic Relief, the OFL face that stands in for "Comic Sans MS" where that is not installed (see
# common/fonts.cpp). The npm package ships one file per script subset; the Latin and Cyrillic
# subsets of each weight are merged into one TrueType file, because Qt draws a text in one face
# only if one file holds all its letters. Everything fetched or made stays in the build tree.
#
# This runs when CMake configures and does its work once: with the merged files in place it only
# checks a stamp. Without npm, the registry or fontTools it warns and the build goes on without
# the face (the programs then fall back to whatever the system offers).
#
# suite_add_comic_relief(<target>) compiles the merged files into <target> as the resources
# :/fonts/ComicRelief-Regular.ttf and :/fonts/ComicRelief-Bold.ttf.

set(COMIC_RELIEF_VERSION 5.3.0)
# The tarball as npm packs it; a different one is not used.
set(COMIC_RELIEF_SHA256 ef5a608d9d4750a798d9785bd8e75d509420af6e02e7f87e6260cf4ca49a5b0d)
set(COMIC_RELIEF_PYTHON /usr/bin/python3 CACHE FILEPATH
    "Python with fontTools and brotli that merges the Comic Relief subsets")

set(COMIC_RELIEF_DIR ${CMAKE_BINARY_DIR}/comic-relief-${COMIC_RELIEF_VERSION})
set(COMIC_RELIEF_FILES
    ${COMIC_RELIEF_DIR}/ComicRelief-Regular.ttf
    ${COMIC_RELIEF_DIR}/ComicRelief-Bold.ttf)
set(COMIC_RELIEF_MERGE ${CMAKE_CURRENT_LIST_DIR}/merge_font_subsets.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${COMIC_RELIEF_MERGE})

# Sets COMIC_RELIEF_AVAILABLE in the caller's scope.
function(_comic_relief_prepare)
    set(COMIC_RELIEF_AVAILABLE FALSE PARENT_SCOPE)
    set(dir ${COMIC_RELIEF_DIR})
    set(stamp ${dir}/merged.stamp)
    # A changed merge script makes the files anew from the tarball already fetched.
    file(SHA256 ${COMIC_RELIEF_MERGE} wanted_stamp)
    if(EXISTS ${stamp})
        file(READ ${stamp} stamp_text)
        set(complete TRUE)
        foreach(font IN LISTS COMIC_RELIEF_FILES)
            if(NOT EXISTS ${font})
                set(complete FALSE)
            endif()
        endforeach()
        if(complete AND stamp_text STREQUAL wanted_stamp)
            set(COMIC_RELIEF_AVAILABLE TRUE PARENT_SCOPE)
            return()
        endif()
    endif()
    file(REMOVE ${stamp} ${COMIC_RELIEF_FILES})

    set(package @fontsource/comic-relief@${COMIC_RELIEF_VERSION})
    set(tarball ${dir}/fontsource-comic-relief-${COMIC_RELIEF_VERSION}.tgz)
    set(without "; building without the Comic Relief face")
    if(NOT EXISTS ${tarball})
        find_program(NPM_EXECUTABLE npm)
        if(NOT NPM_EXECUTABLE)
            message(WARNING "npm not found (Debian package npm)${without}")
            return()
        endif()
        message(STATUS "Fetching ${package}")
        # A cache of its own keeps npm away from the user's home, whoever runs the build.
        set(download ${dir}/download)
        file(REMOVE_RECURSE ${download})
        file(MAKE_DIRECTORY ${download})
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env npm_config_cache=${dir}/npm-cache
                    ${NPM_EXECUTABLE} pack ${package} --ignore-scripts --loglevel=error
                    --fetch-retries=0 --fetch-timeout=30000
            WORKING_DIRECTORY ${download}
            RESULT_VARIABLE result
            OUTPUT_QUIET
            ERROR_VARIABLE error
            TIMEOUT 180)
        set(packed ${download}/fontsource-comic-relief-${COMIC_RELIEF_VERSION}.tgz)
        if(NOT result EQUAL 0 OR NOT EXISTS ${packed})
            file(REMOVE_RECURSE ${download} ${dir}/npm-cache)
            message(WARNING "npm pack ${package} failed (${result}): ${error}${without}")
            return()
        endif()
        file(SHA256 ${packed} sha256)
        if(NOT sha256 STREQUAL COMIC_RELIEF_SHA256)
            file(REMOVE_RECURSE ${download} ${dir}/npm-cache)
            message(WARNING "${package} is not the tarball expected (SHA-256 ${sha256})${without}")
            return()
        endif()
        file(RENAME ${packed} ${tarball})
        file(REMOVE_RECURSE ${download} ${dir}/npm-cache)
    endif()

    execute_process(
        COMMAND ${COMIC_RELIEF_PYTHON} -c "import brotli, fontTools.merge"
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(WARNING "${COMIC_RELIEF_PYTHON} lacks fontTools or brotli "
                        "(Debian packages python3-fonttools python3-brotli)${without}")
        return()
    endif()

    set(subsets ${dir}/package/files)
    file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${dir}
         PATTERNS "package/files/comic-relief-latin-*-normal.woff2"
                  "package/files/comic-relief-cyrillic-*-normal.woff2")
    # Basic Latin, the guillemets, the Russian alphabet and the numero sign.
    set(require 0020-007E,00AB,00BB,0401,0410-044F,0451,2116)
    set(weights 400 700)
    set(styles Regular Bold)
    foreach(weight style IN ZIP_LISTS weights styles)
        execute_process(
            COMMAND ${COMIC_RELIEF_PYTHON} ${COMIC_RELIEF_MERGE}
                    --family "Comic Relief" --weight ${weight} --require ${require}
                    ${dir}/ComicRelief-${style}.ttf
                    ${subsets}/comic-relief-latin-${weight}-normal.woff2
                    ${subsets}/comic-relief-cyrillic-${weight}-normal.woff2
            RESULT_VARIABLE result
            ERROR_VARIABLE error)
        if(NOT result EQUAL 0)
            message(WARNING "Merging the Comic Relief ${style} subsets failed: ${error}${without}")
            file(REMOVE ${COMIC_RELIEF_FILES})
            return()
        endif()
    endforeach()
    file(REMOVE_RECURSE ${dir}/package)
    file(WRITE ${stamp} ${wanted_stamp})
    set(COMIC_RELIEF_AVAILABLE TRUE PARENT_SCOPE)
endfunction()

_comic_relief_prepare()

function(suite_add_comic_relief target)
    if(COMIC_RELIEF_AVAILABLE)
        qt_add_resources(${target} comic_relief PREFIX /fonts BASE ${COMIC_RELIEF_DIR}
                         FILES ${COMIC_RELIEF_FILES})
    endif()
endfunction()
