#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace valdrome::test {

// Runs the application's event loop as the program does, starts the action in
// it, and returns the exit status the program would end with. A guard ends the
// loop with 99 if the program does not end by itself.
inline int programmlauf(const std::function<void()>& aktion) {
    constexpr int zeitueberschreitung = 99;
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout,
                     [] { QCoreApplication::exit(zeitueberschreitung); });
    waechter.start(10000);
    QTimer::singleShot(0, aktion);
    return QApplication::exec();
}

}  // namespace valdrome::test
