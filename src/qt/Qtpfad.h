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

// The reverse, for a path the program hands to a dialog.
inline QString alsQtPfad(const std::filesystem::path& pfad) {
#ifdef _WIN32
    return QString::fromStdWString(pfad.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(pfad.native()));
#endif
}

}  // namespace valdrome
