// A click on "Valdrome": the questions, the conversion with the window's
// settings, the locked window, cancelling, and the error trap.
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "app/qt/Eingabesperre.h"
#include "app/qt/Hauptfenster.h"
#include "app/Umwandlungslauf.h"
#include "tst_Dialogskript.h"
#include "tst_Optionentext.h"
#include "tst_Programmlauf.h"

using valdrome::Hauptfenster;
using valdrome::Laufende;
using valdrome::test::alsText;
using valdrome::test::Dialogskript;
using Knoepfe = std::vector<QMessageBox::StandardButton>;

// Lets the list of button answers be a column type in the data tables.
Q_DECLARE_METATYPE(Knoepfe)

namespace {

// A layer list line in the export's fixed columns: kind in column 1, long name
// from 3, short name from 32, pen, line style and colour codes from 47.
QByteArray layerzeile(const QByteArray& art, const QByteArray& langname, const QByteArray& kurzname) {
    // The kind is padded to 2 characters and the long name added. The result is padded to 31 so
    // the short name starts at index 31, and padded again to 46 before the codes. E.g. "u" +
    // "Wand" gives "u Wand" and 25 spaces. leftJustified pads but never cuts, so a longer long
    // name would shift the later columns.
    QByteArray zeile = art.leftJustified(2, ' ') + langname;
    zeile = zeile.leftJustified(31, ' ') + kurzname;
    return zeile.leftJustified(46, ' ') + " 1  1   1\r\n";
}

bool schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    // True only if the file opened and every byte was written.
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    // A file that cannot be opened reads as empty.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Every file below the folder with its content and time of last change.
std::map<QString, std::pair<QByteArray, QDateTime>> bestand(const QString& ordner) {
    std::map<QString, std::pair<QByteArray, QDateTime>> dateien;
    // Hidden files are included, and each entry keeps both content and modification time, so even
    // a rewrite with the same bytes changes the snapshot.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien[pfad] = {lies(pfad), it.fileInfo().lastModified()};
    }
    return dateien;
}

}  // namespace

class tst_Umwandlungslauf : public QObject {
    Q_OBJECT

private:
    // Recreated in init, so each test function and each data row starts with its own folder.
    std::unique_ptr<QTemporaryDir> ordner_;

    QString pfad(const QString& name) const { return valdrome::test::imOrdner(*ordner_, name); }
    QStringList pfade(const QStringList& namen) const { return valdrome::test::imOrdner(*ordner_, namen); }

