#pragma once

#include <QByteArray>
#include <QString>

#include "umwandlung/Umwandlungsoptionen.h"

namespace valdrome::test {

// All settings in one line, identifiers as hex bytes, so that a failed
// comparison shows what differs.
inline QString alsText(const Umwandlungsoptionen& o) {
    const auto hex = [](const std::string& s) {
        return QString::fromLatin1(QByteArray::fromStdString(s).toHex());
    };
    return QStringLiteral("lang=%1 e1=%2 e2=%3 beschr=%4 stift=%5 strich=%6 farbe=%7 k=%8/%9/%10")
        .arg(o.LangeLayernamen)
        .arg(o.Ebene1)
        .arg(o.Ebene2)
        .arg(o.Beschriftung)
        .arg(o.StiftUebernehmen)
        .arg(o.StrichUebernehmen)
        .arg(o.FarbeUebernehmen)
        .arg(hex(o.KennungE1), hex(o.KennungE2), hex(o.KennungE3));
}

}  // namespace valdrome::test
