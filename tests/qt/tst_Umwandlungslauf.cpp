// A click on "Valdrome" in the Qt window: the conversion with the settings its
// controls show, the locked window, and the end of the program after a failure.
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ablauf/Umwandlungslauf.h"
#include "qt/Eingabesperre.h"
#include "qt/Hauptfenster.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"
#include "tst_Knopf.h"
#include "tst_Optionentext.h"
#include "tst_Programmlauf.h"

using valdrome::Hauptfenster;
using valdrome::Steuerelement;
using valdrome::test::Dialogskript;
using valdrome::test::knopf;
using valdrome::test::leseDatei;
using valdrome::test::optionenAlsQString;
using valdrome::test::schreibeDatei;
using Antworten = std::vector<valdrome::Antwort>;

// Registers the vector of answers as a metatype so that a QTest data column can hold it and QFETCH
// can read it back in the failure test.
Q_DECLARE_METATYPE(Antworten)

namespace {

// Builds a single list line for a layer named "Wand" with short name "WAND", using the given
// record kind, and ends it with CRLF so the line alone forms a complete list of one layer.
std::string wandzeile(std::string_view art) {
    return valdrome::test::layerzeile(art, "Wand", "WAND") + "\r\n";
}

}  // namespace

class tst_Umwandlungslauf : public QObject {
    Q_OBJECT

private:
    // Holds the test's folder; init assigns a new one before each test function and data row,
    // which releases the previous folder.
    std::unique_ptr<valdrome::test::TempOrdner> ordner_;

    // Every file the test reads or writes lies in the current folder, with the QString name passed
    // through toStdString.
    std::filesystem::path pfad(const QString& name) const { return *ordner_ / name.toStdString(); }

    // The answers to the file dialogs, names in the test's folder, and to the
    // messages; the window counts as locked while the busy cursor shows.
    Dialogskript skript(const QStringList& namen, Antworten antworten = {}) const {
        // Builds one path per scripted dialog answer, in the order the dialogs are asked.
        std::vector<std::filesystem::path> pfade;
        for (const QString& name : namen) {
            // An empty name stays an empty path instead of being joined to the folder.
            pfade.push_back(name.isEmpty() ? std::filesystem::path() : pfad(name));
        }
        Dialogskript dialoge(pfade, std::move(antworten));
        // Each asked dialog records this check, and the tests later assert that no dialog or
        // message was asked while the busy cursor was active.
        dialoge.gesperrt = [] { return QApplication::overrideCursor() != nullptr; };
        return dialoge;
    }

private slots:
    // Every run starts from a fresh folder that holds a one-layer list of kind "u" and two files
    // containing the text "alt".
    void init() {
        ordner_ = std::make_unique<valdrome::test::TempOrdner>();
        schreibeDatei(pfad("liste.txt"), wandzeile("u"));
        schreibeDatei(pfad("Layer.dxf"), "alt");
        schreibeDatei(pfad("plan.dxf"), "alt");
    }

    // The run converts with the settings the window shows, and leaves them as
    // they were. Identifiers are compared as code page 1252 bytes.
    void umwandelnMitDenEinstellungen_data() {
        QTest::addColumn<QString>("kennungE3");
        QTest::addColumn<QByteArray>("zeilenart");
        QTest::addColumn<bool>("beschriftung");
        QTest::addColumn<bool>("beschreibung");
        QTest::addColumn<int>("wandZeilen");  // lines "Wand" in the DXF file
        QTest::addColumn<QString>("folge");   // a line not read gives a warning

        // The "folge" string is the order in which dialogs and messages were asked; an extra "M"
        // goes with zero "Wand" lines. In the row "andere Kennung", the identifier "v" matches no
        // line of kind "u", so nothing is read and a warning follows the save.
        QTest::newRow("Standard") << "u" << QByteArray("u") << false << false << 1 << "OS";
        QTest::newRow("mit Beschriftung") << "u" << QByteArray("u") << true << false << 3 << "OS";
        QTest::newRow("mit Beschreibung") << "u" << QByteArray("u") << false << true << 1 << "OS";
        QTest::newRow("andere Kennung") << "v" << QByteArray("u") << false << false << 0 << "OSM";
        // The typed identifier must match the list's raw byte: "ä" matches 0xE4 and "€" matches
        // 0x80. For "€", the byte 0xA4 gives no match, which yields zero "Wand" lines and "OSM".
        QTest::newRow("Umlaut") << "ä" << QByteArray("\xE4") << false << false << 1 << "OS";
        QTest::newRow("Euro") << "€" << QByteArray("\x80") << false << false << 1 << "OS";
        QTest::newRow("Euro ist nicht Latin-1") << "€" << QByteArray("\xA4") << false << false << 0 << "OSM";
    }

