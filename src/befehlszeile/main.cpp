#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "befehlszeile/Befehlszeile.h"
#include "befehlszeile/Befehlszeilenlauf.h"
#include "plattform/Dateisystem.h"
#include "plattform/Pfadtext.h"
#include "plattform/Systemfehler.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"

namespace {

// The Qt window as a program of its own, in the folder of this one, which
// starts it; both read valdrome.cfg from that one folder. The build names it
// (src/qt/Qt.cmake).
constexpr char fensterprogramm[] = VALDROME_FENSTERPROGRAMM;

// X11 or Wayland; without either the window could not open, and the program
// started without arguments, or with only a list, gives a usage error rather
// than a crash or a program that hangs.
bool bildschirmVorhanden() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* wert = std::getenv(name);
        if (wert != nullptr && *wert != '\0') return true;
    }
    return false;
}

// Replaces this process with the window program beside it; returns only when
// that fails. The list, if any, is the window program's one argument.
int fensterStarten(char* programmname, char* liste) {
    const std::filesystem::path fenster =
        valdrome::programmverzeichnis() / fensterprogramm;
    char* const aufruf[] = {programmname, liste, nullptr};
    execv(fenster.c_str(), aufruf);
    std::cerr << "valdrome: "
              << valdrome::tr("Das Fenster \"%1\" startet nicht: %2",
                              {valdrome::alsUtf8(fenster), valdrome::ursache(valdrome::cFehler(errno))})
              << '\n';
    return 1;
}

}  // namespace

// The program as a script or a desktop starts it. It links no toolkit: with
// arguments it converts on its command line (and answers --hilfe and --version)
// with the standard library alone, fast and small, over ssh and without a
// display. Without any, or with one that names a list (dropped on the program,
// or opened with it), it becomes the Qt window: it replaces itself with the
// window program beside it, so that nothing waits in between and the window
// keeps this process, its id and its exit status.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    if (argc > 1) {
        const std::vector<std::string> argumente(argv + 1, argv + argc);
        if (valdrome::listeFuersFenster(argumente) && bildschirmVorhanden()) {
            return fensterStarten(argv[0], argv[1]);
        }
        return valdrome::befehlszeilenlauf(argumente, {std::cin, std::cout, std::cerr, std::cout});
    }
    // Qt would abort without a display; this says why and what works instead.
    if (!bildschirmVorhanden()) return valdrome::ohneBildschirm(std::cerr);
    return fensterStarten(argv[0], nullptr);
}
