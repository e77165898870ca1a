# The Qt 6 Widgets window around the shared flow of src/ablauf.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

# Window and system dialogs, in a library of their own so that the widget tests
# link the same code as the program.
add_library(valdrome_qt STATIC
    qt/Kennungsfeld.cpp
    qt/Optionsknopf.cpp
    qt/Fensteraufbau.cpp
    qt/Systemdialoge.cpp
    qt/Eingabesperre.cpp
    qt/Ablageziel.cpp
    qt/Hauptfenster.cpp
    qt/Vorschaumodell.cpp
    qt/Linientypdelegat.cpp
    qt/Vorschaufenster.cpp
    qt/Uebersetzung.cpp
)
set_target_properties(valdrome_qt PROPERTIES AUTOMOC ON)
target_link_libraries(valdrome_qt PUBLIC valdrome_ablauf Qt6::Widgets)

# The window icon; Qt links the resource into whatever uses the library. Format
# 1 stores no file times, which would differ from one checkout to the next.
qt_add_resources(valdrome_qt valdrome_bilder
    PREFIX /valdrome
    OPTIONS --format-version 1
    BASE bilder
    FILES
        bilder/valdrome-16.png
        bilder/valdrome-32.png
        bilder/valdrome-48.png
        bilder/valdrome-256.png
)

# The window as a program of its own, valdrome-fenster.
qt_add_executable(valdrome_fensterprogramm qt/main.cpp)
target_link_libraries(valdrome_fensterprogramm PRIVATE valdrome_qt)
set_target_properties(valdrome_fensterprogramm PROPERTIES OUTPUT_NAME valdrome-fenster)
