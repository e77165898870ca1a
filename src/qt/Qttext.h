#pragma once

#include <QString>
#include <string_view>

namespace valdrome {

// The program's texts are UTF-8; Qt's are UTF-16. Converted at the edge.
inline QString alsQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace valdrome
