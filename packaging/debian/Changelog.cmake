# Writes the Debian changelog of the package from CHANGELOG.md, which is kept
# in the form of Keep a Changelog: one entry per released version, newest
# first, and the "Unreleased" section as an entry of the version being built
# when CHANGELOG.md has none for it yet (distribution UNRELEASED).
#
#   cmake -DQUELLE=CHANGELOG.md -DZIEL=changelog -DVERSION=1.2.3
#         -DVERWALTER="Name <address>" -P Changelog.cmake

foreach(wert QUELLE ZIEL VERSION VERWALTER)
    if(NOT DEFINED ${wert})
        message(FATAL_ERROR "Changelog.cmake needs -D${wert}=...")
    endif()
endforeach()

# "Sun, 13 Dec 2026 00:00:00 +0000" for "2026-12-13"; Zeller's congruence
# gives the weekday.
function(rfc2822 datum ergebnis)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${datum}")
    if(NOT CMAKE_MATCH_0)
        message(FATAL_ERROR "CHANGELOG.md: date '${datum}' is not YYYY-MM-DD")
    endif()
    set(jahr ${CMAKE_MATCH_1})
    math(EXPR monat "${CMAKE_MATCH_2} + 0")
    math(EXPR tag "${CMAKE_MATCH_3} + 0")
    set(m ${monat})
    set(j ${jahr})
    if(m LESS 3)
        math(EXPR m "${m} + 12")
        math(EXPR j "${j} - 1")
    endif()
    math(EXPR h "(${tag} + (13 * (${m} + 1)) / 5 + ${j} % 100 + (${j} % 100) / 4 + (${j} / 100) / 4 + 5 * (${j} / 100)) % 7")
    set(wochentage Sat Sun Mon Tue Wed Thu Fri)
    set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET wochentage ${h} wochentag)
    math(EXPR index "${monat} - 1")
    list(GET monate ${index} monatsname)
    if(tag LESS 10)
        set(tag "0${tag}")
    endif()
    set(${ergebnis} "${wochentag}, ${tag} ${monatsname} ${jahr} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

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
            string(TIMESTAMP heute "%Y-%m-%d" UTC)
            rfc2822("${heute}" zeit)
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
