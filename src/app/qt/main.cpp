#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Sprache.h"
#include "app/Stapellauf.h"
#include "app/Ursache.h"
#include "app/qt/Fensterprogramm.h"
#include "plattform/Dateisystem.h"
#include "plattform/Pfadtext.h"
#include "plattform/Systemfehler.h"

// The program as a script or a desktop starts it. It links no toolkit: with
// arguments it converts on its command line (and answers --hilfe and --version)
// with the standard library alone, fast and small, over ssh and without a
// display. Without any it becomes the Qt window: it replaces itself with the
// window program beside it, so that nothing waits in between and the window
// keeps this process, its id and its exit status.
int main(int argc, char* argv[]) {
    valdrome::dateigrenzeAlsSchreibfehler();
    valdrome::setzeSprache(valdrome::spracheDesSystems());
    if (argc > 1) {
        const std::vector<std::string> argumente(argv + 1, argv + argc);
        return valdrome::stapellauf(argumente, {std::cin, std::cout, std::cerr, std::cout});
    }
    const std::filesystem::path fenster =
        valdrome::programmverzeichnis() / valdrome::fensterprogramm;
    char* const aufruf[] = {argv[0], nullptr};
    execv(fenster.c_str(), aufruf);
    std::cerr << "valdrome: "
              << valdrome::tr("Das Fenster \"%1\" startet nicht: %2",
                              {valdrome::alsUtf8(fenster), valdrome::ursache(valdrome::cFehler(errno))})
              << '\n';
    return 1;
}
