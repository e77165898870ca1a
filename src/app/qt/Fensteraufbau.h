#pragma once

class QWidget;

namespace valdrome {

// Pixels per twip at which every control of the plan gets at least the size its
// caption or content needs in the current font and style, and every control in a
// frame stays clear of the frame's caption and border. Never less than at 96 dpi.
double pixelJeTwip(const QWidget& fenster);

// Places the controls named in the plan and sizes the window, all scaled by the
// same factor, so that the arrangement and proportions stay those of the plan.
void ordneAn(QWidget& fenster);

}  // namespace valdrome