    void umwandelnMitDenEinstellungen() {
        QFETCH(QString, kennungE3);
        QFETCH(QByteArray, zeilenart);
        QFETCH(bool, beschriftung);
        QFETCH(bool, beschreibung);
        QFETCH(int, wandZeilen);
        QFETCH(QString, folge);

        // Replaces the list written by init with one that uses this row's record kind.
        schreibeDatei(pfad("liste.txt"), wandzeile(zeilenart.toStdString()));
        // The dialogs answer "liste.txt" to the open dialog and "neu" to the save dialog; the test
        // then reads the written file as neu.dxf.
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        Hauptfenster fenster(&dialoge);
        qobject_cast<QLineEdit*>(fenster.steuerelement(Steuerelement::txtKennungE3))
            ->setText(kennungE3);
        // All controls are set before the window is shown.
        knopf(fenster, Steuerelement::chkLayerbeschriftung)->setChecked(beschriftung);
        knopf(fenster, Steuerelement::chkBeschreibung)->setChecked(beschreibung);
        fenster.show();
        // Snapshot of the options before the run, compared afterwards to confirm the run leaves
        // the settings as they were.
        const QString vorher = optionenAlsQString(fenster.optionen());

        // The run is called directly rather than through a click, so its end result can be checked
        // to be Fertig.
        QCOMPARE(valdrome::umwandlungslauf(dialoge, fenster), valdrome::Laufende::Fertig);
        QCOMPARE(QString::fromStdString(dialoge.folge()), folge);
        const QByteArray dxf = QByteArray::fromStdString(leseDatei(pfad("neu.dxf")));
        // The whole file uses CRLF line ends and runs from its first SECTION to EOF.
        QVERIFY(dxf.startsWith("  0\r\nSECTION\r\n"));
        QVERIFY(dxf.endsWith("\r\nEOF\r\n"));
        QCOMPARE(dxf.count("\r\nWand\r\n"), wandZeilen);
        // The other name of the layer, its short one, as its description.
        QCOMPARE(dxf.count("\r\n1000\r\nWAND\r\n"), beschreibung && wandZeilen > 0 ? 1 : 0);

        // After the run, the settings are unchanged, the window is enabled again and the busy
        // cursor is gone.
        QCOMPARE(optionenAlsQString(fenster.optionen()), vorher);
        QVERIFY(fenster.isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        for (const auto& frage : dialoge.gefragt) QVERIFY(!frage.gesperrt);
    }

    void fehlerZeigtMeldungUndBeendetProgramm_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<Antworten>("knoepfe");
        QTest::addColumn<QString>("folge");

        // Saving into a subfolder that does not exist fails. The run asks open, save and then the
        // error message, which gives "OSM".
        QTest::newRow("Ordner fehlt")
            << "liste.txt" << QStringList{"liste.txt", "fehlt/neu"} << Antworten{} << "OSM";
        // In the second row, the list itself is chosen as the target. The scripted "Ja" answers
        // the first message, and the error message comes second, giving "OSMM".
        QTest::newRow("Ziel ist die Liste selbst")
            << "liste.dxf" << QStringList{"liste.dxf", "liste.dxf"}
            << Antworten{valdrome::Antwort::Ja} << "OSMM";
    }

    void fehlerZeigtMeldungUndBeendetProgramm() {
        QFETCH(QString, liste);
        QFETCH(QStringList, antworten);
        QFETCH(Antworten, knoepfe);
        QFETCH(QString, folge);

        const std::string inhalt = wandzeile("u");
        // The content is kept so the end of the test can confirm that the list survives, even when
        // it was chosen as the target.
        schreibeDatei(pfad(liste), inhalt);
        Dialogskript dialoge = skript(antworten, knoepfe);
        Hauptfenster fenster(&dialoge);
        fenster.show();

        // The click is made inside programmlauf, which returns the exit status the failed run
        // ended the program with.
        const int status = valdrome::test::programmlauf(
            [&] { QTest::mouseClick(knopf(fenster, Steuerelement::cmdvaldrome), Qt::LeftButton); });
        QCOMPARE(status, EXIT_FAILURE);
        QCOMPARE(QString::fromStdString(dialoge.folge()), folge);
        // The last thing asked is the error message, with the title "Fehler!".
        QCOMPARE(dialoge.gefragt.back().meldung.titel, std::string("Fehler!"));
        // The message box must take input: the lock is gone when it shows.
        QVERIFY(!dialoge.gefragt.back().gesperrt);
        QVERIFY(fenster.isEnabled());
        QVERIFY(leseDatei(pfad(liste)) == inhalt);
    }

