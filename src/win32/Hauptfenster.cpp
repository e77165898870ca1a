#include "win32/Hauptfenster.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "ablauf/Version.h"
#include "win32/Anordnung.h"
#include "win32/Anzeige.h"
#include "win32/Inhaltsbedarf.h"
#include "win32/Kennungsfeld.h"
#include "win32/Steuerelementnummern.h"
#include "win32/Systemdialoge.h"
#include "win32/Text.h"
#include "wortlaut/Sprache.h"

namespace valdrome::win32 {

namespace {

constexpr wchar_t fenstertitel[] = L"" VALDROME_FENSTERTITEL;
// Not WS_CLIPCHILDREN: the frames draw only their line and caption, and the
// window's background must show through them.
constexpr DWORD fensterstil = WS_OVERLAPPEDWINDOW;

struct Bauart {
    const wchar_t* klasse;
    DWORD stil;
    DWORD erweitert;
};

// Every control but an option button after another starts a group of its
// own, so that the arrow keys move only between the option buttons of a group.
Bauart bauartVon(const Steuerelementeintrag& element, bool gruppeGehtWeiter) {
    const DWORD gruppe = gruppeGehtWeiter ? 0 : WS_GROUP;
    switch (element.art) {
        case Art::Knopf: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | gruppe, 0};
        // The tab stop follows the selected option button (waehleOption).
        case Art::Option: return {L"BUTTON", BS_AUTORADIOBUTTON | gruppe, 0};
        case Art::Kontrollkaestchen: return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | gruppe, 0};
        case Art::Kennungsfeld:
            return {L"EDIT", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP | gruppe, WS_EX_CLIENTEDGE};
        case Art::Rahmen: return {L"BUTTON", BS_GROUPBOX | gruppe, 0};
    }
    return {L"STATIC", 0, 0};
}

// The class carries the form's name.
const wchar_t* fensterklasse() {
    static const std::wstring klasse = breit(fenstername);
    return klasse.c_str();
}

// Keys and mouse clicks that arrived while the window was locked, which
// would otherwise act late, on settings the user could not see change.
void verwerfeEingaben() {
    MSG nachricht;
    while (PeekMessageW(&nachricht, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) != FALSE) {
    }
    while (PeekMessageW(&nachricht, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) != FALSE) {
    }
    while (PeekMessageW(&nachricht, nullptr, WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE) != FALSE) {
    }
}

}  // namespace

Hauptfenster::Hauptfenster(Dialoge* dialoge) {
    erzeugeFenster(fensterklasse(), 0, fenstertitel, fensterstil, nullptr);
    if (hwnd() == nullptr) {
        throw std::runtime_error("Das Hauptfenster konnte nicht erzeugt werden.");
    }
    if (dialoge == nullptr) {
        eigeneDialoge_ = std::make_unique<Systemdialoge>(hwnd());
        dialoge = eigeneDialoge_.get();
    }
    dialoge_ = dialoge;
    laeufe_ = std::make_unique<Laufsteuerung>(*dialoge, *this);
}

// Cut off from this object first: a window that goes with its object does not
// end the program.
Hauptfenster::~Hauptfenster() { zerstoere(); }

LRESULT Hauptfenster::nachricht(UINT nachricht, WPARAM w, LPARAM l) {
    switch (nachricht) {
        case WM_COMMAND:
            beiBefehl(LOWORD(w), HIWORD(w));
            return 0;
        case WM_SETTINGCHANGE:
            beiEinstellungswechsel(w);
            break;
        case WM_SETCURSOR:
            if (setzeZeiger()) return TRUE;
            break;
        case WM_DESTROY:
            beiZerstoerung();
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd(), nachricht, w, l);
}

void Hauptfenster::beiErzeugung() {
    erzeugeSteuerelemente();
    setzeAnfangszustand();
    ordneAn();
    setzeSymbole();
    const SIZE groesse = fenstergroesse();
    SetWindowPos(hwnd(), nullptr, 0, 0, groesse.cx, groesse.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    erzeugt_ = true;
}

// In the order of the table, which is the tab order: Windows' order of child
// windows is the order Tab follows; the frames take no focus and are passed over.
void Hauptfenster::erzeugeSteuerelemente() {
    const Steuerelementeintrag* vorher = nullptr;
    for (const Steuerelementeintrag& steuerelement : steuerelemente) {
        const Steuerelement id = steuerelement.id;
        const bool gruppeGehtWeiter =
            vorher != nullptr && vorher->art == Art::Option && steuerelement.art == Art::Option;
        const Bauart bauart = bauartVon(steuerelement, gruppeGehtWeiter);
        const std::wstring beschriftung = breit(tr(steuerelement.beschriftung));
        const HWND neu = CreateWindowExW(
            bauart.erweitert, bauart.klasse, beschriftung.c_str(),
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | bauart.stil, 0, 0, 0, 0, hwnd(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(idVon(id))), GetModuleHandleW(nullptr),
            nullptr);
        if (neu == nullptr) {
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "CreateWindowExW");
        }
        if (steuerelement.art == Art::Kennungsfeld) alsKennungsfeld(neu);
        vorher = &steuerelement;
    }
}

