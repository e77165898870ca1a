# Run by the build (cmake -P) for each floor's library: fails when a source of
# the floor, in its folder or below, includes a file whose folder is not one of
# the floors it may use, so that each floor uses only those below it.
#
#   -DWURZEL=<src>  -DSTOCKWERK=<the floor's folder, relative to src>
#   -DERLAUBT=<floors it may include, "|" between>  -DSTEMPEL=<file written when all is well>
#
# An include is judged by the whole folder of the file it names, at any depth:
# a floor is one folder, and a file in a folder below it (or anywhere else) is
# not part of any floor. A quoted include is looked for beside the including
# file first, as the compiler looks for it; then, like an include in angle
# brackets, below src (a file made by the build, such as ablauf/Version.h,
# counts as its floor's). An include in angle brackets that names no file of
# src is a system header.
cmake_minimum_required(VERSION 3.22)
string(REPLACE "|" ";" erlaubt "${ERLAUBT}")
file(GLOB_RECURSE quellen "${WURZEL}/${STOCKWERK}/*.h" "${WURZEL}/${STOCKWERK}/*.cpp")
list(SORT quellen)
set(verstoesse "")
foreach(quelle IN LISTS quellen)
    file(RELATIVE_PATH quellname "${WURZEL}" "${quelle}")
    get_filename_component(quellordner "${quelle}" DIRECTORY)
    file(STRINGS "${quelle}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(zeile IN LISTS zeilen)
        string(REGEX MATCH "include[ \t]*([\"<])([^\">]+)" _ "${zeile}")
        set(klammer "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        if(klammer STREQUAL "\"" AND EXISTS "${quellordner}/${name}")
            file(RELATIVE_PATH datei "${WURZEL}" "${quellordner}/${name}")
        elseif(klammer STREQUAL "\"" OR EXISTS "${WURZEL}/${name}")
            set(datei "${name}")
        else()
            continue()
        endif()
        cmake_path(NORMAL_PATH datei)
        cmake_path(GET datei PARENT_PATH ordner)
        if(NOT ordner IN_LIST erlaubt)
            if(ordner STREQUAL "")
                set(ordner "src itself")
            endif()
            string(APPEND verstoesse "\n  src/${quellname} includes ${datei} (folder ${ordner})")
        endif()
    endforeach()
endforeach()
if(verstoesse)
    list(JOIN erlaubt ", " erlaubtliste)
    message(FATAL_ERROR "The floor ${STOCKWERK} includes from a folder that is not a floor "
        "below it or its own (it may include only ${erlaubtliste}):${verstoesse}")
endif()
# Written rather than touched: that creates its folder too, which Ninja makes
# for an output and Make does not.
file(WRITE "${STEMPEL}" "")