    // A list that stops before its end, or layer names that AutoCAD would not
    // take: one warning box after the file is written, with the window
    // unlocked, and the window stays for the next run.
    void warnungNachDerDateiUndDasFensterBleibt_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QString>("anfang");     // of the warning
        QTest::addColumn<QByteArray>("geschrieben");  // layer names in the file
        QTest::addColumn<QByteArray>("fehlt");        // and one that is not
        // Builds a line without a line end, so each row sets its own separators; an empty line in
        // between is what stops the reading.
        const auto zeile = [](const char* name) {
            return QByteArray::fromStdString(valdrome::test::layerzeile("u", name, "WAND"));
        };
        QTest::newRow("abgebrochene Liste")
            << zeile("Wand") + "\r\n\r\n" + zeile("Dach")
            << "Die Layerliste wurde nur bis Zeile 2 gelesen: die Zeile ist leer."
            << QByteArray("Wand") << QByteArray("Dach");
        // Names that differ only in case are both written, and the warning names both of them with
        // their line numbers.
        QTest::newRow("gleiche Layernamen")
            << zeile("Wand") + "\r\n" + zeile("wand")
            << "AutoCAD übernimmt einen Layer nicht, weil sein Name schon vorkommt: „Wand“ "
               "(Zeile 1) = „wand“ (Zeile 2)."
            << QByteArray("Wand,wand") << QByteArray();
    }

    void warnungNachDerDateiUndDasFensterBleibt() {
        QFETCH(QByteArray, liste);
        QFETCH(QString, anfang);
        QFETCH(QByteArray, geschrieben);
        QFETCH(QByteArray, fehlt);
        schreibeDatei(pfad("liste.txt"), liste.toStdString());
        Dialogskript dialoge = skript({"liste.txt", "neu"});
        Hauptfenster fenster(&dialoge);
        fenster.show();

        // Here the run goes through a real click, and the expected sequence is open, save, then
        // one warning.
        QTest::mouseClick(knopf(fenster, Steuerelement::cmdvaldrome), Qt::LeftButton);
        QCOMPARE(dialoge.folge(), std::string("OSM"));
        const valdrome::Meldungstext& warnung = dialoge.gefragt.back().meldung;
        QCOMPARE(warnung.symbol, valdrome::Symbol::Warnung);
        QCOMPARE(warnung.knoepfe, valdrome::Knoepfe::Ok);
        // On failure, the actual warning text is shown next to the failed check.
        QVERIFY2(QString::fromStdString(warnung.text).startsWith(anfang), warnung.text.c_str());
        QVERIFY(!dialoge.gefragt.back().gesperrt);
        QVERIFY(fenster.isVisible());
        QVERIFY(fenster.isEnabled());
        const QByteArray dxf = QByteArray::fromStdString(leseDatei(pfad("neu.dxf")));
        // Each expected name appears exactly once as a full line between CRLFs.
        for (const QByteArray& name : geschrieben.split(',')) {
            QCOMPARE(dxf.count("\r\n" + name + "\r\n"), 1);
        }
        // An empty "fehlt" column means there is no missing name to check for.
        if (!fehlt.isEmpty()) QCOMPARE(dxf.count("\r\n" + fehlt + "\r\n"), 0);
    }

    // While converting, the window takes no input; clicks made meanwhile are lost.
    void sperre() {
        // This test needs no dialogs, so the window is built without a dialog script.
        Hauptfenster fenster;
        fenster.show();
        // Counts clicks on the end button, which must stay at zero.
        QSignalSpy geklickt(knopf(fenster, Steuerelement::cmdEnde), &QAbstractButton::clicked);
        {
            // The lock lasts exactly as long as this block; while it exists, the window is
            // disabled and shows the wait cursor.
            valdrome::Eingabesperre sperre(fenster);
            QVERIFY(!fenster.isEnabled());
            QVERIFY(QApplication::overrideCursor() != nullptr);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QWidget* ende = knopf(fenster, Steuerelement::cmdEnde);
            const QPoint mitte = ende->rect().center();
            // The press and release are posted rather than sent, so they wait in the queue beyond
            // the end of the lock.
            for (const auto art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    ende, new QMouseEvent(art, mitte, ende->mapToGlobal(mitte), Qt::LeftButton,
                                          art == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                          : Qt::NoButton,
                                          Qt::NoModifier));
            }
        }
        // Delivers the queued press and release after the lock has ended. A count of zero then
        // shows they did not turn into a click.
        QCoreApplication::processEvents();
        QVERIFY(fenster.isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(geklickt.count(), 0);
    }
};

QTEST_MAIN(tst_Umwandlungslauf)
#include "tst_Umwandlungslauf.moc"
