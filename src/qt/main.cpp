#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "plattform/Dateisystem.h"
#include "qt/Hauptfenster.h"
#include "qt/Uebersetzung.h"
#include "wortlaut/Sprache.h"

// The window program, started by valdrome without arguments or with a list to
// convert. Qt takes its own arguments (-platform, -style and the like) out
// first; what remains is taken as dropped on the window once it shows.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    QApplication anwendung(argc, argv);
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    if (valdrome::sprache() == valdrome::Sprache::Deutsch) valdrome::deutscheQtTexte(anwendung);

    valdrome::Hauptfenster fenster;
    fenster.zeigeZentriert();
    const std::vector<std::filesystem::path> liste(argv + 1, argv + argc);
    if (!liste.empty()) QTimer::singleShot(0, &fenster, [&fenster, liste] { fenster.ablegen(liste); });
    return QApplication::exec();
}
