#include "win32/Systemdialoge.h"

#include "win32/Text.h"

namespace valdrome::win32 {

namespace fs = std::filesystem;

namespace {

// The program builds no path from the current folder, yet leaves it alone all
// the same.
constexpr DWORD oeffnenFlags = OFN_NOCHANGEDIR;
// The folder must exist, and there is no read-only box to tick.
constexpr DWORD speichernFlags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

// A whole path as the name opens the dialog in its folder.
std::unique_ptr<Dateidialog> dateidialog(const Filterliste& filter, HWND besitzer, DWORD flags,
                                         const fs::path& vorschlag) {
    auto dialog = std::make_unique<Dateidialog>();
    dialog->filter = filtertext(filter);
    dialog->name = vorschlag.wstring();
    dialog->name.resize(namenspuffer, L'\0');

    OPENFILENAMEW& satz = dialog->satz;
    satz.lStructSize = sizeof(satz);
    satz.hwndOwner = besitzer;
    satz.lpstrFilter = dialog->filter.c_str();
    satz.nFilterIndex = 1;
    satz.lpstrFile = dialog->name.data();
    satz.nMaxFile = namenspuffer;
    satz.Flags = flags;
    // No title, no initial folder and no default extension: the system's own
    // title and folder, and the program adds ".dxf" by its own rule.
    return dialog;
}

// The chosen path, or an empty one when the user cancelled or the dialog failed.
fs::path gewaehlt(const Dateidialog& dialog, BOOL ergebnis) {
    if (ergebnis == FALSE) return {};
    return fs::path(dialog.name.c_str());
}

}  // namespace

std::wstring filtertext(const Filterliste& filter) {
    std::wstring text;
    for (const Dateifilter& eintrag : filter) {
        text += breit(eintrag.anzeige);
        text += L'\0';
        text += breit(eintrag.muster);
        text += L'\0';
    }
    text += L'\0';
    return text;
}

std::unique_ptr<Dateidialog> oeffnenDialogFuer(const Filterliste& filter, HWND besitzer) {
    return dateidialog(filter, besitzer, oeffnenFlags, {});
}

std::unique_ptr<Dateidialog> speichernDialogFuer(const Filterliste& filter, HWND besitzer,
                                                 const std::filesystem::path& vorschlag) {
    return dateidialog(filter, besitzer, speichernFlags, vorschlag);
}

std::wstring meldungstext(const Meldungstext& meldung) {
    std::wstring text = breit(meldung.text);
    if (!meldung.details.empty()) text += L"\n" + breit(meldung.details);
    return text;
}

UINT meldungsart(const Meldungstext& meldung) {
    UINT art = meldung.knoepfe == Knoepfe::JaNein ? MB_YESNO : MB_OK;
    switch (meldung.symbol) {
        case Symbol::Warnung: art |= MB_ICONWARNING; break;
        case Symbol::Fehler: art |= MB_ICONERROR; break;
        case Symbol::Keines: break;
    }
    return art;
}

Antwort antwortFuer(int knopf) {
    switch (knopf) {
        case IDOK: return Antwort::Ok;
        case IDYES: return Antwort::Ja;
        case IDNO: return Antwort::Nein;
        default: return Antwort::Keine;
    }
}

Systemdialoge::Systemdialoge(HWND besitzer) : besitzer_(besitzer) {}

fs::path Systemdialoge::OeffnenDialog(const Filterliste& filter) {
    const auto dialog = oeffnenDialogFuer(filter, besitzer_);
    return gewaehlt(*dialog, GetOpenFileNameW(&dialog->satz));
}

fs::path Systemdialoge::SpeichernDialog(const Filterliste& filter, const fs::path& vorschlag) {
    const auto dialog = speichernDialogFuer(filter, besitzer_, vorschlag);
    return gewaehlt(*dialog, GetSaveFileNameW(&dialog->satz));
}

Antwort Systemdialoge::Meldung(const Meldungstext& meldung) {
    return antwortFuer(MessageBoxW(besitzer_, meldungstext(meldung).c_str(),
                                   breit(meldung.titel).c_str(), meldungsart(meldung)));
}

}  // namespace valdrome::win32
