#pragma once

#include <QString>

#include "support/Optionentext.h"

namespace valdrome::test {

// The settings' text form of every test, as a QString, so that QCOMPARE shows
// both sides when they differ.
inline QString alsQText(const Umwandlungsoptionen& o) { return QString::fromStdString(alsText(o)); }

}  // namespace valdrome::test
