# Run by the build (cmake -P) for each layer's library: fails when a source of
# the layer includes a header of a folder it may not use, so that the layers
# use only those below them.
#
#   -DORDNER=<folder of the layer>  -DERLAUBT=<folders it may include, "|" between>
#   -DSTEMPEL=<file touched when all is well>
cmake_minimum_required(VERSION 3.22)
string(REPLACE "|" ";" erlaubt "${ERLAUBT}")
file(GLOB quellen "${ORDNER}/*.h" "${ORDNER}/*.cpp")
set(verstoesse "")
foreach(quelle IN LISTS quellen)
    file(STRINGS "${quelle}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(zeile IN LISTS zeilen)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" ordner "${zeile}")
        if(NOT ordner IN_LIST erlaubt)
            string(APPEND verstoesse "\n  ${quelle}: ${zeile}")
        endif()
    endforeach()
endforeach()
if(verstoesse)
    message(FATAL_ERROR
        "A layer includes from above or beside it (it may use ${erlaubt}):${verstoesse}")
endif()
# Written rather than touched: that creates its folder too, which Ninja makes
# for an output and Make does not.
file(WRITE "${STEMPEL}" "")
