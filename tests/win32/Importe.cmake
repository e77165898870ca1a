# Reads valdrome.exe's import table with objdump: the program restricts where
# Windows looks for DLLs loaded by name (SetDefaultDllDirectories and
# SetDllDirectoryW from KERNEL32), and imports no DLL but those Windows loads
# only from its own folder (known DLLs) or, for COMCTL32, from the side-by-side
# store the manifest names. Without these the single exe, started from the
# Downloads folder, would run a DLL of a known name placed there.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMM=valdrome.exe -P Importe.cmake
cmake_minimum_required(VERSION 3.22)

foreach(noetig OBJDUMP PROGRAMM)
    if(NOT ${noetig})
        message(FATAL_ERROR "usage: cmake -DOBJDUMP=... -DPROGRAMM=... -P Importe.cmake")
    endif()
endforeach()
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMM}
    OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAMM} failed (${status}): ${fehler}")
endif()

# The functions imported from each DLL, as objdump lists them: a line
# "DLL Name: X.dll", then one line per function with its hint and name.
string(REPLACE "\n" ";" zeilen "${ausgabe}")
set(dlls)
set(dll)
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^[ \t]*DLL Name: ([^ \t]+)")
        string(TOUPPER "${CMAKE_MATCH_1}" dll)
        list(APPEND dlls ${dll})
        set(funktionen_${dll})
    elseif(dll AND zeile MATCHES "^[ \t]*[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_@]*)")
        list(APPEND funktionen_${dll} ${CMAKE_MATCH_1})
    elseif(zeile MATCHES "^[ \t]*$")
        set(dll)
    endif()
endforeach()
if(NOT dlls)
    message(FATAL_ERROR "no import table in ${PROGRAMM}:\n${ausgabe}")
endif()
message(STATUS "${PROGRAMM} imports from: ${dlls}")

foreach(funktion SetDefaultDllDirectories SetDllDirectoryW)
    if(NOT funktion IN_LIST funktionen_KERNEL32.DLL)
        message(FATAL_ERROR "${PROGRAMM} does not call ${funktion}: "
            "Windows would look for DLLs loaded by name in the program's folder first")
    endif()
endforeach()

set(geschuetzt ADVAPI32.DLL COMCTL32.DLL COMDLG32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL
    SHELL32.DLL USER32.DLL)
foreach(dll IN LISTS dlls)
    if(NOT dll IN_LIST geschuetzt)
        message(FATAL_ERROR "${PROGRAMM} imports ${dll}, which Windows may load from the "
            "program's folder; only ${geschuetzt} are known to be loaded from Windows' own")
    endif()
endforeach()
message(STATUS "SetDefaultDllDirectories and SetDllDirectoryW imported; no other DLLs")
