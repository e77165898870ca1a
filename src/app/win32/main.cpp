#include <cstdlib>
#include <exception>

#include "app/win32/Hauptfenster.h"
#include "app/win32/Systemdialoge.h"

namespace {

// A program that cannot even show its window says so in a box of its own.
int fehlerbeimStart(const char* ursache) {
    valdrome::win32::Systemdialoge(nullptr).Meldung(valdrome::fehlermeldung(ursache));
    return EXIT_FAILURE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int anzeige) {
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    try {
        valdrome::win32::Hauptfenster fenster;
        fenster.zeigeZentriert(anzeige);
        return valdrome::win32::nachrichtenschleife(fenster.hwnd());
    } catch (const std::exception& fehler) {
        return fehlerbeimStart(fehler.what());
    }
}
