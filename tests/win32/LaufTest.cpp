// A click on "Valdrome" in the Win32 window: the questions through Dialoge,
// the settings of the controls, the lock around the work, and the end of the
// program after a failure. The flow itself is tested once for every front end
// in tests/ablauf/UmwandlungslaufTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Fensterhilfen.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "support/Optionentext.h"
#include "umwandlung/Umwandlung.h"
#include "win32/Hauptfenster.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::Dialogskript;
using win32::Hauptfenster;
using S = Steuerelement;

// What happened, in order: the window being locked (+) and unlocked (-), and
// the questions, logged as '?' when asked and named by kind afterwards.
class Protokoll {
public:
    explicit Protokoll(HWND fenster) : fenster_(fenster) {
        SetWindowSubclass(fenster_, &Protokoll::fensterprozedur, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~Protokoll() {
        if (IsWindow(fenster_) != FALSE) RemoveWindowSubclass(fenster_, &Protokoll::fensterprozedur, 1);
    }
    Protokoll(const Protokoll&) = delete;
    Protokoll& operator=(const Protokoll&) = delete;

    // Questions are logged through the script, which also records whether the
    // window was locked when each was asked.
    void beobachte(Dialogskript& dialoge) {
        dialoge.gesperrt = [this] {
            eintraege_ += '?';
            return IsWindowEnabled(fenster_) == FALSE;
        };
    }

    std::string folge(const Dialogskript& dialoge) const {
        std::string text = eintraege_;
        std::size_t frage = 0;
        for (char& eintrag : text) {
            if (eintrag == '?' && frage < dialoge.gefragt.size()) eintrag = dialoge.gefragt[frage++].art;
        }
        return text;
    }

private:
    static LRESULT CALLBACK fensterprozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR selbst) {
        if (nachricht == WM_ENABLE) reinterpret_cast<Protokoll*>(selbst)->eintraege_ += w ? '-' : '+';
        if (nachricht == WM_NCDESTROY) RemoveWindowSubclass(fenster, &Protokoll::fensterprozedur, 1);
        return DefSubclassProc(fenster, nachricht, w, l);
    }

    HWND fenster_;
    std::string eintraege_;
};

class WindowsLauf : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    const std::string liste = test::crlf({test::gruppenzeile("g", "Rohbau"),
                                          test::layerzeile("u", "Wand", "WAND", " 2", " 3", "  4"),
                                          "eF"});

    // Made by oeffne(), destroyed in reverse: the log before the window before its script.
    std::optional<Dialogskript> dialoge;
    std::optional<Hauptfenster> fenster;
    std::optional<Protokoll> protokoll;

    void SetUp() override { test::schreibeDatei(ordner / "liste.txt", liste); }

    // The window, asking its questions from a script: the files named (in the
    // test's folder; an empty name cancels) and the answers given.
    void oeffne(const std::vector<std::string>& namen, std::vector<Antwort> antworten = {}) {
        std::vector<fs::path> pfade;
        for (const std::string& name : namen) pfade.push_back(name.empty() ? fs::path() : ordner / name);
        dialoge.emplace(pfade, std::move(antworten));
        fenster.emplace(&*dialoge);
        protokoll.emplace(fenster->hwnd());
        protokoll->beobachte(*dialoge);
    }

    void klicke(Steuerelement knopf) {
        SendMessageW(fenster->element(knopf), BM_CLICK, 0, 0);
        test::verarbeiteNachrichten();
    }

    std::string folge() const { return protokoll->folge(*dialoge); }
};

TEST_F(WindowsLauf, UmwandeltGesperrtMitDenEinstellungenDerSteuerelemente) {
    oeffne({"liste.txt", "plan"});
    for (const Steuerelement knopf :
         {S::optkurz, S::chkLevel1, S::chkLayerbeschriftung, S::chkStift, S::chkFarbe,
          S::chkBeschreibung}) {
        klicke(knopf);
    }
    SetWindowTextW(fenster->element(S::txtKennungE2), L"x");
    const Umwandlungsoptionen einstellungen = fenster->optionen();

    klicke(S::cmdvaldrome);

    EXPECT_EQ(folge(), "OS+-");
    for (const auto& frage : dialoge->gefragt) EXPECT_FALSE(frage.gesperrt);
    // The same file as a conversion with those settings writes.
    umwandeln(einstellungen, ordner / "liste.txt", ordner / "erwartet.dxf", ordner / "fehlt.cfg");
    EXPECT_EQ(test::leseDatei(ordner / "plan.dxf"), test::leseDatei(ordner / "erwartet.dxf"));
    EXPECT_NE(test::leseDatei(ordner / "plan.dxf").find("\r\nRohbau-WAND\r\n"), std::string::npos);
    EXPECT_NE(test::leseDatei(ordner / "plan.dxf").find("\r\n1000\r\nWand\r\n"), std::string::npos);
    // The window is as it was, ready for the next run.
    EXPECT_TRUE(IsWindowEnabled(fenster->hwnd()));
    EXPECT_EQ(test::optionenText(fenster->optionen()), test::optionenText(einstellungen));
    EXPECT_EQ(test::programmende(), std::nullopt);
}

TEST_F(WindowsLauf, AbbrechenSperrtNichtsUndSchreibtNichts) {
    oeffne({"liste.txt", ""});

    klicke(S::cmdvaldrome);

    EXPECT_EQ(folge(), "OS");
    EXPECT_FALSE(fs::exists(ordner / "Layer.dxf"));
    EXPECT_TRUE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);
}

