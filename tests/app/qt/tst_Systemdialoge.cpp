// Qt's file dialogs and message boxes as the program sets them up.
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/qt/Systemdialoge.h"
#include "app/qt/Uebersetzung.h"
#include "app/Umwandlungslauf.h"

using namespace valdrome;

// Makes Meldungstext usable as a column type in the meldung test's data table.
Q_DECLARE_METATYPE(valdrome::Meldungstext)

namespace {

// Each entry pairs a description, which already contains its pattern, with the pattern. The
// dialogs are expected to show the descriptions and to preselect the first one.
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
    // By default the box is closed; frageOhneAntwortIstNein passes an answer that presses a key
    // instead. A 20 ms timer polls for the active modal widget, notes a message box's text in
    // gesehen, and hands the widget to antwort_.
    Aufpasser(std::function<void(QWidget*)> antwort = [](QWidget* w) { w->close(); })
        : antwort_(std::move(antwort)) {
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Polling works while a nested modal loop runs, because the timer fires inside that
            // loop too. The dialog set by ausser is left alone.
            if (modal == nullptr || modal == beobachtet_) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) gesehen.append(box->text());
            antwort_(modal);
        });
        takt_.start(20);
    }
    // The file dialog under test is modal once open() runs, so it has to be excluded from being
    // closed like an unexpected question.
    void ausser(QWidget* dialog) { beobachtet_ = dialog; }
    QStringList gesehen;

private:
    std::function<void(QWidget*)> antwort_;
    QWidget* beobachtet_ = nullptr;
    // The timer is a member, so polling, and the lambda's captured this, end together with the
    // object.
    QTimer takt_;
};

}  // namespace

class tst_Systemdialoge : public QObject {
    Q_OBJECT

private slots:
    // Installs the German Qt texts once for every test function. deutscheTitel depends on this.
    void initTestCase() { deutscheQtTexte(*QCoreApplication::instance()); }

    void oeffnenDialog() {
        QWidget besitzer;
        const auto dialog = oeffnenDialogFuer(layerfilter, &besitzer);
        QCOMPARE(dialog->parentWidget(), &besitzer);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile accepts names that do not exist, so a missing file is the program's case to
        // handle and not the dialog's, as bestaetigen checks.
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("Allplan Layerdatei (*.txt)"), alleDateien()}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Allplan Layerdatei (*.txt)"));
        // With no default suffix, a typed name is not extended by the dialog.
        QCOMPARE(dialog->defaultSuffix(), QString());
    }

    void speichernDialog() {
        QWidget besitzer;
        const auto dialog = speichernDialogFuer(dxffilter, &besitzer, QStringLiteral("Layer.dxf"));
        QCOMPARE(dialog->parentWidget(), &besitzer);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The dialog does not ask before overwriting. The program asks that question itself, as
        // frageOhneAntwortIstNein shows.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("AutoDesk DXF (*.dxf)"), alleDateien()}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("AutoDesk DXF (*.dxf)"));
        QCOMPARE(dialog->defaultSuffix(), QString());
        // The proposed name becomes the first selected file. Only the file name is compared, not
        // the folder it is resolved against.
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
        // This is the only row the dialog refuses: the folder "fehlt" does not exist, and the
        // dialog shows one message box about it.
        QTest::newRow("speichern: Ordner fehlt") << true << "fehlt/neu.dxf" << false << 1;
    }

    void bestaetigen() {
        QFETCH(bool, speichern);
        QFETCH(QString, name);
        QFETCH(bool, angenommen);
        QFETCH(int, meldungen);

        // A fresh folder holding an empty da.dxf, so the rows can name both an existing file and
        // an absent one.
        QTemporaryDir ordner;
        QFile da(ordner.filePath(QStringLiteral("da.dxf")));
        QVERIFY(da.open(QIODevice::WriteOnly));
        da.close();

        const auto dialog = speichern ? speichernDialogFuer(dxffilter, nullptr, name)
                                      : oeffnenDialogFuer(layerfilter, nullptr);
        // Qt's own dialog, not the platform one, so that accept() below runs Qt's check of the
        // name.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(ordner.path());
        dialog->selectFile(ordner.filePath(name));
        // Started before open(), so any box raised during accept is closed and counted instead of
        // blocking the test.
        Aufpasser aufpasser;
        aufpasser.ausser(dialog.get());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The cast reaches QDialog's accept, and virtual dispatch still runs QFileDialog's own
        // check of the chosen name.
        static_cast<QDialog*>(dialog.get())->accept();  // as the dialog's own button does
        // The result stays Accepted only if the name passed that check.
        QCOMPARE(dialog->result() == QDialog::Accepted, angenommen);
        QCOMPARE(aufpasser.gesehen.size(), meldungen);
        if (angenommen) {
            // An accepted name comes back as the full path inside the temporary folder.
            QCOMPARE(dialog->selectedFiles().value(0), ordner.filePath(name));
        }
    }

    void meldung_data() {
        QTest::addColumn<Meldungstext>("meldung");

        QTest::newRow("Fehler") << fehlermeldung(QStringLiteral("Die Datei \"x\" fehlt."));
        QTest::newRow("Frage") << Meldungstext{"Soll sie?", "Speichern unter", QMessageBox::Warning,
                                               QMessageBox::Yes | QMessageBox::No, {}};
    }

    void meldung() {
        QFETCH(Meldungstext, meldung);

        QWidget besitzer;
        // Every Meldungstext field must land in the matching QMessageBox property, which the
        // comparisons below check one by one.
        const auto box = meldungFuer(meldung, &besitzer);
        QCOMPARE(box->parentWidget(), &besitzer);
        QCOMPARE(box->text(), meldung.text);
        QCOMPARE(box->windowTitle(), meldung.titel);
        QCOMPARE(box->icon(), meldung.symbol);
        QCOMPARE(box->standardButtons(), meldung.knoepfe);
        QCOMPARE(box->detailedText(), meldung.details);
    }

    // Closing the question without an answer counts as No: the dialog comes again.
    void frageOhneAntwortIstNein_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("antwort");

        // Escape closes the Yes/No box without choosing and must come back as No; Return must pick
        // Yes.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QMessageBox::No);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QMessageBox::Yes);
    }

    void frageOhneAntwortIstNein() {
        QFETCH(int, taste);
        QFETCH(int, antwort);

        // Meldung blocks in the box's modal loop until the Aufpasser presses the row's key.
        Systemdialoge dialoge(nullptr);
        Aufpasser aufpasser([taste](QWidget* box) {
            QTest::keyClick(box, static_cast<Qt::Key>(taste));
        });
        const auto knopf = dialoge.Meldung({"Datei bereits vorhanden! Soll sie ersetzt werden?",
                                            "Speichern unter", QMessageBox::Warning,
                                            QMessageBox::Yes | QMessageBox::No, {}});
        QCOMPARE(int(knopf), antwort);
    }

    // Qt's own texts in the dialogs match the program's German ones.
    void deutscheTitel() {
        // If "Open" translates to itself, the German catalogue is not loaded and the titles would
        // stay English, so the test is skipped instead of failed.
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
