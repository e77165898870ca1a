// Files dropped on the Win32 window: a real HDROP, built as the shell builds
// one, arrives as WM_DROPFILES. One list starts the run without the open
// dialog, several files or a folder only a message, and a drop while a run
// is going on is let go. And valdrome.exe started with one list opens its
// window and converts it. The decisions are tested once for every front end in
// tests/ablauf/AblageTest.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Fensterhilfen.h"
#include "Prozesshilfen.h"
#include "ablauf/Laufsteuerung.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "support/Prozess.h"
#include "win32/Hauptfenster.h"
#include "win32/Text.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using test::Handle;
using test::lassFallen;
using test::programm;
using win32::Hauptfenster;

// Drops a second list while the run shows its save dialog.
class AblageImLauf : public Dialogskript {
public:
    using Dialogskript::Dialogskript;
    HWND fenster = nullptr;
    fs::path zweite;

    fs::path SpeichernDialog(const Filterliste& filter, const fs::path& vorschlag) override {
        if (fenster != nullptr) lassFallen(std::exchange(fenster, nullptr), {zweite});
        return Dialogskript::SpeichernDialog(filter, vorschlag);
    }
};

class WindowsAblage : public ::testing::Test {
protected:
    test::TempOrdner ordner;

    void SetUp() override {
        test::schreibeDatei(ordner / "liste.txt", test::layerzeile("u", "Wand", "WAND") + "\r\n");
        test::schreibeDatei(ordner / "zweite.txt", "");
        fs::create_directory(ordner / "ordner");
    }
};

TEST_F(WindowsAblage, WmDropfiles) {
    struct Fall {
        const char* fall;
        std::vector<std::string> abgelegt;
        std::string antwort;  // to the first file dialog
        std::string folge;
        std::string meldung;
    };
    const std::string nurEine = nurEineListe().text;
    const Fall faelle[] = {
        {"eine Liste", {"liste.txt"}, "plan", "S", ""},
        {"zwei Dateien", {"liste.txt", "zweite.txt"}, "plan", "M", nurEine},
        {"ein Ordner", {"ordner"}, "plan", "M", nurEine},
        {"fehlende Datei", {"fehlt.txt"}, "", "MO", "Datei konnte nicht gefunden werden!"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Dialogskript dialoge({fall.antwort.empty() ? fs::path() : ordner / fall.antwort});
        Hauptfenster fenster(&dialoge);
        EXPECT_NE(GetWindowLongPtrW(fenster.hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
        std::vector<fs::path> pfade;
        for (const std::string& name : fall.abgelegt) pfade.push_back(ordner / name);

        lassFallen(fenster.hwnd(), pfade);

        EXPECT_EQ(dialoge.folge(), fall.folge);
        if (!fall.meldung.empty()) {
            EXPECT_EQ(dialoge.gefragt.front().meldung.text, fall.meldung);
        }
        if (fall.folge == "S") {
            EXPECT_EQ(dialoge.gefragt.front().vorschlag, ordner / "liste.dxf");
            EXPECT_TRUE(test::leseDatei(ordner / "plan.dxf").ends_with("\r\nEOF\r\n"));
        }
        EXPECT_EQ(fs::exists(ordner / "plan.dxf"), fall.folge == "S");
        fs::remove(ordner / "plan.dxf");
        EXPECT_EQ(test::programmende(), std::nullopt);
    }
}

TEST_F(WindowsAblage, WaehrendEinesLaufsKeineAblage) {
    AblageImLauf dialoge({ordner / "plan"});
    Hauptfenster fenster(&dialoge);
    dialoge.fenster = fenster.hwnd();
    dialoge.zweite = ordner / "zweite.txt";

    lassFallen(fenster.hwnd(), {ordner / "liste.txt"});

    EXPECT_EQ(dialoge.fenster, nullptr);  // the second drop was made
    EXPECT_EQ(dialoge.folge(), "S");
    EXPECT_TRUE(test::leseDatei(ordner / "plan.dxf").ends_with("\r\nEOF\r\n"));
    EXPECT_TRUE(IsWindowEnabled(fenster.hwnd()));
}

// As Explorer starts it for a list dropped on its icon: the window opens and
// the save dialog follows at once, proposing the list's name beside it.
TEST_F(WindowsAblage, EineListeAlsArgumentOeffnetDasFenster) {
    std::wstring befehl = L"\"" + programm().native() + L"\" \"" + (ordner / "liste.txt").native() + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    PROCESS_INFORMATION prozess{};
    ASSERT_TRUE(test::starteProzess(nullptr, befehl, false, start, prozess)) << GetLastError();
    const Handle prozessHandle(prozess.hProcess);
    const Handle faden(prozess.hThread);

    HWND dialog = nullptr;
    ASSERT_TRUE(test::warte(
        [&] { return (dialog = test::fensterVon(prozess.dwProcessId, L"#32770")) != nullptr; },
        std::chrono::seconds(20)));
    const HWND hauptfenster = test::fensterVon(prozess.dwProcessId, win32::breit(fenstername).c_str());
    EXPECT_NE(hauptfenster, nullptr);
    const std::wstring vorschlag = test::fremderText(test::namensfeld(dialog));
    EXPECT_TRUE(vorschlag.ends_with(L"liste.dxf")) << win32::utf8(vorschlag);
    test::klicke(dialog, IDOK);

    EXPECT_TRUE(test::warte(
        [&] { return test::leseDatei(ordner / "liste.dxf").ends_with("\r\nEOF\r\n"); },
        std::chrono::seconds(20)));
    // The window stays for the next run, and ends the program when closed.
    EXPECT_EQ(WaitForSingleObject(prozess.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    PostMessageW(hauptfenster, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(prozess.hProcess, 20000), static_cast<DWORD>(WAIT_OBJECT_0));
    DWORD status = 1;
    GetExitCodeProcess(prozess.hProcess, &status);
    EXPECT_EQ(status, 0u);
}

}  // namespace
}  // namespace valdrome
