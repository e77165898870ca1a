#include "qt/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace valdrome {

void deutscheQtTexte(QCoreApplication& anwendung) {
    auto* uebersetzung = new QTranslator(&anwendung);
    // Qt's installation first, then a "translations" folder beside the program,
    // where a Windows deployment puts it.
    const QString orte[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    for (const QString& ort : orte) {
        if (uebersetzung->load(QStringLiteral("qtbase_de"), ort)) {
            QCoreApplication::installTranslator(uebersetzung);
            return;
        }
    }
    delete uebersetzung;
}

}  // namespace valdrome
