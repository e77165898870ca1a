#include "qt/Eingabesperre.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace valdrome {

Eingabesperre::Eingabesperre(QWidget& fenster) : fenster_(fenster) {
    fenster_.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Show the cursor and the locked window before the work blocks the thread.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Eingabesperre::~Eingabesperre() {
    // Clicks and keys queued during the work reach a disabled window and are lost.
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    fenster_.setEnabled(true);
}

}  // namespace valdrome
