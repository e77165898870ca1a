#pragma once

#include <QAbstractButton>

#include "qt/Hauptfenster.h"

namespace valdrome::test {

// A button, check box or option button of the main window, to click or tick.
inline QAbstractButton* knopf(const Hauptfenster& fenster, Steuerelement id) {
    return qobject_cast<QAbstractButton*>(fenster.steuerelement(id));
}

}  // namespace valdrome::test