    // Looks a control up by its object name; a wrong name gives nullptr.
    static QAbstractButton* knopf(const QWidget& fenster, const char* name) {
        return fenster.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

private slots:
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner_->isValid());
        // A one-line list with kind "u", plus two existing DXF files holding "alt". This lets a
        // replace question come up and shows whether a file was touched.
        QVERIFY(schreibe(pfad("liste.txt"), layerzeile("u", "Wand", "WAND")));
        QVERIFY(schreibe(pfad("Layer.dxf"), "alt"));
        QVERIFY(schreibe(pfad("plan.dxf"), "alt"));
    }

    void abbrechenBeruehrtKeineDatei_data() {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<Knoepfe>("knoepfe");
        QTest::addColumn<QString>("folge");

        // In folge, O stands for an open question, S for a save question and M for a message. An
        // empty answer cancels the dialog it is given to.
        QTest::newRow("Öffnen abgebrochen") << QStringList{""} << Knoepfe{} << "O";
        QTest::newRow("Speichern abgebrochen") << QStringList{"liste.txt", ""} << Knoepfe{} << "OS";
        QTest::newRow("fehlende Liste, dann abgebrochen")
            << QStringList{"fehlt.txt", ""} << Knoepfe{} << "OMO";
        // The answer "plan" meets the existing plan.dxf, the replace question is answered No, and
        // the save dialog comes again and is cancelled.
        QTest::newRow("nicht ersetzen, dann abgebrochen")
            << QStringList{"liste.txt", "plan", ""} << Knoepfe{QMessageBox::No} << "OSMS";
    }

    void abbrechenBeruehrtKeineDatei() {
        QFETCH(QStringList, antworten);
        QFETCH(Knoepfe, knoepfe);
        QFETCH(QString, folge);

        // The folder's state before the run, so that afterwards no file may be created, changed or
        // removed.
        const auto vorher = bestand(ordner_->path());
        Dialogskript skript(pfade(antworten), knoepfe);
        Hauptfenster fenster(&skript);
        fenster.show();
        // The lambda reads the window's settings at the moment the run needs them.
        QCOMPARE(valdrome::umwandlungslauf(skript, fenster, [&] { return fenster.optionen(); }),
                 Laufende::Abgebrochen);
        QCOMPARE(skript.folge(), folge);
        QVERIFY(bestand(ordner_->path()) == vorher);
    }

    // The run converts with the settings the window shows, and leaves them as
    // they were. Identifiers are compared as code page 1252 bytes.
    void umwandelnMitDenEinstellungen_data() {
        QTest::addColumn<QString>("kennungE3");
        QTest::addColumn<QByteArray>("zeilenart");
        QTest::addColumn<bool>("beschriftung");
        QTest::addColumn<int>("wandZeilen");  // lines "Wand" in the DXF file

        // Wand only shows up in the DXF when the list line's kind byte equals E3's CP1252 byte.
        // E.g. € is 0x80, so a line of kind 0xA4 is not matched, and "v" does not match "u".
        QTest::newRow("Standard") << "u" << QByteArray("u") << false << 1;
        QTest::newRow("mit Beschriftung") << "u" << QByteArray("u") << true << 3;
        QTest::newRow("andere Kennung") << "v" << QByteArray("u") << false << 0;
        QTest::newRow("Umlaut") << "ä" << QByteArray("\xE4") << false << 1;
        QTest::newRow("Euro") << "€" << QByteArray("\x80") << false << 1;
        QTest::newRow("Euro ist nicht Latin-1") << "€" << QByteArray("\xA4") << false << 0;
    }

    void umwandelnMitDenEinstellungen() {
        QFETCH(QString, kennungE3);
        QFETCH(QByteArray, zeilenart);
        QFETCH(bool, beschriftung);
        QFETCH(int, wandZeilen);

        QVERIFY(schreibe(pfad("liste.txt"), layerzeile(zeilenart, "Wand", "WAND")));
        // "neu" names no existing file, so no replace question comes up and folge is just "OS".
        Dialogskript skript(pfade({"liste.txt", "neu"}));
        Hauptfenster fenster(&skript);
        // The identifier is set through its line edit, so it goes through the same filter as
        // typing.
        fenster.findChild<QLineEdit*>(QStringLiteral("txtKennungE3"))->setText(kennungE3);
        knopf(fenster, "chkLayerbeschriftung")->setChecked(beschriftung);
        fenster.show();
        // A text snapshot of the settings, so the run can be shown to leave them unchanged.
        const QString vorher = alsText(fenster.optionen());

        QCOMPARE(valdrome::umwandlungslauf(skript, fenster, [&] { return fenster.optionen(); }),
                 Laufende::Fertig);
        QCOMPARE(skript.folge(), QStringLiteral("OS"));
        const QByteArray dxf = lies(pfad("neu.dxf"));
        // The output must be a complete DXF file with CRLF line ends, from the first section to
        // EOF.
        QVERIFY(dxf.startsWith("  0\r\nSECTION\r\n"));
        QVERIFY(dxf.endsWith("\r\nEOF\r\n"));
        QCOMPARE(dxf.count("\r\nWand\r\n"), wandZeilen);

        QCOMPARE(alsText(fenster.optionen()), vorher);
        QVERIFY(fenster.isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // No question may have been asked while the window was locked.
        for (const auto& frage : skript.gefragt) QVERIFY(!frage.gesperrt);
    }

    void fehlerZeigtMeldungUndBeendetProgramm_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<Knoepfe>("knoepfe");
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("betroffen");  // named in the cause

        // The save answer lies in a folder that does not exist, so the write fails, and the error
        // message is the third question.
        QTest::newRow("Ordner fehlt")
            << "liste.txt" << QStringList{"liste.txt", "fehlt/neu"} << Knoepfe{} << "OSM"
            << "neu.dxf";
        // The list is also the target. The replace question is answered Yes, and writing then
        // fails and shows the error.
        QTest::newRow("Ziel ist die Liste selbst")
            << "liste.dxf" << QStringList{"liste.dxf", "liste.dxf"}
            << Knoepfe{QMessageBox::Yes} << "OSMM" << "liste.dxf";
    }

    void fehlerZeigtMeldungUndBeendetProgramm() {
        QFETCH(QString, liste);
        QFETCH(QStringList, antworten);
        QFETCH(Knoepfe, knoepfe);
        QFETCH(QString, folge);
        QFETCH(QString, betroffen);

        const QByteArray inhalt = layerzeile("u", "Wand", "WAND");
        QVERIFY(schreibe(pfad(liste), inhalt));
        Dialogskript skript(pfade(antworten), knoepfe);
        Hauptfenster fenster(&skript);
        fenster.show();

        // The click goes through the real button, so the window's own handler and its error trap
        // run. programmlauf gives back the status the program ends with.
        const int status = valdrome::test::programmlauf(
            [&] { QTest::mouseClick(knopf(fenster, "cmdvaldrome"), Qt::LeftButton); });
        QCOMPARE(status, EXIT_FAILURE);
        QCOMPARE(skript.folge(), folge);
        // The last question asked is the error message.
        const auto& meldung = skript.gefragt.back().meldung;
        QCOMPARE(meldung.text,
                 QStringLiteral("Es ist ein Fehler aufgetreten! Die Anwendung wird abgebrochen."));
        QCOMPARE(meldung.titel, QStringLiteral("Fehler!"));
        QCOMPARE(meldung.symbol, QMessageBox::Critical);
        QCOMPARE(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(meldung.details.contains(betroffen), qPrintable(meldung.details));
        // The message box must take input: the lock is gone when it shows.
        QVERIFY(!skript.gefragt.back().gesperrt);
        // The list is unchanged, even in the row where it was also the target.
        QCOMPARE(lies(pfad(liste)), inhalt);
    }

    // While converting, the window takes no input; clicks made meanwhile are lost.
    void sperre() {
        Hauptfenster fenster;
        fenster.show();
        QSignalSpy geklickt(knopf(fenster, "cmdEnde"), &QAbstractButton::clicked);
        {
            // The lock lasts for this block: the window is disabled and shows a wait cursor until
            // sperre is destroyed.
            valdrome::Eingabesperre sperre(fenster);
            QVERIFY(!fenster.isEnabled());
            QVERIFY(QApplication::overrideCursor() != nullptr);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QWidget* ende = knopf(fenster, "cmdEnde");
            const QPoint mitte = ende->rect().center();
            for (const auto art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // Posted, not sent, so the press and release wait in the queue while the lock
                // holds. A count of 0 after processEvents shows they do not turn into a click once
                // it ends.
                QCoreApplication::postEvent(
                    ende, new QMouseEvent(art, mitte, ende->mapToGlobal(mitte), Qt::LeftButton,
                                          art == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                          : Qt::NoButton,
                                          Qt::NoModifier));
            }
        }
        // Delivers the queued mouse events after the lock has ended.
        QCoreApplication::processEvents();
        QVERIFY(fenster.isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(geklickt.count(), 0);
    }
};

QTEST_MAIN(tst_Umwandlungslauf)
#include "tst_Umwandlungslauf.moc"
