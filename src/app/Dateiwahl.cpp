/*
 * Asks the user for the layer list and the DXF file through Dialoge, repeating each question until
 * an acceptable answer or a cancel. Existence is checked on the file system with the Qt text
 * converted by alsPfad, and the DXF name gets its ending before that check.
 */
#include "app/Dateiwahl.h"

#include "app/qt/Qtpfad.h"
#include "plattform/Dateisystem.h"

namespace valdrome {

namespace {

const QString dxfEndung = QStringLiteral(".dxf");

Filterliste layerfilter() {
    return {{QStringLiteral("Allplan Layerdatei (*.txt)"), QStringLiteral("*.txt")},
            {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}};
}

Filterliste dxffilter() {
    return {{QStringLiteral("AutoDesk DXF (*.dxf)"), QStringLiteral("*.dxf")},
            {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}};
}

Meldungstext nichtGefunden() {
    return {QStringLiteral("Datei konnte nicht gefunden werden!"), QStringLiteral("Öffnen"),
            QMessageBox::Warning, QMessageBox::Ok, {}};
}

Meldungstext ersetzen() {
    return {QStringLiteral("Datei bereits vorhanden! Soll sie ersetzt werden?"),
            QStringLiteral("Speichern unter"), QMessageBox::Warning,
            QMessageBox::Yes | QMessageBox::No, {}};
}

// Converts the Qt text to a path before asking the file system.
bool vorhanden(const QString& pfad) { return FileExist(alsPfad(pfad)); }

// Case-sensitive on purpose: "plan.DXF" becomes "plan.DXF.dxf".
QString mitDxfEndung(const QString& pfad) {
    return pfad.endsWith(dxfEndung, Qt::CaseSensitive) ? pfad : pfad + dxfEndung;
}

}  // namespace

QString LayerdateiWaehlen(Dialoge& dialoge) {
    for (;;) {
        const QString pfad = dialoge.OeffnenDialog(layerfilter());
        // An empty answer means cancel and is returned as it is.
        if (pfad.isEmpty() || vorhanden(pfad)) return pfad;
        dialoge.Meldung(nichtGefunden());
    }
}

QString DXFDateiWaehlen(Dialoge& dialoge) {
    for (;;) {
        // Every repetition starts again from the same name, not the one refused.
        const QString gewaehlt = dialoge.SpeichernDialog(dxffilter(), QStringLiteral("Layer.dxf"));
        // A cancel returns before any ending is added.
        if (gewaehlt.isEmpty()) return gewaehlt;
        const QString pfad = mitDxfEndung(gewaehlt);
        // The ending is added before the check, so the replace question concerns the file that
        // will be written; answering No asks for a name again.
        if (!vorhanden(pfad) || dialoge.Meldung(ersetzen()) == QMessageBox::Yes) return pfad;
    }
}

}  // namespace valdrome
