// valdrome.exe on its command line, started as a process of its own as cmd or
// a script starts it: the arguments arrive in UTF-16 and reach the files and
// the messages unchanged, the output goes to the handles it was given, and
// the exit status is passed on. Every whole-conversion case gives its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Prozesshilfen.h"
#include "ablauf/Version.h"
#include "dxf/FesteBloecke.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Faelle.h"
#include "support/Prozess.h"
#include "win32/Text.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Handle;
using test::leseDatei;
using test::programm;

// One argument quoted as CommandLineToArgvW reads it back: backslashes are
// doubled only before a quote.
std::wstring zitiert(const std::wstring& argument) {
    std::wstring text = L"\"";
    std::size_t schraege = 0;
    for (const wchar_t zeichen : argument) {
        if (zeichen == L'\\') {
            ++schraege;
        } else if (zeichen == L'"') {
            text.append(schraege + 1, L'\\');
            schraege = 0;
        } else {
            schraege = 0;
        }
        text += zeichen;
    }
    text.append(schraege, L'\\');
    return text + L"\"";
}

struct Lauf {
    DWORD status = 0;
    std::string aus;
    std::string fehler;
};

Handle erbbareDatei(const fs::path& pfad, bool lesen = false) {
    SECURITY_ATTRIBUTES erbbar{sizeof(erbbar), nullptr, TRUE};
    return Handle(CreateFileW(pfad.c_str(), lesen ? GENERIC_READ : GENERIC_WRITE, FILE_SHARE_READ,
                              &erbbar, lesen ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
}

// Runs valdrome.exe with the arguments, its output into files, and waits for it.
// Standard input comes from the file named, if any.
Lauf starte(const std::vector<std::wstring>& argumente, const test::TempOrdner& ordner,
            const fs::path& eingabe = {}) {
    std::wstring befehl = zitiert(programm().native());
    for (const std::wstring& argument : argumente) befehl += L" " + zitiert(argument);
    Lauf lauf;
    {
        const Handle aus = erbbareDatei(ordner / "aus.txt");
        const Handle fehler = erbbareDatei(ordner / "fehler.txt");
        const Handle ein = eingabe.empty() ? Handle() : erbbareDatei(eingabe, true);
        STARTUPINFOW start{};
        start.cb = sizeof(start);
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = ein.get();
        start.hStdOutput = aus.get();
        start.hStdError = fehler.get();
        PROCESS_INFORMATION prozess{};
        if (!test::starteProzess(nullptr, befehl, true, start, prozess)) {
            ADD_FAILURE() << "CreateProcessW: error " << GetLastError();
            return lauf;
        }
        const Handle prozessHandle(prozess.hProcess);
        const Handle faden(prozess.hThread);
        EXPECT_EQ(WaitForSingleObject(prozess.hProcess, 60000), WAIT_OBJECT_0);
        GetExitCodeProcess(prozess.hProcess, &lauf.status);
    }
    lauf.aus = leseDatei(ordner / "aus.txt");
    lauf.fehler = leseDatei(ordner / "fehler.txt");
    return lauf;
}

std::wstring breit(const fs::path& pfad) { return pfad.native(); }

class WindowsBefehlszeileFall : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowsBefehlszeileFall, SchreibtGenauDieErwarteteDatei) {
    const fs::path fall = fs::path(VALDROME_TESTDATEN) / GetParam();
    test::TempOrdner ordner;
    std::vector<std::wstring> argumente;
    for (const std::string& argument : test::argumenteFuer(fall, ordner / "Layer.dxf")) {
        argumente.push_back(win32::breit(argument));
    }

    const Lauf lauf = starte(argumente, ordner);
    EXPECT_EQ(lauf.status, 0u) << lauf.fehler;
    EXPECT_EQ(leseDatei(ordner / "Layer.dxf"), test::erwarteteDatei(fall));
    EXPECT_NE(lauf.aus.find("Layer.dxf\" geschrieben"), std::string::npos) << lauf.aus;
}

INSTANTIATE_TEST_SUITE_P(Faelle, WindowsBefehlszeileFall,
                         ::testing::ValuesIn(test::faelle(VALDROME_TESTDATEN)),
                         [](const auto& info) { return info.param; });

// Names no Western code page holds all of: they must pass from the command
// line to the file system and into the messages without a narrow step.
TEST(WindowsBefehlszeile, PfadeMitUmlautenUndAnderenSchriften) {
    test::TempOrdner ordner;
    const fs::path liste = ordner.pfad() / fs::path(u8"Ebenen Straße Ω.txt");
    const fs::path dxf = ordner.pfad() / fs::path(u8"Plän Łódź.dxf");
    test::schreibeDatei(liste, "u Wand\r\n");

    const Lauf lauf = starte({L"--kurz", breit(liste), breit(dxf)}, ordner);
    EXPECT_EQ(lauf.status, 0u) << lauf.fehler;
    EXPECT_TRUE(fs::exists(dxf));
    EXPECT_NE(lauf.aus.find("Plän Łódź.dxf\" geschrieben: 1 Layer"), std::string::npos) << lauf.aus;

    // A failure names the file in the message, in UTF-8.
    const Lauf nochmal = starte({breit(liste), breit(dxf)}, ordner);
    EXPECT_EQ(nochmal.status, 1u);
    EXPECT_NE(nochmal.fehler.find("Plän Łódź.dxf"), std::string::npos) << nochmal.fehler;
}

TEST(WindowsBefehlszeile, ExitstatusUndAusgaben) {
    struct Fall {
        const char* fall;
        std::vector<std::wstring> argumente;
        DWORD status;
        std::string aus;     // found in standard output
        std::string fehler;  // found in standard error
    };
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "u Wand\r\n");
    test::schreibeDatei(ordner / "alt.dxf", "alt");
    const std::wstring liste = breit(ordner / "liste.txt");
    const Fall faelle[] = {
        {"Version", {L"--version"}, 0, "Valdrome " VALDROME_VERSION "\n", ""},
        {"Hilfe", {L"--hilfe"}, 0, "--ersetzen", ""},
        {"still", {L"--still", liste, breit(ordner / "neu.dxf")}, 0, "", ""},
        {"vorhandene Datei", {liste, breit(ordner / "alt.dxf")}, 1, "", "--ersetzen"},
        {"fehlende Liste", {breit(ordner / "fehlt.txt"), breit(ordner / "nie.dxf")}, 1, "",
         "fehlt.txt"},
        // One list alone opens the window; one that is not there stays a usage error.
        {"eine fehlende Liste allein", {breit(ordner / "fehlt.txt")}, 2, "",
         "Die DXF-Datei fehlt."},
        {"unbekannte Einstellung", {L"--gibtsnicht", liste, breit(ordner / "nie.dxf")}, 2, "",
         "--gibtsnicht"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const Lauf lauf = starte(fall.argumente, ordner);
        EXPECT_EQ(lauf.status, fall.status);
        if (fall.aus.empty()) {
            EXPECT_EQ(lauf.aus, "");
        } else {
            EXPECT_NE(lauf.aus.find(fall.aus), std::string::npos) << lauf.aus;
        }
        if (fall.fehler.empty()) {
            EXPECT_EQ(lauf.fehler, "");
        } else {
            EXPECT_NE(lauf.fehler.find(fall.fehler), std::string::npos) << lauf.fehler;
        }
    }
    EXPECT_EQ(leseDatei(ordner / "alt.dxf"), "alt");
    EXPECT_TRUE(fs::exists(ordner / "neu.dxf"));
    EXPECT_FALSE(fs::exists(ordner / "nie.dxf"));
}

// "-" for standard input and output: the bytes pass unchanged, binary, so that
// CR LF stays CR LF and neither a lone CR nor Ctrl+Z changes the list.
TEST(WindowsBefehlszeile, StrichStehtFuerDieStandardstroeme) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "g Bau\r\nu Wand\r\nu A\x1A" "B\ru C\nu D\r\n");
    const std::wstring liste = breit(ordner / "liste.txt");
    ASSERT_EQ(starte({L"-b", liste, breit(ordner / "datei.dxf")}, ordner).status, 0u);
    const std::string erwartet = leseDatei(ordner / "datei.dxf");
    ASSERT_NE(erwartet.find("\r\nD\r\n"), std::string::npos);

    const Lauf beide = starte({L"-b", L"-", L"-"}, ordner, ordner / "liste.txt");
    EXPECT_EQ(beide.status, 0u) << beide.fehler;
    EXPECT_EQ(beide.aus, erwartet);
    EXPECT_NE(beide.fehler.find("\"-\" geschrieben: 4 Layer"), std::string::npos) << beide.fehler;

    const Lauf eingabe = starte({L"-b", L"-q", L"-", breit(ordner / "ein.dxf")}, ordner,
                                ordner / "liste.txt");
    EXPECT_EQ(eingabe.status, 0u) << eingabe.fehler;
    EXPECT_EQ(leseDatei(ordner / "ein.dxf"), erwartet);
}

// A list that stops early: a warning and status 0, or with --streng status 1
// and no file.
TEST(WindowsBefehlszeile, AbgebrocheneListe) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "u Wand\r\n\r\nu Dach\r\n");
    const std::wstring liste = breit(ordner / "liste.txt");
    const Lauf warnung = starte({L"--still", liste, breit(ordner / "warnung.dxf")}, ordner);
    EXPECT_EQ(warnung.status, 0u);
    EXPECT_TRUE(warnung.fehler.starts_with(
        "valdrome: Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer."))
        << warnung.fehler;
    EXPECT_TRUE(fs::exists(ordner / "warnung.dxf"));

    const Lauf streng = starte({L"--streng", liste, breit(ordner / "streng.dxf")}, ordner);
    EXPECT_EQ(streng.status, 1u);
    EXPECT_FALSE(fs::exists(ordner / "streng.dxf"));
}

}  // namespace
}  // namespace valdrome
