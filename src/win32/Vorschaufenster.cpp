#include "win32/Vorschaufenster.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "win32/Anzeige.h"
#include "win32/Inhaltsbedarf.h"
#include "win32/Messkontext.h"
#include "win32/Text.h"
#include "win32/Vorschauzellen.h"
#include "wortlaut/Sprache.h"

namespace valdrome::win32 {

namespace {

namespace fs = std::filesystem;

constexpr wchar_t fensterklasse[] = L"frmVorschau";

// The rows of text the window shows at first, and the most characters a
// column starts wide: a long finding is read in its tooltip or a wider column.
constexpr int anfangszeilen = 20;
constexpr int hoechstzeichen = 60;
// Rows measured for a column's first width: enough to see what a column holds.
constexpr std::size_t messzeilen = 500;

HWND erzeuge(const wchar_t* klasse, DWORD stil, DWORD erweitert, HWND eltern, Vorschauelement id,
             const std::wstring& text = {}) {
    const HWND neu = CreateWindowExW(erweitert, klasse, text.c_str(), WS_CHILD | WS_VISIBLE | stil,
                                     0, 0, 0, 0, eltern,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     GetModuleHandleW(nullptr), nullptr);
    if (neu == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateWindowExW");
    }
    return neu;
}

// The file's name in the title, as the user named it.
std::wstring titelFuer(const fs::path& liste) {
    return breit(tr("Vorschau – %1", {utf8(liste.filename().native())}));
}

}  // namespace

Vorschaufenster::Vorschaufenster(HWND besitzer, const Ausgangsfenster& einstellungen,
                                 Laufsteuerung& laeufe, Dialoge& dialoge)
    : einstellungen_(einstellungen), laeufe_(laeufe), dialoge_(dialoge) {
    // Owned by the main window: above it, and gone with it. A button of its
    // own in the taskbar all the same, as a window of its own.
    erzeugeFenster(fensterklasse, WS_EX_APPWINDOW, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                   besitzer);
    if (hwnd() == nullptr) {
        throw std::runtime_error("Das Vorschaufenster konnte nicht erzeugt werden.");
    }
}

Vorschaufenster::~Vorschaufenster() { zerstoere(); }

LRESULT Vorschaufenster::nachricht(UINT nachricht, WPARAM w, LPARAM l) {
    switch (nachricht) {
        case WM_SIZE: ordneAn(); return 0;
        case WM_COMMAND: beiBefehl(LOWORD(w), HIWORD(w)); return 0;
        case WM_NOTIFY: return beiHinweis(*reinterpret_cast<const NMHDR*>(l), l);
        case WM_GETMINMAXINFO: beiMindestgroesse(*reinterpret_cast<MINMAXINFO*>(l)); return 0;
        case WM_SETTINGCHANGE:
            if (w == SPI_SETNONCLIENTMETRICS) {
                setzeSchrift();
                setzeSpalten(true);
                ordneAn();
            }
            break;
        case WM_CLOSE: schliesse(); return 0;
        default: break;
    }
    return DefWindowProcW(hwnd(), nachricht, w, l);
}

void Vorschaufenster::beiErzeugung() {
    erzeugeElemente();
    setzeSchrift();
    setzeSymbole();
}

// In tab order: the list, then the button; the totals take no focus.
void Vorschaufenster::erzeugeElemente() {
    const HWND liste =
        erzeuge(WC_LISTVIEWW,
                LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP | WS_BORDER,
                0, hwnd(), Vorschauelement::Liste);
    SendMessageW(liste, LVM_SETEXTENDEDLISTVIEWSTYLE,
                 LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP,
                 LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP);
    erzeuge(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, hwnd(), Vorschauelement::Summe);
    erzeuge(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, hwnd(), Vorschauelement::Speichern,
            breit(tr("Als DXF speichern…")));
    fokus_ = liste;
}

// The message font at the window's DPI, for every control, and the sizes
// that follow from it.
void Vorschaufenster::setzeSchrift() {
    Schriftgriff schrift = nachrichtenschrift(dpi());
    for (const Vorschauelement id :
         {Vorschauelement::Liste, Vorschauelement::Summe, Vorschauelement::Speichern}) {
        SendMessageW(element(id), WM_SETFONT, reinterpret_cast<WPARAM>(schrift.get()), TRUE);
    }
    schrift_ = std::move(schrift);
    const Pixelgroesse knopf = inhaltsbedarf(element(Vorschauelement::Speichern), Art::Knopf, dpi());
    const Messkontext kontext(schrift_.get(), hwnd());
    const TEXTMETRICW metrik = kontext.metrik();
    zeilenhoehe_ = static_cast<int>(metrik.tmHeight);
    rand_ = static_cast<int>(metrik.tmAveCharWidth);
    // As wide as the main window's buttons at least, whatever the caption.
    knopf_ = {std::max(knopf.breite, MulDiv(81, static_cast<int>(dpi()), USER_DEFAULT_SCREEN_DPI)),
              knopf.hoehe};
}

// The list takes what the totals and the button leave; the totals have two
// lines, for a list that stopped early and why.
void Vorschaufenster::ordneAn() {
    RECT client;
    GetClientRect(hwnd(), &client);
    const int unten = std::max(static_cast<int>(knopf_.cy), 2 * zeilenhoehe_);
    const int breite = std::max(0, static_cast<int>(client.right) - 2 * rand_);
    const int listenhoehe = std::max(0, static_cast<int>(client.bottom) - 3 * rand_ - unten);
    const int untenOben = rand_ + listenhoehe + rand_;
    SetWindowPos(element(Vorschauelement::Liste), nullptr, rand_, rand_, breite, listenhoehe,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(element(Vorschauelement::Summe), nullptr, rand_, untenOben,
                 std::max(0, breite - rand_ - static_cast<int>(knopf_.cx)), unten,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(element(Vorschauelement::Speichern), nullptr,
                 rand_ + breite - static_cast<int>(knopf_.cx), untenOben, knopf_.cx, knopf_.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Vorschaufenster::beiMindestgroesse(MINMAXINFO& grenzen) const {
    if (zeilenhoehe_ == 0) return;
    RECT rahmen{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&rahmen, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW, dpi());
    const int unten = std::max(static_cast<int>(knopf_.cy), 2 * zeilenhoehe_);
    grenzen.ptMinTrackSize.x = rahmen.right - rahmen.left + 4 * rand_ + 2 * knopf_.cx;
    grenzen.ptMinTrackSize.y = rahmen.bottom - rahmen.top + 3 * rand_ + unten + 6 * zeilenhoehe_;
}

// The columns the table has, each as wide as its heading and what the first
// rows hold need; kept as the user made them while the columns stay the same.
void Vorschaufenster::setzeSpalten(bool neueBreiten) {
    const HWND liste = element(Vorschauelement::Liste);
    std::vector<Vorschauspalte> spalten;
    if (stand_.tabelle) spalten = stand_.tabelle->spalten();
    if (spalten == spalten_ && !neueBreiten) return;
    SendMessageW(liste, WM_SETREDRAW, FALSE, 0);
    while (SendMessageW(liste, LVM_DELETECOLUMN, 0, 0) != FALSE) {
    }
    spalten_ = std::move(spalten);
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        std::wstring kopf = breit(spaltenkopf(spalten_[i]));
        LVCOLUMNW spalte{};
        spalte.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        spalte.fmt = LVCFMT_LEFT;
        spalte.cx = spaltenbreite(i);
        spalte.pszText = kopf.data();
        spalte.iSubItem = static_cast<int>(i);
        SendMessageW(liste, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&spalte));
    }
    SendMessageW(liste, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(liste, nullptr, TRUE);
}

// Room for a swatch or a dash sample before the cell's text.
int Vorschaufenster::bildbreite(std::size_t spalte) const {
    switch (spalten_[spalte]) {
        case Vorschauspalte::Farbe: return zeilenhoehe_ + rand_;
        case Vorschauspalte::Linientyp: return 4 * zeilenhoehe_ + rand_;
        default: return 0;
    }
}

int Vorschaufenster::spaltenbreite(std::size_t spalte) const {
    const Messkontext kontext(schrift_.get(), element(Vorschauelement::Liste));
    const int innen = 2 * rand_;  // the list view's margins, with room to spare
    int breite = kontext.breite(breit(spaltenkopf(spalten_[spalte]))) + innen + rand_;
    if (stand_.tabelle) {
        const std::size_t zeilen = std::min(stand_.tabelle->zeilen(), messzeilen);
        for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
            const std::wstring text = breit(stand_.tabelle->text(zeile, spalten_[spalte]));
            breite = std::max(breite, kontext.breite(text) + innen + bildbreite(spalte));
        }
    }
    return std::min(breite, hoechstzeichen * static_cast<int>(kontext.metrik().tmAveCharWidth));
}

bool Vorschaufenster::oeffne(const fs::path& liste) {
    Vorschaustand stand = vorschauFuer(liste, einstellungen_);
    if (!stand.tabelle) {
        dialoge_.Meldung(vorschaufehler(stand.fehler));
        return false;
    }
    liste_ = liste;
    stand_ = std::move(stand);
    SetWindowTextW(hwnd(), titelFuer(liste_).c_str());
    zeigeStand(true);
    if (!platziert_) platziere();
    ShowWindow(hwnd(), IsIconic(hwnd()) != FALSE ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd());
    return true;
}

void Vorschaufenster::aktualisiere() {
    if (!offen()) return;
    stand_ = vorschauFuer(liste_, einstellungen_);
    zeigeStand(false);
}

// The rows are the table's: the list view only learns how many there are,
// and asks for each cell as it draws it.
void Vorschaufenster::zeigeStand(bool neueListe) {
    const HWND liste = element(Vorschauelement::Liste);
    setzeSpalten(neueListe);
    const std::size_t zeilen = stand_.tabelle ? stand_.tabelle->zeilen() : 0;
    // The same list read again keeps where the user scrolled to.
    SendMessageW(liste, LVM_SETITEMCOUNT, zeilen, neueListe ? 0 : LVSICF_NOSCROLL);
    if (neueListe && zeilen > 0) SendMessageW(liste, LVM_ENSUREVISIBLE, 0, FALSE);
    InvalidateRect(liste, nullptr, TRUE);
    const std::string summe = stand_.tabelle ? stand_.tabelle->summe() : stand_.fehler;
    SetWindowTextW(element(Vorschauelement::Summe), breit(summe).c_str());
}

// The first time beside the main window, as far as the work area allows, large
// enough for its columns and some twenty rows.
void Vorschaufenster::platziere() {
    const HWND besitzer = GetWindow(hwnd(), GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(besitzer != nullptr ? besitzer : hwnd(),
                                      MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& flaeche = monitor.rcWork;

    int spalten = 0;
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        spalten += static_cast<int>(
            SendMessageW(element(Vorschauelement::Liste), LVM_GETCOLUMNWIDTH, i, 0));
    }
    RECT rahmen{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&rahmen, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_APPWINDOW, dpi());
    const int kante = 2 * GetSystemMetricsForDpi(SM_CXEDGE, dpi());
    const int zeile = zeilenhoehe_ + MulDiv(4, static_cast<int>(dpi()), USER_DEFAULT_SCREEN_DPI);
    const int unten = std::max(static_cast<int>(knopf_.cy), 2 * zeilenhoehe_);
    const LONG breite = std::min<LONG>(
        flaeche.right - flaeche.left,
        rahmen.right - rahmen.left + 2 * rand_ + kante + spalten +
            GetSystemMetricsForDpi(SM_CXVSCROLL, dpi()));
    const LONG hoehe = std::min<LONG>(
        flaeche.bottom - flaeche.top,
        rahmen.bottom - rahmen.top + 3 * rand_ + unten + kante + (anfangszeilen + 1) * zeile);

    RECT neben{flaeche.left, flaeche.top, 0, 0};
    if (besitzer != nullptr) GetWindowRect(besitzer, &neben);
    const LONG links = std::clamp<LONG>(neben.right, flaeche.left, flaeche.right - breite);
    const LONG oben = std::clamp<LONG>(neben.top, flaeche.top, flaeche.bottom - hoehe);
    SetWindowPos(hwnd(), nullptr, links, oben, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    platziert_ = true;
}

void Vorschaufenster::beiBefehl(int id, int code) {
    if (code != BN_CLICKED) return;
    // Escape, from the dialog keys, closes it, as it closes a dialog.
    if (id == IDCANCEL) {
        schliesse();
        return;
    }
    const HWND speichern = element(Vorschauelement::Speichern);
    // Enter, from the dialog keys, presses the button when it has the focus,
    // as in the main window; in the list it does nothing.
    if (id == IDOK && GetFocus() != speichern) return;
    if (id != IDOK && id != static_cast<int>(Vorschauelement::Speichern)) return;
    if (!liste_.empty()) laeufe_.speichern(liste_);
}

LRESULT Vorschaufenster::beiHinweis(const NMHDR& hinweis, LPARAM l) {
    if (hinweis.idFrom != static_cast<UINT_PTR>(Vorschauelement::Liste)) return 0;
    switch (hinweis.code) {
        case LVN_GETDISPINFOW: beiZelltext(*reinterpret_cast<NMLVDISPINFOW*>(l)); return 0;
        case NM_CUSTOMDRAW: return beiZeichnen(*reinterpret_cast<NMLVCUSTOMDRAW*>(l));
        default: return 0;
    }
}

void Vorschaufenster::beiZelltext(NMLVDISPINFOW& info) const {
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr ||
        info.item.cchTextMax <= 0) {
        return;
    }
    info.item.pszText[0] = L'\0';
    const auto zeile = static_cast<std::size_t>(info.item.iItem);
    const auto spalte = static_cast<std::size_t>(info.item.iSubItem);
    if (!stand_.tabelle || info.item.iItem < 0 || zeile >= stand_.tabelle->zeilen() ||
        info.item.iSubItem < 0 || spalte >= spalten_.size()) {
        return;
    }
    const std::wstring text = breit(stand_.tabelle->text(zeile, spalten_[spalte]));
    lstrcpynW(info.item.pszText, text.c_str(), info.item.cchTextMax);
}

COLORREF Vorschaufenster::befundfarbe() { return RGB(0xFF, 0xE0, 0x8A); }

// A row with a finding on the warning colour; the colour and the linetype
// cells drawn here, with their swatch and dash sample before the text.
LRESULT Vorschaufenster::beiZeichnen(NMLVCUSTOMDRAW& zeichnung) const {
    switch (zeichnung.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const auto zeile = static_cast<std::size_t>(zeichnung.nmcd.dwItemSpec);
            const auto spalte = static_cast<std::size_t>(zeichnung.iSubItem);
            if (!stand_.tabelle || zeile >= stand_.tabelle->zeilen() || spalte >= spalten_.size()) {
                return CDRF_DODEFAULT;
            }
            const bool befund = !stand_.tabelle->befund(zeile).empty();
            zeichnung.clrText = GetSysColor(COLOR_WINDOWTEXT);
            zeichnung.clrTextBk = befund ? befundfarbe() : GetSysColor(COLOR_WINDOW);
            if (bildbreite(spalte) > 0 && zeichnung.nmcd.hdc != nullptr) {
                zeichneBildzelle(zeichnung, zeile, spalte);
                return CDRF_SKIPDEFAULT;
            }
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

void Vorschaufenster::zeichneBildzelle(const NMLVCUSTOMDRAW& zeichnung, std::size_t zeile,
                                       std::size_t spalte) const {
    const HWND liste = element(Vorschauelement::Liste);
    const HDC kontext = zeichnung.nmcd.hdc;
    RECT zelle{};
    zelle.top = static_cast<LONG>(spalte);
    zelle.left = LVIR_BOUNDS;
    SendMessageW(liste, LVM_GETSUBITEMRECT, zeile, reinterpret_cast<LPARAM>(&zelle));

    // Selected as the list view shows it: in the highlight while it has the
    // focus, grey while it has not.
    const bool gewaehlt =
        (SendMessageW(liste, LVM_GETITEMSTATE, zeile, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    COLORREF grund = zeichnung.clrTextBk;
    COLORREF schrift = zeichnung.clrText;
    if (gewaehlt) {
        const bool fokus = GetFocus() == liste;
        grund = GetSysColor(fokus ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        schrift = GetSysColor(fokus ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    }
    const COLORREF vorher = SetDCBrushColor(kontext, grund);
    FillRect(kontext, &zelle, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(kontext, vorher);

    const Vorschautabelle& tabelle = *stand_.tabelle;
    const int abstand = MulDiv(3, static_cast<int>(dpi()), USER_DEFAULT_SCREEN_DPI);
    const RECT bild{zelle.left + rand_, zelle.top + abstand, zelle.left + bildbreite(spalte),
                    zelle.bottom - abstand};
    if (spalten_[spalte] == Vorschauspalte::Farbe) {
        // No number, or none AutoCAD has: no swatch, the text says what it is.
        if (const auto farbe = tabelle.farbfeld(zeile)) {
            zeichneFarbfeld(kontext, bild, alsColorref(*farbe), schrift);
        }
    } else if (const auto muster = tabelle.strichmuster(zeile)) {
        zeichneStrichmuster(kontext, bild, *muster, dpi(), schrift);
    }

    RECT textflaeche{zelle.left + rand_ + bildbreite(spalte), zelle.top, zelle.right - rand_ / 2,
                     zelle.bottom};
    const std::wstring text = breit(tabelle.text(zeile, spalten_[spalte]));
    const COLORREF alteSchrift = SetTextColor(kontext, schrift);
    const int alterModus = SetBkMode(kontext, TRANSPARENT);
    const HGDIOBJ alteSchriftart =
        SelectObject(kontext, reinterpret_cast<HFONT>(SendMessageW(liste, WM_GETFONT, 0, 0)));
    DrawTextW(kontext, text.c_str(), static_cast<int>(text.size()), &textflaeche,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(kontext, alteSchriftart);
    SetBkMode(kontext, alterModus);
    SetTextColor(kontext, alteSchrift);
}

void Vorschaufenster::ablegen(const std::vector<fs::path>& pfade) {
    const Ablage ablage = ablageFuer(pfade);
    switch (ablage.art) {
        case Ablage::Art::Umwandeln:
            if (const auto liste = laeufe_.vorschauliste(ablage.liste)) oeffne(*liste);
            break;
        case Ablage::Art::NurEineListe: dialoge_.Meldung(nurEineListe()); break;
        case Ablage::Art::Nichts: break;
    }
}

// Where Windows suggests, the font and the columns scaled with the DPI.
void Vorschaufenster::beiDpiWechsel(const RECT& vorschlag) {
    setzeSchrift();
    setzeSymbole();
    setzeSpalten(true);
    nimmVorschlag(vorschlag);
    ordneAn();
}

// Hidden rather than destroyed, and the table let go: the next preview shows
// in this window again, where the user left it.
void Vorschaufenster::schliesse() {
    ShowWindow(hwnd(), SW_HIDE);
    stand_ = {};
    liste_.clear();
    zeigeStand(false);
}

void Vorschaufenster::sperren(bool gesperrt) {
    if (hwnd() != nullptr) EnableWindow(hwnd(), gesperrt ? FALSE : TRUE);
}

bool Vorschaufenster::offen() const {
    return hwnd() != nullptr && IsWindowVisible(hwnd()) != FALSE;
}

HWND Vorschaufenster::element(Vorschauelement id) const {
    return GetDlgItem(hwnd(), static_cast<int>(id));
}

}  // namespace valdrome::win32
