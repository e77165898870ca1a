#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace valdrome {

// A path from a dialog as the file system names it: wide characters on Windows,
// the locale's bytes elsewhere.
inline std::filesystem::path alsPfad(const QString& pfad) {
#ifdef _WIN32
    return std::filesystem::path(pfad.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
#endif
}

}  // namespace valdrome
