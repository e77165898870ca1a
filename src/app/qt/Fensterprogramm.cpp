#include <QApplication>

#include "app/Sprache.h"
#include "app/qt/Hauptfenster.h"
#include "app/qt/Uebersetzung.h"
#include "plattform/Dateisystem.h"

// The window program, started by valdrome when it has no arguments. Arguments
// are Qt's own (-platform, -style and the like); it converts only in its window.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    QApplication anwendung(argc, argv);
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    if (valdrome::sprache() == valdrome::Sprache::Deutsch) valdrome::deutscheQtTexte(anwendung);

    valdrome::Hauptfenster fenster;
    fenster.zeigeZentriert();
    return QApplication::exec();
}
