// The system's dialogs behind Dialoge: the records they are given, the
// message boxes' kinds and answers, and a few real dialogs driven from a
// helper thread, as Wine lays them out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Fensterhilfen.h"
#include "ablauf/Umwandlungslauf.h"
#include "support/Dateien.h"
#include "win32/Systemdialoge.h"
#include "win32/Text.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using win32::Systemdialoge;

// In both filter lists the first entry is the one nFilterIndex 1 selects in the tests below.
const Filterliste layerfilter{{"Allplan Layerdatei (*.txt)", "*.txt"}, {"Alle Dateien (*.*)", "*.*"}};
const Filterliste dxffilter{{"AutoDesk DXF (*.dxf)", "*.dxf"}, {"Alle Dateien (*.*)", "*.*"}};

// Flags that only keep the current folder as it was.
constexpr DWORD ohneWirkung = OFN_NOCHANGEDIR;

TEST(WindowsDateidialog, Filterliste) {
    // std::size counts the literal's own terminating null, so the expected text ends in two nulls:
    // the written one and the implicit one, which end the filter record.
    const wchar_t erwartet[] = L"AutoDesk DXF (*.dxf)\0*.dxf\0Alle Dateien (*.*)\0*.*\0";
    EXPECT_EQ(win32::filtertext(dxffilter), std::wstring(erwartet, std::size(erwartet)));
    // 12 units: "Öffnen" 6, null, "*.ä" 3, null, final null; each umlaut becomes one UTF-16 unit,
    // so the UTF-8 input is converted rather than copied bytewise.
    EXPECT_EQ(win32::filtertext({{"Öffnen", "*.ä"}}), std::wstring(L"Öffnen\0*.ä\0\0", 12));
}

TEST(WindowsDateidialog, OeffnenOhneFlagsMitLeeremNamen) {
    // A made-up handle: the record only stores the owner, and no dialog is shown here.
    const HWND besitzer = reinterpret_cast<HWND>(0x1234);
    const auto dialog = win32::oeffnenDialogFuer(layerfilter, besitzer);
    const OPENFILENAMEW& satz = dialog->satz;
    EXPECT_EQ(satz.lStructSize, sizeof(OPENFILENAMEW));
    EXPECT_EQ(satz.hwndOwner, besitzer);
    // lpstrFilter holds embedded nulls, so it is compared over the full length of filtertext's
    // result, not up to its first null.
    EXPECT_EQ(std::wstring(satz.lpstrFilter, win32::filtertext(layerfilter).size()),
              win32::filtertext(layerfilter));
    EXPECT_EQ(satz.nFilterIndex, 1u);
    // Any name is taken, existing or not; the read-only box shows.
    EXPECT_EQ(satz.Flags & ~ohneWirkung, 0u);
    EXPECT_EQ(satz.lpstrFile[0], L'\0');
    // 32768 characters leave room for long paths, which the manifest asks for.
    EXPECT_EQ(satz.nMaxFile, 32768u);
    EXPECT_EQ(satz.lpstrTitle, nullptr);
    EXPECT_EQ(satz.lpstrInitialDir, nullptr);
    EXPECT_EQ(satz.lpstrDefExt, nullptr);
}

TEST(WindowsDateidialog, SpeichernMit2052UndDateiname) {
    const auto dialog = win32::speichernDialogFuer(dxffilter, nullptr, "Layer.dxf");
    const OPENFILENAMEW& satz = dialog->satz;
    // OFN_PATHMUSTEXIST | OFN_HIDEREADONLY; the program asks about replacing itself.
    EXPECT_EQ(satz.Flags & ~ohneWirkung, 2052u);
    EXPECT_EQ(satz.Flags & OFN_OVERWRITEPROMPT, 0u);
    // The proposed name is placed at the start of the file buffer, null-terminated.
    EXPECT_EQ(std::wstring(satz.lpstrFile), L"Layer.dxf");
    EXPECT_EQ(satz.nMaxFile, 32768u);
    EXPECT_EQ(satz.nFilterIndex, 1u);
    EXPECT_EQ(satz.lpstrDefExt, nullptr);
    EXPECT_EQ(satz.lpstrTitle, nullptr);
}

TEST(WindowsMeldung, ArtUndText) {
    struct Fall {
        Meldungstext meldung;
        UINT art;
        const wchar_t* text;
    };
    // Each case pairs a message with the MB_ flags for its buttons and icon and the exact text
    // shown; fehlermeldung puts a fixed first line before the detail, joined by a newline.
    const Fall faelle[] = {
        {{"Datei konnte nicht gefunden werden!", "Öffnen", Symbol::Warnung, Knoepfe::Ok, {}},
         MB_OK | MB_ICONWARNING, L"Datei konnte nicht gefunden werden!"},
        {{"Datei bereits vorhanden! Soll sie ersetzt werden?", "Speichern unter", Symbol::Warnung,
          Knoepfe::JaNein, {}},
         MB_YESNO | MB_ICONWARNING, L"Datei bereits vorhanden! Soll sie ersetzt werden?"},
        {fehlermeldung("Die Datei ist schreibgeschützt."), MB_OK | MB_ICONERROR,
         L"Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen.\n"
         L"Die Datei ist schreibgeschützt."},
    };
    for (const Fall& fall : faelle) {
        // The cases have no names, so failures are labelled with the message text.
        SCOPED_TRACE(fall.meldung.text);
        EXPECT_EQ(win32::meldungsart(fall.meldung), fall.art);
        EXPECT_EQ(win32::meldungstext(fall.meldung), fall.text);
    }
}

