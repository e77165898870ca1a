/*
 * Implements the program's dialog questions with Qt: file filters are rebuilt into Qt's "text
 * (pattern)" form, open and save dialogs are configured, and message boxes are built from a
 * Meldungstext, its answer mapped back. The builders return dialogs unopened, so they can be
 * inspected before exec; the Systemdialoge methods build, run and discard each one within a single
 * call, modal to besitzer_.
 */
#include "qt/Systemdialoge.h"

#include <QDir>
#include <QFileInfo>

#include "qt/Qtpfad.h"
#include "qt/Qttext.h"

namespace valdrome {

namespace {

// Windows reads "*.*" as every file; elsewhere it would hide names without a dot.
QString musterDesSystems(const QString& muster) {
#ifdef _WIN32
    return muster;
#else
    return muster == QStringLiteral("*.*") ? QStringLiteral("*") : muster;
#endif
}

// Qt takes the pattern from the parentheses at the end of the shown text.
QString qtFilter(const Dateifilter& filter) {
    // The pattern is removed from the end of the text if already there and added once. "Listen
    // (*.txt)" with "*.txt" stays "Listen (*.txt)", not "Listen (*.txt) (*.txt)".
    QString anzeige = alsQString(filter.anzeige);
    const QString muster = alsQString(filter.muster);
    const QString angezeigtesMuster = QStringLiteral(" (%1)").arg(muster);
    if (anzeige.endsWith(angezeigtesMuster)) anzeige.chop(angezeigtesMuster.size());
    return QStringLiteral("%1 (%2)").arg(anzeige, musterDesSystems(muster));
}

QStringList qtFilterliste(const Filterliste& filter) {
    QStringList liste;
    for (const Dateifilter& eintrag : filter) liste.append(qtFilter(eintrag));
    return liste;
}

// The save dialog takes only a path whose folder exists; Qt's own widget-based
// dialog would take any, which would end the program with an error later.
class Speicherdialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        // Only the first chosen name is checked; a folder is let through so the dialog can open
        // it.
        const QStringList gewaehlt = selectedFiles();
        if (!gewaehlt.isEmpty()) {
            const QFileInfo datei(gewaehlt.first());
            if (!datei.isDir() && !datei.absoluteDir().exists()) {
                // The text is looked up in QFileDialog's translation context, so a Qt translation
                // for that context can supply it.
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                                     "correct directory name was given.")
                                         .arg(datei.absolutePath()));
                // Returning without QFileDialog::accept keeps the dialog open for another name.
                return;
            }
        }
        QFileDialog::accept();
    }
};

void setzeFilter(QFileDialog& dialog, const Filterliste& filter) {
    const QStringList liste = qtFilterliste(filter);
    dialog.setNameFilters(liste);
    // The first filter is the preselected one; with no filters nothing is selected.
    if (!liste.isEmpty()) dialog.selectNameFilter(liste.first());
}

std::filesystem::path gewaehlterPfad(QFileDialog& dialog) {
    // Cancelling gives an empty path, as does an accepted dialog without a selection.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList gewaehlt = dialog.selectedFiles();
    return gewaehlt.isEmpty() ? std::filesystem::path() : alsPfad(gewaehlt.first());
}

QMessageBox::Icon qtSymbol(Symbol symbol) {
    switch (symbol) {
        case Symbol::Warnung: return QMessageBox::Warning;
        case Symbol::Fehler: return QMessageBox::Critical;
        // Keines and any value not listed fall through to no icon.
        case Symbol::Keines: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtKnoepfe(Knoepfe knoepfe) {
    // Anything other than JaNein gets a single OK button.
    return knoepfe == Knoepfe::JaNein ? QMessageBox::Yes | QMessageBox::No
                                      : QMessageBox::StandardButtons(QMessageBox::Ok);
}

}  // namespace

std::unique_ptr<QFileDialog> oeffnenDialogFuer(const Filterliste& filter, QWidget* besitzer) {
    auto dialog = std::make_unique<QFileDialog>(besitzer);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Any name, existing or not: the program answers a missing file itself.
    dialog->setFileMode(QFileDialog::AnyFile);
    setzeFilter(*dialog, filter);
    return dialog;
}

std::unique_ptr<QFileDialog> speichernDialogFuer(const Filterliste& filter, QWidget* besitzer,
                                                 const std::filesystem::path& vorschlag) {
    // Made as Speicherdialog so the folder check in its accept applies.
    auto dialog = std::make_unique<Speicherdialog>(besitzer);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The program asks about replacing a file itself, after adding the extension.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    setzeFilter(*dialog, filter);
    // A whole path opens the dialog in its folder with the name filled in.
    dialog->selectFile(alsQtPfad(vorschlag));
    return dialog;
}

std::unique_ptr<QMessageBox> meldungFuer(const Meldungstext& meldung, QWidget* besitzer) {
    auto box = std::make_unique<QMessageBox>(qtSymbol(meldung.symbol), alsQString(meldung.titel),
                                             alsQString(meldung.text), qtKnoepfe(meldung.knoepfe),
                                             besitzer);
    // Without details the box shows no details button.
    if (!meldung.details.empty()) box->setDetailedText(alsQString(meldung.details));
    return box;
}

Antwort antwortFuer(int knopf) {
    // exec returns the pressed StandardButton; any other value, such as that of a box closed
    // without one of these, is Keine.
    switch (knopf) {
        case QMessageBox::Ok: return Antwort::Ok;
        case QMessageBox::Yes: return Antwort::Ja;
        case QMessageBox::No: return Antwort::Nein;
        default: return Antwort::Keine;
    }
}

Systemdialoge::Systemdialoge(QWidget* besitzer) : besitzer_(besitzer) {}

std::filesystem::path Systemdialoge::OeffnenDialog(const Filterliste& filter) {
    // The temporary dialog lives until the end of the statement, past exec, and is then destroyed.
    return gewaehlterPfad(*oeffnenDialogFuer(filter, besitzer_));
}

std::filesystem::path Systemdialoge::SpeichernDialog(const Filterliste& filter,
                                                     const std::filesystem::path& vorschlag) {
    return gewaehlterPfad(*speichernDialogFuer(filter, besitzer_, vorschlag));
}

Antwort Systemdialoge::Meldung(const Meldungstext& meldung) {
    return antwortFuer(meldungFuer(meldung, besitzer_)->exec());
}

}  // namespace valdrome
