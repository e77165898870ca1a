#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ablauf/Dialoge.h"
#include "win32/Win32api.h"

namespace valdrome::win32 {

// The questions through the common dialogs of comdlg32 and MessageBoxW, modal
// to the main window. Paths stay UTF-16 from the dialog to the file system.
class Systemdialoge : public Dialoge {
public:
    explicit Systemdialoge(HWND besitzer);

    std::filesystem::path OeffnenDialog(const Filterliste& filter) override;
    std::filesystem::path SpeichernDialog(const Filterliste& filter,
                                          const std::filesystem::path& vorschlag) override;
    Antwort Meldung(const Meldungstext& meldung) override;

private:
    HWND besitzer_;
};

// The name buffer holds the longest path Windows knows, so no path the user
// picks is refused for its length.
inline constexpr DWORD namenspuffer = 32768;

// A file dialog's record with the buffers it points into, built but not yet shown.
struct Dateidialog {
    OPENFILENAMEW satz{};
    std::wstring filter;
    std::wstring name;

    Dateidialog() = default;
    Dateidialog(const Dateidialog&) = delete;
    Dateidialog& operator=(const Dateidialog&) = delete;
};

std::unique_ptr<Dateidialog> oeffnenDialogFuer(const Filterliste& filter, HWND besitzer);
std::unique_ptr<Dateidialog> speichernDialogFuer(const Filterliste& filter, HWND besitzer,
                                                 const std::filesystem::path& vorschlag);

// The filter list as the dialog takes it: every text and pattern ended by a
// NUL character, and one more NUL at the end.
std::wstring filtertext(const Filterliste& filter);

// The message box's text, with the cause of a failure on a line of its own
// below, and its icon and buttons as MB_ flags.
std::wstring meldungstext(const Meldungstext& meldung);
UINT meldungsart(const Meldungstext& meldung);

// The program's answer for the button a message box was closed with.
Antwort antwortFuer(int knopf);

}  // namespace valdrome::win32
