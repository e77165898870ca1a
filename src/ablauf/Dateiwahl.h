#pragma once

#include <filesystem>
#include <optional>

#include "ablauf/Dialoge.h"

namespace valdrome {

// The path of an existing layer list, or an empty path when the user cancelled.
// A missing file is refused with a message, as often as the user picks one.
// A list given beforehand (dropped on the window, or named when the program
// started) stands in for the first open dialog and is refused the same way;
// the open dialog then follows.
std::filesystem::path LayerdateiWaehlen(Dialoge& dialoge,
                                        std::optional<std::filesystem::path> gegeben = {});

// The name the save dialog proposes after the open dialog.
inline constexpr char dxfStandardname[] = "Layer.dxf";

// The path of the DXF file to write, ending in ".dxf", or an empty path when the
// user cancelled. An existing file is returned only when the user agreed to
// replace it. The save dialog proposes the given name every time it opens.
std::filesystem::path DXFDateiWaehlen(Dialoge& dialoge,
                                      const std::filesystem::path& vorschlag = dxfStandardname);

// The save dialog's proposal for a list that came without the open dialog:
// the list's name with ".dxf" in place of its extension, in the list's folder.
std::filesystem::path dxfNebenListe(const std::filesystem::path& layerdatei);

}  // namespace valdrome
