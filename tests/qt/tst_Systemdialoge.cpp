// Qt's file dialogs and message boxes as the program sets them up.
#include <QFileDialog>
#include <QtTest>
#include <functional>

#include "ablauf/Umwandlungslauf.h"
#include "plattform/Pfadtext.h"
#include "qt/Systemdialoge.h"
#include "qt/Uebersetzung.h"
#include "support/Dateien.h"

using namespace valdrome;

Q_DECLARE_METATYPE(valdrome::Meldungstext)
Q_DECLARE_METATYPE(valdrome::Antwort)

namespace {

// Each filter pairs a shown caption with its pattern; the "*.*" entry becomes alleDateien() in the
// dialog.
const Filterliste layerfilter{{"Allplan Layerdatei (*.txt)", "*.txt"}, {"Alle Dateien (*.*)", "*.*"}};
const Filterliste dxffilter{{"AutoDesk DXF (*.dxf)", "*.dxf"}, {"Alle Dateien (*.*)", "*.*"}};

// "*.*" means every file on Windows; elsewhere Qt needs "*" for names without a dot.
QString alleDateien() {
#ifdef _WIN32
    return QStringLiteral("Alle Dateien (*.*)");
#else
    return QStringLiteral("Alle Dateien (*)");
#endif
}

// Closes whatever modal box comes up next and notes its text, so that a dialog
// that asks where it should not fails the test instead of blocking it.
class Aufpasser {
public:
    // By default every modal that comes up is simply closed; a test can pass its own answer
    // instead.
    Aufpasser(std::function<void(QWidget*)> antwort = [](QWidget* w) { w->close(); })
        : antwort_(std::move(antwort)) {
        // Every 20 ms the timer looks at the active modal widget, so a box that blocks in its own
        // event loop is still handled.
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Nothing is done when no modal is up, or when it is the dialog being watched.
            if (modal == nullptr || modal == beobachtet_) return;
            // Only message boxes have their text recorded, but other modals are answered as well.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) gesehen.append(box->text());
            antwort_(modal);
        });
        takt_.start(20);
    }
    // The dialog under test, which the watcher leaves open.
    void ausser(QWidget* dialog) { beobachtet_ = dialog; }
    QStringList gesehen;

private:
    std::function<void(QWidget*)> antwort_;
    QWidget* beobachtet_ = nullptr;
    QTimer takt_;
};

}  // namespace

