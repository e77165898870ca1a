#pragma once

class QCoreApplication;

namespace valdrome {

// Puts Qt's own German texts into the file dialogs and message boxes, so that
// they match the program's. Without the translation file they stay English.
void deutscheQtTexte(QCoreApplication& anwendung);

}  // namespace valdrome
