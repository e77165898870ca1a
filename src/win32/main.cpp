#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "befehlszeile/Befehlszeile.h"
#include "befehlszeile/Befehlszeilenlauf.h"
#include "win32/Hauptfenster.h"
#include "win32/Konsole.h"
#include "win32/Systemdialoge.h"
#include "wortlaut/Sprache.h"

namespace {

// A program that cannot even show its window says so in a box of its own.
int fehlerbeimStart(const char* ursache) {
    valdrome::win32::Systemdialoge(nullptr).Meldung(valdrome::fehlermeldung(ursache));
    return EXIT_FAILURE;
}

// The exe is handed out as a single file and is often started from the
// Downloads folder, where Windows would otherwise look first for any DLL that
// is loaded by name later: by the common controls (the visual styles), the
// file dialogs and the shell on the program's behalf. Only Windows' own
// folder is searched from here on, and never the current one. A Windows that
// refuses is no reason not to start: it searches as it always did.
void nurSystemDlls() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");
}

}  // namespace

// With arguments the program converts on its command line, shows no window,
// and passes the exit status on; without any it opens its window. One
// argument that names a file (a list dropped on the program's icon, or opened
// with it) opens the window, which converts that list.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int anzeige) {
    nurSystemDlls();
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    const std::vector<std::string> argumente = valdrome::win32::aufrufargumente();
    const std::optional<std::filesystem::path> liste = valdrome::listeFuersFenster(argumente);
    if (!argumente.empty() && !liste) {
        valdrome::win32::Konsolenausgabe konsole;
        return valdrome::befehlszeilenlauf(argumente,
                                    {konsole.ein(), konsole.aus(), konsole.fehler(), konsole.dxf()});
    }
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente),
                                        ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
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
