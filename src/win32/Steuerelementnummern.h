#pragma once

#include <optional>

#include "ablauf/Steuerelemente.h"

namespace valdrome::win32 {

// The controls as child windows of frmvaldrome: one ID each, numbered in the
// order of the table, which is the tab order. The IDs stay clear of IDOK and
// IDCANCEL, which the dialog keys Enter and Escape send to the window: neither
// key has a button of its own here.
inline constexpr int ersteId = 100;

constexpr int idVon(Steuerelement element) { return ersteId + static_cast<int>(index(element)); }

// The control with this ID, or none for any other.
constexpr std::optional<Steuerelement> steuerelementMitId(int id) {
    const int stelle = id - ersteId;
    if (stelle < 0 || stelle >= static_cast<int>(steuerelemente.size())) return std::nullopt;
    return steuerelemente[static_cast<std::size_t>(stelle)].id;
}

}  // namespace valdrome::win32
