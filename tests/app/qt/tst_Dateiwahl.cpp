// LayerdateiWaehlen and DXFDateiWaehlen with scripted answers.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Dateiwahl.h"
#include "tst_Dialogskript.h"

using valdrome::test::Dialogskript;
using Knoepfe = std::vector<QMessageBox::StandardButton>;

// The button vector must be registered as a metatype to serve as the QTest column "knoepfe".
Q_DECLARE_METATYPE(Knoepfe)

class tst_Dateiwahl : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can replace it for each row. The old QTemporaryDir is
    // destroyed then, which by default removes its folder.
    std::unique_ptr<QTemporaryDir> ordner_;

    // Empty names stay empty, so an expected "" compares equal to the empty result of a cancelled
    // choice.
    QString pfad(const QString& name) const { return valdrome::test::imOrdner(*ordner_, name); }
    QStringList pfade(const QStringList& namen) const { return valdrome::test::imOrdner(*ordner_, namen); }

    // Creates empty files. QVERIFY returns from this helper only on failure, and the failure is
    // still recorded for the test.
    void lege(const QStringList& namen) {
        for (const QString& name : namen) {
            QFile datei(pfad(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
    }

private slots:
    // A fresh folder for every row, so that no row sees another's files.
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner_->isValid());
        // A folder named like a list file lets the "Ordner ist keine Datei" row check that a
        // directory is not accepted as the layer file.
        QVERIFY(QDir(ordner_->path()).mkdir(QStringLiteral("ordner.txt")));
        // liste.dat exists so that the "jede Endung" row shows the open path accepts any
        // extension.
        lege({QStringLiteral("liste.txt"), QStringLiteral("liste.dat")});
    }

    void LayerdateiWaehlen_data() {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("folge");

        QTest::newRow("vorhanden") << QStringList{"liste.txt"} << "liste.txt" << "O";
        QTest::newRow("jede Endung") << QStringList{"liste.dat"} << "liste.dat" << "O";
        QTest::newRow("abgebrochen") << QStringList{""} << "" << "O";
        QTest::newRow("fehlt, dann vorhanden")
            << QStringList{"fehlt.txt", "liste.txt"} << "liste.txt" << "OMO";
        // The row expects the upper-case "LISTE.TXT" not to find liste.txt, giving a second
        // message and a third open dialog, which is cancelled.
        QTest::newRow("fehlt zweimal, dann abgebrochen")
            << QStringList{"fehlt.txt", "LISTE.TXT", ""} << "" << "OMOMO";
        QTest::newRow("Ordner ist keine Datei") << QStringList{"ordner.txt", ""} << "" << "OMO";
    }

    void LayerdateiWaehlen() {
        QFETCH(QStringList, antworten);
        QFETCH(QString, erwartet);
        QFETCH(QString, folge);

        Dialogskript skript(pfade(antworten));
        QCOMPARE(valdrome::LayerdateiWaehlen(skript), pfad(erwartet));
        QCOMPARE(skript.folge(), folge);
        // Every open dialog must offer both filters in this order, and every other question must
        // be the not-found warning with only an Ok button.
        for (const auto& frage : skript.gefragt) {
            if (frage.art == 'O') {
                QCOMPARE(frage.filter.size(), std::size_t{2});
                QCOMPARE(frage.filter[0].anzeige, QStringLiteral("Allplan Layerdatei (*.txt)"));
                QCOMPARE(frage.filter[0].muster, QStringLiteral("*.txt"));
                QCOMPARE(frage.filter[1].anzeige, QStringLiteral("Alle Dateien (*.*)"));
                QCOMPARE(frage.filter[1].muster, QStringLiteral("*.*"));
            } else {
                QCOMPARE(frage.meldung.text, QStringLiteral("Datei konnte nicht gefunden werden!"));
                QCOMPARE(frage.meldung.titel, QStringLiteral("Öffnen"));
                QCOMPARE(frage.meldung.symbol, QMessageBox::Warning);
                QCOMPARE(frage.meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
            }
        }
    }

    void DXFDateiWaehlen_data() {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<Knoepfe>("knoepfe");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("folge");

        const QStringList keine;
        const QStringList plan{"plan.dxf"};
        QTest::newRow("neu") << keine << QStringList{"plan.dxf"} << Knoepfe{} << "plan.dxf" << "S";
        // A missing ".dxf" is appended. In the next row, "plan.DXF" still gets ".dxf" added, so
        // the extension check is case-sensitive.
        QTest::newRow("Endung angehängt") << keine << QStringList{"plan"} << Knoepfe{} << "plan.dxf"
                                          << "S";
        QTest::newRow("grosse Endung zählt nicht")
            << keine << QStringList{"plan.DXF"} << Knoepfe{} << "plan.DXF.dxf" << "S";
        // Cancelling ends at once even though plan.dxf exists: no replace question is asked.
        QTest::newRow("abgebrochen") << plan << QStringList{""} << Knoepfe{} << "" << "S";
        QTest::newRow("vorhanden, ersetzen")
            << plan << QStringList{"plan"} << Knoepfe{QMessageBox::Yes} << "plan.dxf" << "SM";
        // No refuses the replace and asks the save dialog again; "neu" then becomes neu.dxf, which
        // does not exist.
        QTest::newRow("vorhanden, nicht ersetzen, anderer Name")
            << plan << QStringList{"plan.dxf", "neu"} << Knoepfe{QMessageBox::No} << "neu.dxf"
            << "SMS";
        QTest::newRow("vorhanden, nicht ersetzen, abgebrochen")
            << plan << QStringList{"plan.dxf", ""} << Knoepfe{QMessageBox::No} << "" << "SMS";
        // plan.DXF exists, but the name with the appended extension, plan.DXF.dxf, does not, so no
        // replace question is asked.
        QTest::newRow("gefragt wird nach dem Namen mit Endung")
            << QStringList{"plan.DXF"} << QStringList{"plan.DXF"} << Knoepfe{} << "plan.DXF.dxf"
            << "S";
    }

    void DXFDateiWaehlen() {
        QFETCH(QStringList, vorhanden);
        QFETCH(QStringList, antworten);
        QFETCH(Knoepfe, knoepfe);
        QFETCH(QString, erwartet);
        QFETCH(QString, folge);

        // The row's existing files are created before the dialogs are answered, so the replace
        // question depends on them.
        lege(vorhanden);
        Dialogskript skript(pfade(antworten), knoepfe);
        QCOMPARE(valdrome::DXFDateiWaehlen(skript), pfad(erwartet));
        QCOMPARE(skript.folge(), folge);
        for (const auto& frage : skript.gefragt) {
            if (frage.art == 'S') {
                // Every time, not the name refused before.
                QCOMPARE(frage.dateiname, QStringLiteral("Layer.dxf"));
                QCOMPARE(frage.filter.size(), std::size_t{2});
                QCOMPARE(frage.filter[0].anzeige, QStringLiteral("AutoDesk DXF (*.dxf)"));
                QCOMPARE(frage.filter[0].muster, QStringLiteral("*.dxf"));
                QCOMPARE(frage.filter[1].anzeige, QStringLiteral("Alle Dateien (*.*)"));
                QCOMPARE(frage.filter[1].muster, QStringLiteral("*.*"));
            } else {
                QCOMPARE(frage.meldung.text,
                         QStringLiteral("Datei bereits vorhanden! Soll sie ersetzt werden?"));
                QCOMPARE(frage.meldung.titel, QStringLiteral("Speichern unter"));
                QCOMPARE(frage.meldung.symbol, QMessageBox::Warning);
                // The replace question offers exactly Yes and No.
                QCOMPARE(frage.meldung.knoepfe, QMessageBox::Yes | QMessageBox::No);
            }
        }
    }
};

QTEST_MAIN(tst_Dateiwahl)
#include "tst_Dateiwahl.moc"
