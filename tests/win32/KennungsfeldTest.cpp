// The identifier boxes: one character, and only one that code page 1252 holds,
// whether typed or pasted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Fensterhilfen.h"
#include "win32/Hauptfenster.h"
#include "win32/Kennungsfeld.h"

namespace valdrome {
namespace {

using test::textVon;

// Puts text on the clipboard, as another program would.
void kopiere(const std::wstring& text) {
    ASSERT_NE(OpenClipboard(nullptr), FALSE);
    EmptyClipboard();
    // The size counts the closing NUL, which CF_UNICODETEXT needs: "abc" takes 4 wide characters,
    // that is 8 bytes.
    const std::size_t groesse = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, groesse);
    std::memcpy(GlobalLock(speicher), text.c_str(), groesse);
    GlobalUnlock(speicher);
    // Once SetClipboardData has taken the memory, the system owns it, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, speicher);
    CloseClipboard();
}

// Alles selects the whole old text, so the next character replaces it. DahinterOhneAuswahl puts
// the caret after the old text with nothing selected, so the next character would be added.
enum class Auswahl { Alles, DahinterOhneAuswahl };

struct Eingabe {
    const char* fall;
    const wchar_t* vorher;
    Auswahl auswahl;
    std::vector<wchar_t> zeichen;  // typed, one WM_CHAR each
    const wchar_t* nachher;
};

TEST(WindowsKennungsfeld, Tippen) {
    // Each case starts from its own text and selection. The two halves of a surrogate pair arrive
    // as separate WM_CHARs, and neither may be taken.
    const Eingabe faelle[] = {
        {"ersetzt", L"g", Auswahl::Alles, {L'x'}, L"x"},
        {"zweites Zeichen abgewiesen", L"g", Auswahl::DahinterOhneAuswahl, {L'x'}, L"g"},
        {"nacheinander nur eines", L"", Auswahl::Alles, {L'a', L'b'}, L"a"},
        {"Großbuchstabe", L"g", Auswahl::Alles, {L'G'}, L"G"},
        {"Umlaut", L"g", Auswahl::Alles, {L'ä'}, L"ä"},
        {"Euro aus 0x80", L"g", Auswahl::Alles, {L'€'}, L"€"},
        {"Leerzeichen", L"g", Auswahl::Alles, {L' '}, L" "},
        {"Omega fehlt in 1252", L"g", Auswahl::Alles, {L'Ω'}, L"g"},
        {"Pfeil fehlt in 1252", L"g", Auswahl::Alles, {L'→'}, L"g"},
        {"Surrogatpaar", L"g", Auswahl::Alles, {wchar_t(0xD83D), wchar_t(0xDE00)}, L"g"},
        {"Rücktaste leert", L"g", Auswahl::DahinterOhneAuswahl, {L'\b'}, L""},
        {"geleert, dann neu", L"g", Auswahl::DahinterOhneAuswahl, {L'\b', L'u'}, L"u"},
    };
    win32::Hauptfenster fenster;
    // One box serves every case: SetWindowTextW resets it each time without passing through the
    // box's filter.
    const HWND feld = fenster.element(Steuerelement::txtKennungE1);
    for (const Eingabe& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        SetWindowTextW(feld, fall.vorher);
        // The length counts UTF-16 units. For "g" it is 1, so Alles selects 0 to 1 and
        // DahinterOhneAuswahl puts the caret at 1 to 1.
        const auto laenge = static_cast<LPARAM>(std::wstring(fall.vorher).size());
        SendMessageW(feld, EM_SETSEL, fall.auswahl == Auswahl::Alles ? 0 : laenge, laenge);
        // lParam 1 is a repeat count of one, as for a single key press.
        for (const wchar_t zeichen : fall.zeichen) SendMessageW(feld, WM_CHAR, zeichen, 1);
        EXPECT_EQ(textVon(feld), fall.nachher);
    }
}

struct Einfuegen {
    const char* fall;
    const wchar_t* ablage;
    Auswahl auswahl;
    const wchar_t* nachher;
};

TEST(WindowsKennungsfeld, EinfuegenNimmtNurWasPasst) {
    const Einfuegen faelle[] = {
        {"ein Zeichen", L"x", Auswahl::Alles, L"x"},
        {"das erste von vielen", L"abc", Auswahl::Alles, L"a"},
        {"fremde Zeichen fallen weg", L"ΩΔx", Auswahl::Alles, L"x"},
        {"nur fremde Zeichen", L"ΩΔ", Auswahl::Alles, L"g"},
        {"Zeilenumbruch fällt weg", L"\r\nz", Auswahl::Alles, L"z"},
        {"Euro", L"€", Auswahl::Alles, L"€"},
        {"volles Feld", L"x", Auswahl::DahinterOhneAuswahl, L"g"},
    };
    win32::Hauptfenster fenster;
    const HWND feld = fenster.element(Steuerelement::txtKennungE3);
    for (const Einfuegen& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        kopiere(fall.ablage);
        // The same clipboard text is pasted both through the menu message and through the Ctrl+V
        // character. Both must give the same result.
        for (const bool tastatur : {false, true}) {
            SCOPED_TRACE(tastatur ? "Strg+V" : "WM_PASTE");
            SetWindowTextW(feld, L"g");
            // The start text is always "g", so 1 is both its length and the place behind it.
            SendMessageW(feld, EM_SETSEL, fall.auswahl == Auswahl::Alles ? 0 : 1, 1);
            if (tastatur) {
                SendMessageW(feld, WM_CHAR, 0x16, 1);  // Ctrl+V as the edit control sees it
            } else {
                SendMessageW(feld, WM_PASTE, 0, 0);
            }
            EXPECT_EQ(textVon(feld), fall.nachher);
        }
    }
}

TEST(WindowsKennungsfeld, KennungInCodepage1252) {
    struct Fall {
        const wchar_t* text;
        std::string bytes;
    };
    const Fall faelle[] = {
        {L"g", "g"}, {L"", ""}, {L"ä", "\xE4"}, {L"€", "\x80"}, {L"Ÿ", "\x9F"}, {L"‰", "\x89"},
    };
    win32::Hauptfenster fenster;
    const HWND feld = fenster.element(Steuerelement::txtKennungE2);
    for (const Fall& fall : faelle) {
        SetWindowTextW(feld, fall.text);
        // kennung gives the box's single character as code page 1252 bytes. An empty box gives an
        // empty string.
        EXPECT_EQ(win32::kennung(feld), fall.bytes);
        // And back: the settings' bytes show as their characters.
        SetWindowTextW(feld, L"");
        // The box is cleared first, so the text read next can only have come from setzeKennung.
        win32::setzeKennung(feld, fall.bytes);
        EXPECT_EQ(textVon(feld), fall.text);
    }
    // Text set past the box's filter is not matched by accident.
    SetWindowTextW(feld, L"Ω");
    // A character with no byte in code page 1252 gives an empty string, not a substitute byte.
    EXPECT_EQ(win32::kennung(feld), "");
}

}  // namespace
}  // namespace valdrome
