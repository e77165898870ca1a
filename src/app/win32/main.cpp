#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"
#include "app/Befehlszeilenlauf.h"
#include "app/Sprache.h"
#include "app/win32/Hauptfenster.h"
#include "app/win32/Konsole.h"
#include "app/win32/Systemdialoge.h"

namespace {

// A program that cannot even show its window says so in a box of its own.
int fehlerbeimStart(const char* ursache) {
    valdrome::win32::Systemdialoge(nullptr).Meldung(valdrome::fehlermeldung(ursache));
    return EXIT_FAILURE;
}

}  // namespace

// With arguments the program converts on its command line, shows no window,
// and passes the exit status on; without any it opens its window. One
// argument that names a file (a list dropped on the program's icon, or opened
// with it) opens the window, which converts that list.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int anzeige) {
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    const std::vector<std::string> argumente = valdrome::win32::aufrufargumente();
    const std::optional<std::filesystem::path> liste = valdrome::listeFuersFenster(argumente);
    if (!argumente.empty() && !liste) {
        valdrome::win32::Konsolenausgabe konsole;
        return valdrome::befehlszeilenlauf(argumente,
                                    {konsole.ein(), konsole.aus(), konsole.fehler(), konsole.dxf()});
    }
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    try {
        valdrome::win32::Hauptfenster fenster;
        fenster.zeigeZentriert(anzeige);
        if (liste) fenster.ablegen({*liste});
        return valdrome::win32::nachrichtenschleife(fenster.hwnd());
    } catch (const std::exception& fehler) {
        return fehlerbeimStart(fehler.what());
    }
}
