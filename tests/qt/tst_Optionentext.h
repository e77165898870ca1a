#pragma once

#include <QString>

#include "support/Optionentext.h"

namespace valdrome::test {

// All settings of a run in one line, as a QString, which QCOMPARE shows when
// the comparison fails.
inline QString optionenAlsQString(const Umwandlungsoptionen& optionen) {
    return QString::fromStdString(optionenText(optionen));
}

}  // namespace valdrome::test