class tst_Systemdialoge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { deutscheQtTexte(*QCoreApplication::instance()); }

    void oeffnenDialog() {
        QWidget besitzer;
        const auto dialog = oeffnenDialogFuer(layerfilter, &besitzer);
        QCOMPARE(dialog->parentWidget(), &besitzer);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile lets the open dialog accept a name that does not exist; the program itself
        // reports missing files.
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("Allplan Layerdatei (*.txt)"), alleDateien()}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Allplan Layerdatei (*.txt)"));
        // No default suffix: the name stays as the user typed it.
        QCOMPARE(dialog->defaultSuffix(), QString());
    }

    void speichernDialog() {
        QWidget besitzer;
        const auto dialog = speichernDialogFuer(dxffilter, &besitzer, "Layer.dxf");
        QCOMPARE(dialog->parentWidget(), &besitzer);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The dialog does not ask about overwriting, so only the program asks.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("AutoDesk DXF (*.dxf)"), alleDateien()}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("AutoDesk DXF (*.dxf)"));
        QCOMPARE(dialog->defaultSuffix(), QString());
        // The suggested name is preselected in the dialog.
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("Layer.dxf"));
    }

    // What Qt's own dialog does when the user confirms a name: the program,
    // not the dialog, answers missing and existing files.
    void bestaetigen_data() {
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<int>("meldungen");

        QTest::newRow("öffnen: fehlende Datei") << false << "fehlt.txt" << true << 0;
        QTest::newRow("öffnen: vorhandene Datei") << false << "da.dxf" << true << 0;
        QTest::newRow("speichern: vorhandene Datei") << true << "da.dxf" << true << 0;
        QTest::newRow("speichern: neue Datei") << true << "neu.dxf" << true << 0;
        QTest::newRow("speichern: Ordner fehlt") << true << "fehlt/neu.dxf" << false << 1;
    }

    void bestaetigen() {
        QFETCH(bool, speichern);
        QFETCH(QString, name);
        QFETCH(bool, angenommen);
        QFETCH(int, meldungen);

        // A temporary folder holding an empty da.dxf for the rows that need an existing file.
        const test::TempOrdner temp;
        QVERIFY(test::schreibeDatei(temp / "da.dxf", ""));
        const QDir ordner(QString::fromStdString(alsUtf8(temp.pfad())));

        const auto dialog = speichern ? speichernDialogFuer(dxffilter, nullptr, name.toStdString())
                                      : oeffnenDialogFuer(layerfilter, nullptr);
        // Qt's own dialog runs in this process, so it can be shown, watched and accepted from the
        // test.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(ordner);
        dialog->selectFile(ordner.filePath(name));
        // Catches any message box the dialog raises while accepting, records it and closes it.
        Aufpasser aufpasser;
        aufpasser.ausser(dialog.get());
        // open shows the dialog without blocking, so the test goes on to accept it.
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // accept is virtual, so this call still runs the file dialog's own check of the name.
        static_cast<QDialog*>(dialog.get())->accept();  // as the dialog's own button does
        QCOMPARE(dialog->result() == QDialog::Accepted, angenommen);
        // Only a missing folder on saving makes the dialog itself show a message.
        QCOMPARE(aufpasser.gesehen.size(), meldungen);
        if (angenommen) {
            QCOMPARE(dialog->selectedFiles().value(0), ordner.filePath(name));
        }
    }

    void meldung_data() {
        QTest::addColumn<Meldungstext>("meldung");

        QTest::addColumn<QMessageBox::Icon>("symbol");
        QTest::addColumn<QMessageBox::StandardButtons>("knoepfe");

        // fehlermeldung builds an error with an OK button, which becomes a critical box.
        QTest::newRow("Fehler") << fehlermeldung("Die Datei \"Grundriß\" fehlt.")
                                << QMessageBox::Critical
                                << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("Frage") << Meldungstext{"Soll sie ersetzt werden?", "Speichern unter",
                                               Symbol::Warnung, Knoepfe::JaNein, {}}
                               << QMessageBox::Warning << (QMessageBox::Yes | QMessageBox::No);
    }

    void meldung() {
        QFETCH(Meldungstext, meldung);
        QFETCH(QMessageBox::Icon, symbol);
        QFETCH(QMessageBox::StandardButtons, knoepfe);

        QWidget besitzer;
        const auto box = meldungFuer(meldung, &besitzer);
        QCOMPARE(box->parentWidget(), &besitzer);
        QCOMPARE(box->text(), QString::fromStdString(meldung.text));
        QCOMPARE(box->windowTitle(), QString::fromStdString(meldung.titel));
        QCOMPARE(box->icon(), symbol);
        // The program's Knoepfe value becomes the matching set of standard buttons.
        QCOMPARE(box->standardButtons(), knoepfe);
        QCOMPARE(box->detailedText(), QString::fromStdString(meldung.details));
    }

    // Each button a box can be closed with, as the program's answer.
    void antwort() {
        QCOMPARE(antwortFuer(QMessageBox::Ok), Antwort::Ok);
        QCOMPARE(antwortFuer(QMessageBox::Yes), Antwort::Ja);
        QCOMPARE(antwortFuer(QMessageBox::No), Antwort::Nein);
        QCOMPARE(antwortFuer(QMessageBox::NoButton), Antwort::Keine);
        // Cancel counts as no answer, like closing without a button.
        QCOMPARE(antwortFuer(QMessageBox::Cancel), Antwort::Keine);
    }

    // Closing the question without an answer counts as No: the dialog comes again.
    void frageOhneAntwortIstNein_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Antwort>("antwort");

        // Escape gives No; Return presses the default button and gives Yes.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Antwort::Nein;
        QTest::newRow("Return") << int(Qt::Key_Return) << Antwort::Ja;
    }

    void frageOhneAntwortIstNein() {
        QFETCH(int, taste);
        QFETCH(Antwort, antwort);

        // A null owner: the box is shown without a parent window.
        Systemdialoge dialoge(nullptr);
        // The watcher answers the question with the row's key instead of closing it.
        Aufpasser aufpasser([taste](QWidget* box) {
            QTest::keyClick(box, static_cast<Qt::Key>(taste));
        });
        // Meldung blocks in the box's event loop until the watcher's key press ends it.
        const auto knopf = dialoge.Meldung({"Datei bereits vorhanden! Soll sie ersetzt werden?",
                                            "Speichern unter", Symbol::Warnung,
                                            Knoepfe::JaNein, {}});
        QCOMPARE(knopf, antwort);
    }

    // Qt's own texts in the dialogs match the program's German ones.
    void deutscheTitel() {
        // When Qt leaves "Open" untranslated, its German texts are not loaded and the German
        // titles cannot be checked.
        if (QCoreApplication::translate("QFileDialog", "Open") == QStringLiteral("Open")) {
            QSKIP("Qt's German translation (qtbase_de.qm) is not installed");
        }
        QCOMPARE(oeffnenDialogFuer(layerfilter, nullptr)->windowTitle(), QStringLiteral("Öffnen"));
        QCOMPARE(speichernDialogFuer(dxffilter, nullptr, "Layer.dxf")->windowTitle(),
                 QStringLiteral("Speichern unter"));
    }
};

QTEST_MAIN(tst_Systemdialoge)
#include "tst_Systemdialoge.moc"
