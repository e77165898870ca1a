// Files dropped on the Qt window, through Qt's own drag and drop events: one
// list starts the run without the open dialog, several files or a folder only
// a message, and while a run is going on the window takes no drop.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ablauf/Laufsteuerung.h"
#include "qt/Hauptfenster.h"
#include "qt/Qtpfad.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/Layerliste.h"

using valdrome::Hauptfenster;
using valdrome::test::Dialogskript;
using valdrome::test::leseDatei;
using valdrome::test::schreibeDatei;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<QMimeData> dateien(const QList<QUrl>& adressen) {
    auto daten = std::make_unique<QMimeData>();
    daten->setUrls(adressen);
    return daten;
}

// Whether the window lets the drag in, as Qt asks it when the mouse enters.
bool nimmtZiehen(QWidget& fenster, const QMimeData& daten) {
    QDragEnterEvent eintritt(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &eintritt);
    return eintritt.isAccepted();
}

// The drop as Qt delivers it, after the drag entered, and the events after it,
// where the window starts its run.
bool lassFallen(QWidget& fenster, const QMimeData& daten) {
    nimmtZiehen(fenster, daten);
    QDropEvent ablage(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&fenster, &ablage);
    const bool genommen = ablage.isAccepted();
    QCoreApplication::processEvents();
    return genommen;
}

// Drops into the window while the run shows its save dialog.
class AblageImLauf : public Dialogskript {
public:
    using Dialogskript::Dialogskript;
    QWidget* fenster = nullptr;
    const QMimeData* daten = nullptr;
    bool gezogen = true;
    bool gefallen = true;

    fs::path SpeichernDialog(const valdrome::Filterliste& filter, const fs::path& vorschlag) override {
        gezogen = nimmtZiehen(*fenster, *daten);
        gefallen = lassFallen(*fenster, *daten);
        return Dialogskript::SpeichernDialog(filter, vorschlag);
    }
};

}  // namespace

class tst_Ablage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<valdrome::test::TempOrdner> ordner_;

    fs::path pfad(const QString& name) const { return *ordner_ / name.toStdString(); }
    QUrl adresse(const QString& name) const { return QUrl::fromLocalFile(valdrome::alsQtPfad(pfad(name))); }

private slots:
    void init() {
        ordner_ = std::make_unique<valdrome::test::TempOrdner>();
        schreibeDatei(pfad("liste.txt"), valdrome::test::layerzeile("u", "Wand", "WAND") + "\r\n");
        schreibeDatei(pfad("zweite.txt"), "");
        fs::create_directory(pfad("ordner"));
    }

    void ablegen_data() {
        QTest::addColumn<QStringList>("abgelegt");
        QTest::addColumn<QString>("folge");  // the questions that follow the drop
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("antwort");  // of the first file dialog
        const QString nurEine = QString::fromStdString(valdrome::nurEineListe().text);
        QTest::newRow("eine Liste") << QStringList{"liste.txt"} << "S" << "" << "plan";
        QTest::newRow("zwei Dateien") << QStringList{"liste.txt", "zweite.txt"} << "M" << nurEine
                                      << "plan";
        QTest::newRow("ein Ordner") << QStringList{"ordner"} << "M" << nurEine << "plan";
        // Refused as in the open dialog, which then follows; cancelled here.
        QTest::newRow("fehlende Datei") << QStringList{"fehlt.txt"} << "MO"
                                        << "Datei konnte nicht gefunden werden!" << "";
    }

    void ablegen() {
        QFETCH(QStringList, abgelegt);
        QFETCH(QString, folge);
        QFETCH(QString, meldung);
        QFETCH(QString, antwort);
        QList<QUrl> adressen;
        for (const QString& name : abgelegt) adressen.append(adresse(name));
        const auto daten = dateien(adressen);

        Dialogskript dialoge({antwort.isEmpty() ? fs::path() : pfad(antwort)});
        Hauptfenster fenster(&dialoge);
        QVERIFY(fenster.acceptDrops());
        QVERIFY(nimmtZiehen(fenster, *daten));
        QVERIFY(lassFallen(fenster, *daten));
        QCOMPARE(QString::fromStdString(dialoge.folge()), folge);
        if (!meldung.isEmpty()) {
            QCOMPARE(QString::fromStdString(dialoge.gefragt.front().meldung.text), meldung);
        }
        if (folge == "S") {
            QCOMPARE(dialoge.gefragt.front().vorschlag, pfad("liste.dxf"));
            QVERIFY(leseDatei(pfad("plan.dxf")).ends_with("\r\nEOF\r\n"));
        } else {
            QVERIFY(!fs::exists(pfad("plan.dxf")));
        }
    }

    // Links from the web are no files: the window does not let them in.
    void keineAdressenAusDemNetz() {
        const auto daten = dateien({QUrl("https://example.org/liste.txt")});
        Dialogskript dialoge({pfad("plan")});
        Hauptfenster fenster(&dialoge);
        QVERIFY(!nimmtZiehen(fenster, *daten));
        QVERIFY(!lassFallen(fenster, *daten));
        QCOMPARE(dialoge.gefragt.size(), std::size_t{0});
    }

    void waehrendEinesLaufsKeineAblage() {
        const auto daten = dateien({adresse("zweite.txt")});
        AblageImLauf dialoge({pfad("plan")});
        Hauptfenster fenster(&dialoge);
        dialoge.fenster = &fenster;
        dialoge.daten = daten.get();
        QVERIFY(lassFallen(fenster, *dateien({adresse("liste.txt")})));
        QVERIFY(!dialoge.gezogen);
        QVERIFY(!dialoge.gefallen);
        QCoreApplication::processEvents();
        // The run went on to its end; nothing was asked about the second list.
        QCOMPARE(QString::fromStdString(dialoge.folge()), QString("S"));
        QVERIFY(leseDatei(pfad("plan.dxf")).ends_with("\r\nEOF\r\n"));
        // Afterwards the window takes drops again.
        QVERIFY(nimmtZiehen(fenster, *daten));
    }
};

QTEST_MAIN(tst_Ablage)
#include "tst_Ablage.moc"