TEST(WindowsMeldung, NurJaIstJa) {
    EXPECT_EQ(win32::antwortFuer(IDYES), Antwort::Ja);
    EXPECT_EQ(win32::antwortFuer(IDNO), Antwort::Nein);
    EXPECT_EQ(win32::antwortFuer(IDOK), Antwort::Ok);
    // MessageBoxW returns 0 when it fails; like cancel, abort and close it counts as no answer.
    for (const int knopf : {IDCANCEL, IDABORT, IDCLOSE, 0}) {
        EXPECT_EQ(win32::antwortFuer(knopf), Antwort::Keine) << knopf;
    }
}

// ---- Real dialogs, a few ------------------------------------------------------

// A name no Western code page holds all of: it must reach the program in UTF-16.
const fs::path umlautname = fs::path(u8"Pläne Łódź Ω.txt");

TEST(WindowsSystemdialog, OeffnenGibtDenGetipptenPfadZurueck) {
    // The temporary folder need hold no file: the open dialog takes the typed name as it is.
    test::TempOrdner ordner;
    const fs::path ziel = ordner.pfad() / umlautname;  // need not exist
    std::wstring gesehen;
    // The driver's callback acts on the dialog once it appears: typing the path into the name box
    // and pressing OK makes OeffnenDialog return it.
    test::Dialogfahrer fahrer([&](HWND dialog) {
        SendMessageW(test::namensfeld(dialog), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(ziel.c_str()));
        test::klicke(dialog, IDOK);
    });
    Systemdialoge dialoge(nullptr);
    EXPECT_EQ(dialoge.OeffnenDialog(layerfilter), ziel);
    // Checked after the call, since the dialog has been shown and closed only once OeffnenDialog
    // returns.
    EXPECT_TRUE(fahrer.gefunden());
}

TEST(WindowsSystemdialog, SpeichernBeginntMitLayerDxfUndAbbrechenGibtNichts) {
    std::wstring name;
    test::Dialogfahrer fahrer([&](HWND dialog) {
        // The name box is read before cancelling, while the dialog still exists.
        name = test::fremderText(test::namensfeld(dialog));
        test::klicke(dialog, IDCANCEL);
    });
    Systemdialoge dialoge(nullptr);
    // Cancelling gives an empty path, not the proposed name.
    EXPECT_EQ(dialoge.SpeichernDialog(dxffilter, "Layer.dxf"), fs::path());
    // ASSERT, because name means nothing if the dialog was never found.
    ASSERT_TRUE(fahrer.gefunden());
    EXPECT_EQ(name, L"Layer.dxf");
}

TEST(WindowsSystemdialog, MeldungZeigtTextUndTitelUndGibtDieAntwort) {
    struct Fall {
        Meldungstext meldung;
        int knopf;
        Antwort antwort;
    };
    const Fall faelle[] = {
        {{"Datei bereits vorhanden! Soll sie ersetzt werden?", "Speichern unter", Symbol::Warnung,
          Knoepfe::JaNein, {}},
         IDNO, Antwort::Nein},
        {{"Datei bereits vorhanden! Soll sie ersetzt werden?", "Speichern unter", Symbol::Warnung,
          Knoepfe::JaNein, {}},
         IDYES, Antwort::Ja},
        {fehlermeldung("Zugriff verweigert"), IDOK, Antwort::Ok},
    };
    for (const Fall& fall : faelle) {
        // Traced by button, since the first two cases share their text.
        SCOPED_TRACE(fall.knopf);
        std::wstring titel;
        std::wstring text;
        // A driver per case, since each Meldung shows a new box.
        test::Dialogfahrer fahrer([&](HWND box) {
            titel = test::fremderText(box);
            // The message is the box's static text that is not the icon.
            EnumChildWindows(
                box,
                [](HWND kind, LPARAM ziel) -> BOOL {
                    // 16 characters hold "Static" and its null; a longer class name is cut off and
                    // cannot compare equal.
                    wchar_t klasse[16] = {};
                    GetClassNameW(kind, klasse, 16);
                    const std::wstring inhalt = test::fremderText(kind);
                    // The class is compared ignoring case; the icon is a Static too but has no
                    // text, so only the message's static is kept, and if several qualify the last
                    // one enumerated wins.
                    if (CompareStringOrdinal(klasse, -1, L"Static", -1, TRUE) == CSTR_EQUAL &&
                        !inhalt.empty()) {
                        *reinterpret_cast<std::wstring*>(ziel) = inhalt;
                    }
                    // TRUE keeps the enumeration going over all children.
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&text));
            // The click comes after reading, because it closes the box.
            test::klicke(box, fall.knopf);
        });
        Systemdialoge dialoge(nullptr);
        EXPECT_EQ(dialoge.Meldung(fall.meldung), fall.antwort);
        ASSERT_TRUE(fahrer.gefunden());
        // breit gives the UTF-16 form of the title, as the box shows it.
        EXPECT_EQ(titel, win32::breit(fall.meldung.titel));
        EXPECT_EQ(text, win32::meldungstext(fall.meldung));
    }
}

}  // namespace
}  // namespace valdrome
