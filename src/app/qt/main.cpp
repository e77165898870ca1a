#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/Stapellauf.h"
#include "app/qt/Hauptfenster.h"
#include "app/qt/Uebersetzung.h"
#include "plattform/Dateisystem.h"

// With arguments the program converts on its command line and never touches the
// display, so that it runs over ssh and in scripts; without any it opens its window.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    if (argc > 1) {
        const std::vector<std::string> argumente(argv + 1, argv + argc);
        return valdrome::stapellauf(argumente, {std::cin, std::cout, std::cerr, std::cout});
    }
    QApplication anwendung(argc, argv);
    valdrome::deutscheQtTexte(anwendung);

    valdrome::Hauptfenster fenster;
    fenster.zeigeZentriert();
    return QApplication::exec();
}