TEST_F(WindowsLauf, FehlerZeigtDieMeldungUngesperrtUndBeendetMitStatus1) {
    test::schreibeDatei(ordner / "liste.dxf", liste);
    oeffne({"liste.dxf", "liste.dxf"}, {Antwort::Ja, Antwort::Ok});

    klicke(S::cmdvaldrome);

    EXPECT_EQ(folge(), "OSM+-M");
    const Dialogskript::Frage& meldung = dialoge->gefragt.back();
    EXPECT_EQ(meldung.meldung.text, "Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen.");
    EXPECT_EQ(meldung.meldung.titel, "Fehler!");
    EXPECT_NE(meldung.meldung.details.find("liste.dxf"), std::string::npos) << meldung.meldung.details;
    EXPECT_FALSE(meldung.gesperrt);
    EXPECT_FALSE(IsWindow(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::optional<int>(1));
    EXPECT_EQ(test::leseDatei(ordner / "liste.dxf"), liste);
}

struct Warnfall {
    const char* name;
    std::string liste;
    std::string anfang;  // of the warning
    std::vector<std::string> geschrieben, fehlt;  // layer names in the file, and not
};

class WindowsWarnung : public WindowsLauf, public ::testing::WithParamInterface<Warnfall> {};

// A list that stops early, or layer names that AutoCAD would not take: one
// warning after the work, with the window unlocked, and the window stays for
// the next run.
TEST_P(WindowsWarnung, NachDerArbeitUndDasFensterBleibt) {
    const Warnfall& fall = GetParam();
    test::schreibeDatei(ordner / "liste.txt", fall.liste);
    oeffne({"liste.txt", "plan"});

    klicke(S::cmdvaldrome);

    EXPECT_EQ(folge(), "OS+-M");
    const Dialogskript::Frage& warnung = dialoge->gefragt.back();
    EXPECT_EQ(warnung.meldung.symbol, Symbol::Warnung);
    EXPECT_TRUE(warnung.meldung.text.starts_with(fall.anfang)) << warnung.meldung.text;
    EXPECT_TRUE(IsWindowEnabled(fenster->hwnd()));
    EXPECT_EQ(test::programmende(), std::nullopt);
    const std::string dxf = test::leseDatei(ordner / "plan.dxf");
    for (const std::string& name : fall.geschrieben) {
        EXPECT_NE(dxf.find("\r\n" + name + "\r\n"), std::string::npos) << name;
    }
    for (const std::string& name : fall.fehlt) {
        EXPECT_EQ(dxf.find("\r\n" + name + "\r\n"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , WindowsWarnung,
    ::testing::Values(
        Warnfall{"abgebrocheneListe",
                 test::crlf({test::layerzeile("u", "Wand", "WAND"), "",
                             test::layerzeile("u", "Dach", "DACH")}),
                 "Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer.",
                 {"Wand"},
                 {"Dach"}},
        Warnfall{"gleicheLayernamen",
                 test::crlf({test::layerzeile("u", "Wand", "WAND"),
                             test::layerzeile("u", "wand", "WAND")}),
                 "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ "
                 "(Zeile 1) = „wand“ (Zeile 2).",
                 {"Wand", "wand"},
                 {}}),
    [](const ::testing::TestParamInfo<Warnfall>& info) { return std::string(info.param.name); });

TEST(WindowsSperre, KeineEingabeUndWartezeiger) {
    Hauptfenster fenster;
    test::zeigeVorn(fenster);
    SetFocus(fenster.element(S::chkStrich));

    fenster.sperren();
    EXPECT_FALSE(IsWindowEnabled(fenster.hwnd()));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    fenster.entsperren();
    EXPECT_TRUE(IsWindowEnabled(fenster.hwnd()));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(GetFocus(), fenster.element(S::chkStrich));
}

// A click on "Ende" or a key for it, arriving while the window is locked, is
// dropped; the same arriving later ends the program.
TEST(WindowsSperre, EingabenWaehrendDerSperreVerfallen) {
    struct Eingabe {
        const char* fall;
        UINT unten, oben;
        WPARAM taste;
    };
    const Eingabe eingaben[] = {
        {"Maus", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
        {"Leertaste", WM_KEYDOWN, WM_KEYUP, VK_SPACE},
    };
    for (const Eingabe& eingabe : eingaben) {
        for (const bool gesperrt : {true, false}) {
            SCOPED_TRACE(testing::Message() << eingabe.fall << (gesperrt ? ", gesperrt" : ""));
            Hauptfenster fenster;
            test::zeigeVorn(fenster);
            const HWND ende = fenster.element(S::cmdEnde);
            SetFocus(ende);

            if (gesperrt) fenster.sperren();
            const LPARAM stelle = MAKELPARAM(5, 5);
            PostMessageW(ende, eingabe.unten, eingabe.taste, eingabe.unten == WM_KEYDOWN ? 1 : stelle);
            PostMessageW(ende, eingabe.oben, eingabe.oben == WM_KEYUP ? eingabe.taste : 0,
                         eingabe.oben == WM_KEYUP ? 0xC0000001 : stelle);
            if (gesperrt) fenster.entsperren();
            test::verarbeiteNachrichten();

            EXPECT_EQ(IsWindow(fenster.hwnd()) == FALSE, !gesperrt);
            EXPECT_EQ(test::programmende(), gesperrt ? std::nullopt : std::optional<int>(0));
        }
    }
}

}  // namespace
}  // namespace valdrome
