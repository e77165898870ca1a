# The Qt 6 Widgets window around the shared flow of src/app.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

# Window and system dialogs, in a library of their own so that the widget tests
# link the same code as the program.
add_library(valdrome_fenster STATIC
    app/qt/Kennungsfeld.cpp
    app/qt/Optionsknopf.cpp
    app/qt/Fensteraufbau.cpp
    app/qt/Systemdialoge.cpp
    app/qt/Eingabesperre.cpp
    app/qt/Hauptfenster.cpp
    app/qt/Uebersetzung.cpp
)
set_target_properties(valdrome_fenster PROPERTIES AUTOMOC ON)
target_link_libraries(valdrome_fenster PUBLIC valdrome_ablauf Qt6::Widgets)

# The window icon; Qt links the resource into whatever uses the library. Format
# 1 stores no file times, which would differ from one checkout to the next.
qt_add_resources(valdrome_fenster valdrome_bilder
    PREFIX /valdrome
    OPTIONS --format-version 1
    BASE app/bilder
    FILES
        app/bilder/valdrome-16.png
        app/bilder/valdrome-32.png
        app/bilder/valdrome-48.png
        app/bilder/valdrome-256.png
)

# The window as a program of its own, valdrome-fenster.
qt_add_executable(valdrome_fensterprogramm app/qt/Fensterprogramm.cpp)
target_link_libraries(valdrome_fensterprogramm PRIVATE valdrome_fenster)
set_target_properties(valdrome_fensterprogramm PROPERTIES OUTPUT_NAME valdrome-fenster)

# The program valdrome: the command line without any toolkit, which hands over
# to valdrome-fenster beside it when started without arguments. Built with it,
# so that a built valdrome always finds its window.
add_executable(valdrome app/qt/main.cpp)
target_link_libraries(valdrome PRIVATE valdrome_ablauf)
# valdrome starts the window program by the file name set above.
target_compile_definitions(valdrome PRIVATE
    VALDROME_FENSTERPROGRAMM="$<TARGET_FILE_NAME:valdrome_fensterprogramm>")
add_dependencies(valdrome valdrome_fensterprogramm)
