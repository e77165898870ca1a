#pragma once

#include <array>

#include "ablauf/Steuerelemente.h"

class QWidget;

namespace valdrome {

// The window's controls, at the index of their ids.
using Steuerelementliste = std::array<QWidget*, steuerelemente.size()>;

// Creates the controls of the table in the window: each of its kind, with its
// name and caption, inside its frame, and in the table's tab order.
Steuerelementliste erzeugeSteuerelemente(QWidget& fenster);

// Places the controls and sizes the window, all scaled by the same factor, so
// that the arrangement and proportions stay those of the plan: the smallest
// factor at which every control has the size its caption or content needs in
// the current font and style, and every control in a frame stays clear of the
// frame's caption and border. Never less than at 96 dpi.
void ordneAn(QWidget& fenster, const Steuerelementliste& elemente);

}  // namespace valdrome
