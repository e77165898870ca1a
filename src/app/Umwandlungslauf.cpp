/*
 * Runs one conversion from the window. durchfuehren asks for both files, reads the settings and
 * converts. umwandlungslauf turns any exception from it into an error message and the status
 * Fehler.
 */
#include "app/Umwandlungslauf.h"

#include <exception>

#include "app/Dateiwahl.h"
#include "app/qt/Eingabesperre.h"
#include "app/qt/Qtpfad.h"
#include "umwandlung/Umwandlung.h"
#include "layers/Konfiguration.h"

namespace valdrome {

namespace {

Laufende durchfuehren(Dialoge& dialoge, QWidget& fenster,
                      const std::function<Umwandlungsoptionen()>& einstellungen) {
    const QString layerdatei = LayerdateiWaehlen(dialoge);
    if (layerdatei.isEmpty()) return Laufende::Abgebrochen;
    const QString dxfdatei = DXFDateiWaehlen(dialoge);
    if (dxfdatei.isEmpty()) return Laufende::Abgebrochen;

    // The settings are read only after both dialogs have closed, so they are the ones on screen at
    // that moment. The lock comes after the dialogs so that they can still take input.
    const Umwandlungsoptionen optionen = einstellungen();
    Eingabesperre sperre(fenster);
    umwandeln(optionen, alsPfad(layerdatei), alsPfad(dxfdatei), ValdromeConfPfad());
    return Laufende::Fertig;
}

}  // namespace

Meldungstext fehlermeldung(const QString& ursache) {
    return {QStringLiteral("Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen."),
            QStringLiteral("Fehler!"), QMessageBox::Critical, QMessageBox::Ok, ursache};
}

Laufende umwandlungslauf(Dialoge& dialoge, QWidget& fenster,
                         const std::function<Umwandlungsoptionen()>& einstellungen) {
    QString ursache;
    try {
        return durchfuehren(dialoge, fenster, einstellungen);
    } catch (const std::exception& fehler) {
        ursache = QString::fromUtf8(fehler.what());
    } catch (...) {
        ursache = QStringLiteral("Unbekannter Fehler.");
    }
    // Shown after the lock is gone, so that the message box takes input.
    dialoge.Meldung(fehlermeldung(ursache));
    return Laufende::Fehler;
}

}  // namespace valdrome
