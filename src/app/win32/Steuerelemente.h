#pragma once

#include <optional>

#include "app/Steuerelemente.h"

namespace valdrome::win32 {

// The controls as child windows of frmvaldrome: one ID each, numbered in tab
// order. The IDs stay clear of IDOK and IDCANCEL, which the dialog keys Enter
// and Escape send to the window: neither key has a button of its own here.
inline constexpr int ersteId = 100;

constexpr int idVon(Steuerelement element) { return ersteId + eintrag(element).tab; }

// The control with this ID, or none for any other.
constexpr std::optional<Steuerelement> steuerelementMitId(int id) {
    const int tab = id - ersteId;
    if (tab < 0 || tab >= static_cast<int>(steuerelemente.size())) return std::nullopt;
    return tabfolge()[static_cast<std::size_t>(tab)];
}

}  // namespace valdrome::win32
