# The desktop program (Qt 6 Widgets) around the conversion core.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

# Window, dialogs and the conversion run, in a library of their own so that the
# widget tests link the same code as the program.
add_library(valdrome_fenster STATIC
    app/Cp1252.cpp
    app/Kennungsfeld.cpp
    app/Optionsknopf.cpp
    app/Fensteraufbau.cpp
    app/Dateiwahl.cpp
    app/Systemdialoge.cpp
    app/Eingabesperre.cpp
    app/Umwandlungslauf.cpp
    app/Hauptfenster.cpp
    app/Uebersetzung.cpp
)
set_target_properties(valdrome_fenster PROPERTIES AUTOMOC ON)
target_link_libraries(valdrome_fenster PUBLIC valdrome_kern Qt6::Widgets)

# The window icon; Qt links the resource into whatever uses the library.
qt_add_resources(valdrome_fenster valdrome_bilder
    PREFIX /valdrome
    BASE app/bilder
    FILES
        app/bilder/valdrome-16.png
        app/bilder/valdrome-32.png
        app/bilder/valdrome-48.png
        app/bilder/valdrome-256.png
)

# WIN32: a windowed program on Windows, without a console.
qt_add_executable(valdrome WIN32 app/main.cpp)
target_link_libraries(valdrome PRIVATE valdrome_fenster)
