# The build's check of the floors (cmake/Stockwerkspruefung.cmake) on a copy of
# src/ablauf, the shared flow, with one include planted in it at a time: each
# wrong one fails with a message that names the including file and the one it
# includes; the right ones pass.
#
#   cmake -DQUELLEN=<src> -DERLAUBT=<what the build lets ablauf include, "|" between>
#         -DPRUEFUNG=<cmake/Stockwerkspruefung.cmake> -DARBEIT=<a folder to work in> -P this file
cmake_minimum_required(VERSION 3.22)
set(fehler "")

# DATEI (relative to src) gets the line ZEILE; ERWARTET is "ok" or the text
# that the failure has to hold besides DATEI.
function(fall name datei zeile erwartet)
    set(wurzel ${ARBEIT}/${name})
    file(REMOVE_RECURSE ${wurzel})
    file(COPY ${QUELLEN}/ablauf ${QUELLEN}/qt ${QUELLEN}/wortlaut DESTINATION ${wurzel})
    file(WRITE ${wurzel}/${datei} "#pragma once\n\n${zeile}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DWURZEL=${wurzel} -DSTOCKWERK=ablauf "-DERLAUBT=${ERLAUBT}"
                -DSTEMPEL=${wurzel}/geprueft -P ${PRUEFUNG}
        RESULT_VARIABLE status ERROR_VARIABLE meldung OUTPUT_QUIET)
    string(REGEX REPLACE "[ \t\n]+" " " meldung "${meldung}")
    if(erwartet STREQUAL "ok")
        if(NOT status EQUAL 0)
            string(APPEND fehler "\n${name}: refused: ${meldung}")
        endif()
    elseif(status EQUAL 0)
        string(APPEND fehler "\n${name}: passed, but src/${datei} has ${zeile}")
    else()
        foreach(teil "src/${datei}" "${erwartet}")
            string(FIND "${meldung}" "${teil}" stelle)
            if(stelle EQUAL -1)
                string(APPEND fehler "\n${name}: the message does not name ${teil}: ${meldung}")
            endif()
        endforeach()
    endif()
    set(fehler "${fehler}" PARENT_SCOPE)
endfunction()

fall(unveraendert ablauf/Gepflanzt.h "" ok)
fall(stockwerk_darunter ablauf/Gepflanzt.h "#include \"wortlaut/Sprache.h\"" ok)
fall(eigener_ordner ablauf/Gepflanzt.h "#include \"Dialoge.h\"" ok)
fall(erzeugt ablauf/Gepflanzt.h "#include \"ablauf/Version.h\"" ok)
fall(systemkopf ablauf/Gepflanzt.h "#include <QWidget>" ok)
fall(qt_kopf ablauf/Gepflanzt.h "#include \"qt/Hauptfenster.h\"" "qt/Hauptfenster.h")
fall(qt_kopf_in_spitzen ablauf/Gepflanzt.h "#include <qt/Hauptfenster.h>" "qt/Hauptfenster.h")
fall(qt_kopf_relativ ablauf/Gepflanzt.h "#include \"../qt/Hauptfenster.h\"" "qt/Hauptfenster.h")
fall(darueber ablauf/Gepflanzt.cpp "#include \"befehlszeile/Befehlszeile.h\"" "befehlszeile/Befehlszeile.h")
fall(unter_einem_stockwerk ablauf/Gepflanzt.h "#include \"wortlaut/tief/Kopf.h\"" "wortlaut/tief/Kopf.h")
fall(aus_einem_unterordner ablauf/tief/Gepflanzt.h "#include \"qt/Hauptfenster.h\"" "qt/Hauptfenster.h")
fall(ausserhalb ablauf/Gepflanzt.h "#include \"../../tests/support/Dateien.h\"" "tests/support/Dateien.h")

if(fehler)
    message(FATAL_ERROR "The floor check:${fehler}")
endif()
message(STATUS "The floor check refuses every wrong include planted and passes the right ones")
