#pragma once

#include <optional>

#include "app/Steuerelemente.h"

namespace valdrome::win32 {

// The controls as child windows of frmvaldrome: one ID each, in the order of
// the window's table. The IDs stay clear of IDOK and IDCANCEL, which the
// dialog keys Enter and Escape send to the window: neither key has a button of
// its own here.
inline constexpr int ersteId = 100;

constexpr int idVon(Steuerelement element) { return ersteId + static_cast<int>(index(element)); }

// The control with this ID, or none for any other.
constexpr std::optional<Steuerelement> steuerelementMitId(int id) {
    if (id < ersteId || id - ersteId >= static_cast<int>(steuerelemente.size())) return std::nullopt;
    return steuerelemente[static_cast<std::size_t>(id - ersteId)].id;
}

}  // namespace valdrome::win32
