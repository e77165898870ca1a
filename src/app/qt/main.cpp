#include <QApplication>

#include "app/qt/Hauptfenster.h"
#include "app/qt/Uebersetzung.h"
#include "plattform/Dateisystem.h"

// The program takes no arguments of its own; QApplication takes Qt's.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    QApplication anwendung(argc, argv);
    valdrome::deutscheQtTexte(anwendung);

    valdrome::Hauptfenster fenster;
    fenster.zeigeZentriert();
    return QApplication::exec();
}
