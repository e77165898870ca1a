# Writes the Debian changelog of the package from CHANGELOG.md, which is kept
# in the form of Keep a Changelog: one entry per released version, newest
# first, and the "Unreleased" section as an entry of the version being built
# when CHANGELOG.md has none for it yet (distribution UNRELEASED).
#
#   cmake -DQUELLE=CHANGELOG.md -DZIEL=changelog -DVERSION=1.2.3
#         -DVERWALTER="Name <address>" -DZEITPUNKT=<seconds since 1970> -P Changelog.cmake
#
# ZEITPUNKT (the build's SOURCE_DATE_EPOCH) dates the unreleased entry, so that
# the same sources give the same changelog on any day.

foreach(wert QUELLE ZIEL VERSION VERWALTER ZEITPUNKT)
    if(NOT DEFINED ${wert})
        message(FATAL_ERROR "Changelog.cmake needs -D${wert}=...")
    endif()
endforeach()

# "Sun, 13 Dec 2026 00:00:00 +0000" for "2026-12-13" (or "@<seconds>", that
# day), as date(1) writes it.
function(rfc2822 datum ergebnis)
    if(NOT datum MATCHES "^([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]|@[0-9]+)$")
        message(FATAL_ERROR "CHANGELOG.md: date '${datum}' is not YYYY-MM-DD")
    endif()
    execute_process(COMMAND date -u -d "${datum}" "+%a, %d %b %Y 00:00:00 +0000"
        OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE fehler RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "CHANGELOG.md: no such date '${datum}': ${fehler}")
    endif()
    set(${ergebnis} "${zeit}" PARENT_SCOPE)
endfunction()
# English names of days and months, whatever the builder's language.
set(ENV{LC_ALL} C)

# One change as a Debian bullet: "  * " and lines of at most 80 columns.
function(punkt text ergebnis)
    string(REPLACE "`" "" text "${text}")
    string(REGEX REPLACE " +" ";" woerter "${text}")
    set(zeilen "")
    set(zeile "  *")
    foreach(wort IN LISTS woerter)
        string(LENGTH "${zeile} ${wort}" laenge)
        if(laenge GREATER 80)
            string(APPEND zeilen "${zeile}\n")
            set(zeile "   ")
        endif()
        string(APPEND zeile " ${wort}")
    endforeach()
    set(${ergebnis} "${zeilen}${zeile}\n" PARENT_SCOPE)
endfunction()

file(STRINGS "${QUELLE}" zeilen ENCODING UTF-8)

# Is the version being built released already?
set(veroeffentlicht FALSE)
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^## \\[${VERSION}\\]")
        set(veroeffentlicht TRUE)
    endif()
endforeach()

set(ausgabe "")
set(eintrag "")      # the bullets of the entry being read
set(kopf "")         # its first line
set(fuss "")         # its signature line
set(art "")          # the "###" heading the bullets stand under
set(punkttext "")    # the bullet being read, which may run over several lines
set(aktiv FALSE)

macro(punkt_abschliessen)
    if(NOT punkttext STREQUAL "")
        punkt("${art}: ${punkttext}" fertig)
        string(APPEND eintrag "${fertig}")
        set(punkttext "")
    endif()
endmacro()
macro(eintrag_abschliessen)
    punkt_abschliessen()
    if(aktiv)
        string(APPEND ausgabe "${kopf}\n\n${eintrag}\n${fuss}\n\n")
    endif()
    set(eintrag "")
    set(aktiv FALSE)
endmacro()

foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^## \\[([^]]+)\\]( - ([0-9-]+))?")
        eintrag_abschliessen()
        set(version "${CMAKE_MATCH_1}")
        set(datum "${CMAKE_MATCH_3}")
        if(version STREQUAL "Unreleased")
            if(veroeffentlicht)
                continue()
            endif()
            rfc2822("@${ZEITPUNKT}" zeit)
            set(kopf "valdrome (${VERSION}) UNRELEASED; urgency=medium")
        else()
            rfc2822("${datum}" zeit)
            set(kopf "valdrome (${version}) unstable; urgency=medium")
        endif()
        set(fuss " -- ${VERWALTER}  ${zeit}")
        set(aktiv TRUE)
    elseif(zeile MATCHES "^### (.+)$")
        punkt_abschliessen()
        set(art "${CMAKE_MATCH_1}")
    elseif(zeile MATCHES "^- (.+)$")
        punkt_abschliessen()
        set(punkttext "${CMAKE_MATCH_1}")
    elseif(zeile MATCHES "^  +(.+)$" AND NOT punkttext STREQUAL "")
        string(APPEND punkttext " ${CMAKE_MATCH_1}")
    endif()
endforeach()
eintrag_abschliessen()

if(ausgabe STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md holds no entry for ${VERSION}")
endif()
string(STRIP "${ausgabe}" ausgabe)
file(WRITE "${ZIEL}" "${ausgabe}\n")