void Hauptfenster::setzeAnfangszustand() {
    zeigeOptionen(
        Umwandlungsoptionen{}, [this](Steuerelement id, bool an) { kreuzeAn(id, an); },
        [this](Steuerelement id, const std::string& text) { setzeKennung(element(id), text); });
    gibSteuerelementeFrei();
    fokus_ = element(Steuerelement::cmdvaldrome);
}

void Hauptfenster::gibSteuerelementeFrei() {
    gibFrei(optionen(), [this](Steuerelement id, bool an) { EnableWindow(element(id), an); });
}

// An option button is selected with its group; that deselects the others.
void Hauptfenster::kreuzeAn(Steuerelement id, bool an) {
    if (eintrag(id).art == Art::Option) {
        if (an) waehleOption(id);
        return;
    }
    SendMessageW(element(id), BM_SETCHECK, an ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The option buttons of a frame form its group.
void Hauptfenster::waehleOption(Steuerelement option) {
    const std::optional<Steuerelement> gruppe = eintrag(option).rahmen;
    for (const Steuerelementeintrag& nachbar : steuerelemente) {
        if (nachbar.art != Art::Option || nachbar.rahmen != gruppe) continue;
        const HWND knopf = element(nachbar.id);
        const bool gewaehlt = nachbar.id == option;
        SendMessageW(knopf, BM_SETCHECK, gewaehlt ? BST_CHECKED : BST_UNCHECKED, 0);
        // Tab enters the group at its selected button.
        const LONG_PTR stil = GetWindowLongPtrW(knopf, GWL_STYLE);
        SetWindowLongPtrW(knopf, GWL_STYLE, gewaehlt ? (stil | WS_TABSTOP) : (stil & ~WS_TABSTOP));
    }
}

void Hauptfenster::ordneAn() {
    // The controls take the new font before the old one goes.
    Schriftgriff schrift = nachrichtenschrift(dpi());
    Bedarfsliste bedarf;
    for (const Steuerelementeintrag& steuerelement : steuerelemente) {
        const HWND fenster = element(steuerelement.id);
        SendMessageW(fenster, WM_SETFONT, reinterpret_cast<WPARAM>(schrift.get()), FALSE);
        bedarf[index(steuerelement.id)] = inhaltsbedarf(fenster, steuerelement.art, dpi());
    }
    massstab_ = pixelJeTwip(dpi(), bedarf, rahmenrand(schrift.get(), dpi()));
    schrift_ = std::move(schrift);

    for (const Steuerelementeintrag& steuerelement : steuerelemente) {
        const Pixelrechteck platz = pixelRechteck(platzImFenster(steuerelement), massstab_);
        SetWindowPos(element(steuerelement.id), nullptr, platz.links, platz.oben, platz.breite,
                     platz.hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(hwnd(), nullptr, TRUE);
}

// The client area the layout needs, and the frame as the window has it now:
// caption and borders are the system's, drawn at the window's real DPI.
SIZE Hauptfenster::fenstergroesse() const {
    const Pixelgroesse client = clientflaeche(massstab_);
    RECT fenster;
    RECT innen;
    GetWindowRect(hwnd(), &fenster);
    GetClientRect(hwnd(), &innen);
    return {fenster.right - fenster.left - innen.right + client.breite,
            fenster.bottom - fenster.top - innen.bottom + client.hoehe};
}

void Hauptfenster::zeigeZentriert(int anzeige) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& flaeche = monitor.rcWork;
    const SIZE groesse = fenstergroesse();
    SetWindowPos(hwnd(), nullptr, flaeche.left + (flaeche.right - flaeche.left - groesse.cx) / 2,
                 flaeche.top + (flaeche.bottom - flaeche.top - groesse.cy) / 2, groesse.cx,
                 groesse.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd(), anzeige);
    UpdateWindow(hwnd());
}

void Hauptfenster::beiBefehl(int befehl, int code) {
    // A character typed into an identifier box, or put there.
    if (code == EN_CHANGE) {
        const std::optional<Steuerelement> feld = steuerelementMitId(befehl);
        if (feld && eintrag(*feld).art == Art::Kennungsfeld) aktualisiereVorschau();
        return;
    }
    if (code != BN_CLICKED) return;
    // Enter, from the dialog keys: the window has no default button, so Enter
    // presses the focused button, as a button of a dialog would.
    if (befehl == IDOK) {
        klickeFokussiertenKnopf();
        return;
    }
    const std::optional<Steuerelement> steuerelement = steuerelementMitId(befehl);
    if (!steuerelement) return;  // IDCANCEL, from Escape, among them: nothing to cancel
    switch (*steuerelement) {
        case Steuerelement::cmdvaldrome: cmdvaldrome_Click(); break;
        case Steuerelement::cmdEnde: cmdEnde_Click(); break;
        case Steuerelement::cmdVorschau: cmdVorschau_Click(); break;
        default:
            if (eintrag(*steuerelement).art == Art::Option) waehleOption(*steuerelement);
            gibSteuerelementeFrei();
            aktualisiereVorschau();
            break;
    }
}

void Hauptfenster::klickeFokussiertenKnopf() {
    const HWND fokus = GetFocus();
    if (fokus == nullptr || IsChild(hwnd(), fokus) == FALSE) return;
    const int befehl = GetDlgCtrlID(fokus);
    const std::optional<Steuerelement> steuerelement = steuerelementMitId(befehl);
    if (steuerelement && eintrag(*steuerelement).art == Art::Knopf) beiBefehl(befehl, BN_CLICKED);
}

// Where Windows suggests, and at least as large as the new layout.
void Hauptfenster::beiDpiWechsel(const RECT& vorschlag) {
    ordneAn();
    setzeSymbole();
    nimmVorschlag(vorschlag, fenstergroesse());
}

// The user chose another text size: the window follows, where it stands.
void Hauptfenster::beiEinstellungswechsel(WPARAM art) {
    if (art != SPI_SETNONCLIENTMETRICS) return;
    ordneAn();
    if (IsIconic(hwnd()) != FALSE || IsZoomed(hwnd()) != FALSE) return;
    const SIZE groesse = fenstergroesse();
    SetWindowPos(hwnd(), nullptr, 0, 0, groesse.cx, groesse.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Hauptfenster::setzeZeiger() {
    if (!gesperrt_) return false;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
}

// The program ends with its window; a window that was never complete ends
// nothing, its constructor reports the failure.
void Hauptfenster::beiZerstoerung() {
    if (erzeugt_) PostQuitMessage(endstatus_);
}

void Hauptfenster::cmdvaldrome_Click() { laeufe_->klick(); }

// A drop while a run is going on (its dialogs pump this window's messages) is
// let go by the Laufsteuerung, as is a drop of nothing.
void Hauptfenster::ablegen(const std::vector<std::filesystem::path>& pfade) { laeufe_->ablegen(pfade); }

void Hauptfenster::cmdEnde_Click() { DestroyWindow(hwnd()); }

// The list asked for as a conversion asks for it, shown in the one preview
// window, made the first time.
void Hauptfenster::cmdVorschau_Click() {
    const std::optional<std::filesystem::path> liste = laeufe_->vorschauliste();
    if (!liste) return;
    if (!vorschau_) {
        vorschau_ = std::make_unique<Vorschaufenster>(hwnd(), *this, *laeufe_, *dialoge_);
    }
    vorschau_->oeffne(*liste);
}

void Hauptfenster::aktualisiereVorschau() {
    if (vorschau_) vorschau_->aktualisiere();
}

void Hauptfenster::sperren() {
    merkeFokus();
    gesperrt_ = true;
    EnableWindow(hwnd(), FALSE);
    if (vorschau_) vorschau_->sperren(true);
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // What the closed dialogs covered is drawn before the work blocks the thread.
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Hauptfenster::entsperren() {
    verwerfeEingaben();
    EnableWindow(hwnd(), TRUE);
    if (vorschau_) vorschau_->sperren(false);
    gesperrt_ = false;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    if (GetActiveWindow() == hwnd()) gibFokusZurueck();
}

// The program ends once the window is gone (beiZerstoerung).
void Hauptfenster::beenden(int status) {
    endstatus_ = status;
    DestroyWindow(hwnd());
}

Umwandlungsoptionen Hauptfenster::optionen() const {
    return optionenAusDenSteuerelementen([this](Steuerelement id) { return angekreuzt(id); },
                                         [this](Steuerelement id) { return kennung(element(id)); });
}

HWND Hauptfenster::element(Steuerelement id) const { return GetDlgItem(hwnd(), idVon(id)); }

bool Hauptfenster::angekreuzt(Steuerelement id) const {
    return SendMessageW(element(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int nachrichtenschleife(HWND hauptfenster) {
    MSG nachricht;
    for (;;) {
        const BOOL ergebnis = GetMessageW(&nachricht, nullptr, 0, 0);
        if (ergebnis == 0) return static_cast<int>(nachricht.wParam);
        if (ergebnis == -1) return EXIT_FAILURE;
        // The dialog keys for the main window and the preview it owns.
        const HWND wurzel = GetAncestor(nachricht.hwnd, GA_ROOT);
        const bool eigenes =
            wurzel != nullptr && IsWindow(hauptfenster) &&
            (wurzel == hauptfenster || GetWindow(wurzel, GW_OWNER) == hauptfenster);
        if (eigenes && IsDialogMessageW(wurzel, &nachricht) != FALSE) continue;
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
}

}  // namespace valdrome::win32
