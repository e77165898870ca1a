# The native Windows window around the shared flow of src/ablauf: plain Win32
# controls and the common dialogs, in one static valdrome.exe that needs no DLL
# beyond those of Windows itself.
enable_language(RC)

# Window and system dialogs, in a library of their own so that the window
# tests link the same code as the program.
add_library(valdrome_win32 STATIC
    win32/Text.cpp
    win32/Anordnung.cpp
    win32/Anzeige.cpp
    win32/Inhaltsbedarf.cpp
    win32/Kennungsfeld.cpp
    win32/Systemdialoge.cpp
    win32/Vorschauzellen.cpp
    win32/Programmfenster.cpp
    win32/Vorschaufenster.cpp
    win32/Hauptfenster.cpp
    win32/Konsole.cpp
)
# Windows 10 1607 or later: the per-monitor DPI functions.
target_compile_definitions(valdrome_win32 PUBLIC
    UNICODE _UNICODE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_link_libraries(valdrome_win32 PUBLIC valdrome_befehlszeile comctl32 comdlg32 shell32)

# The icon in every size Windows asks for (16, 32, 48 and 256 pixels), made of
# the same images as the Qt window's (bilder/valdrome-*.png), once: when
# they change, it is made anew from them (icotool -c of icoutils, for one).
set(valdrome_symboldatei ${CMAKE_CURRENT_SOURCE_DIR}/bilder/valdrome.ico)
set(valdrome_manifest ${CMAKE_CURRENT_BINARY_DIR}/valdrome.manifest)
configure_file(win32/valdrome.manifest.in ${valdrome_manifest} @ONLY)
configure_file(win32/valdrome.rc.in ${CMAKE_CURRENT_BINARY_DIR}/valdrome.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/valdrome.rc PROPERTIES
    OBJECT_DEPENDS "${valdrome_symboldatei};${valdrome_manifest}")

# Icon, manifest and version, linked into the program and into the window tests.
add_library(valdrome_ressourcen OBJECT ${CMAKE_CURRENT_BINARY_DIR}/valdrome.rc)

add_executable(valdrome WIN32 win32/main.cpp $<TARGET_OBJECTS:valdrome_ressourcen>)
target_link_libraries(valdrome PRIVATE valdrome_win32)
target_compile_options(valdrome PRIVATE -municode)
# Stripped in release builds: the exe is what users download.
target_link_options(valdrome PRIVATE -municode $<$<CONFIG:Release,MinSizeRel>:-s>)
set_target_properties(valdrome PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include(${PROJECT_SOURCE_DIR}/packaging/windows/Signatur.cmake)
include(${PROJECT_SOURCE_DIR}/packaging/windows/Msi.cmake)
