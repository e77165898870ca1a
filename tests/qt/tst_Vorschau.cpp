// The preview of the Qt window: opened by "Vorschau…", its rows the LAYER
// records a conversion with the same settings writes, following the settings,
// the rows with findings marked, "Als DXF speichern…" writing what the button
// "Valdrome" writes, a dropped list, the dashes of a linetype's sample, and a
// long list shown at once. The program looks for the mapping file beside
// itself: this test has a folder of its own for it (Qt.cmake).
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "ablauf/Vorschaulauf.h"
#include "dxf/Indexfarben.h"
#include "dxf/Layerwerte.h"
#include "plattform/Dateisystem.h"
#include "qt/Hauptfenster.h"
#include "qt/Linientypdelegat.h"
#include "qt/Qttext.h"
#include "qt/Vorschaufenster.h"
#include "qt/Vorschaumodell.h"
#include "support/Dateien.h"
#include "support/Dialogskript.h"
#include "support/DxfLesen.h"
#include "support/Faelle.h"
#include "support/Kurztasten.h"
#include "support/Layerliste.h"
#include "support/Testsprache.h"
#include "tst_Knopf.h"
#include "wortlaut/Cp1252.h"
#include "wortlaut/Namenswarnung.h"
#include "wortlaut/Sprache.h"

namespace fs = std::filesystem;
using valdrome::alsQString;
using valdrome::Hauptfenster;
using valdrome::Steuerelement;
using valdrome::Vorschaufenster;
using valdrome::Vorschaumodell;
using valdrome::Vorschauspalte;
using valdrome::test::Dialogskript;
using valdrome::test::knopf;
using valdrome::test::layerzeile;
using valdrome::test::leseDatei;
using valdrome::test::schreibeDatei;

Q_DECLARE_METATYPE(valdrome::Steuerelement)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

const fs::path konfiguration = valdrome::programmverzeichnis() / "valdrome.cfg";

// The mapping file beside the program for as long as it lives, and none after;
// without content, a folder in its place, which cannot be read.
class Zuordnungsdatei {
public:
    explicit Zuordnungsdatei(std::optional<std::string> inhalt) {
        if (inhalt) {
            schreibeDatei(konfiguration, *inhalt);
        } else {
            fs::create_directory(konfiguration);
        }
    }
    ~Zuordnungsdatei() {
        std::error_code fehler;
        fs::remove_all(konfiguration, fehler);
    }
    Zuordnungsdatei(const Zuordnungsdatei&) = delete;
    Zuordnungsdatei& operator=(const Zuordnungsdatei&) = delete;
};

// "Vorschau…" clicked; the preview it opened, or none.
Vorschaufenster* oeffneVorschau(Hauptfenster& fenster) {
    QTest::mouseClick(fenster.steuerelement(Steuerelement::cmdVorschau), Qt::LeftButton);
    const QList<Vorschaufenster*> offen = fenster.findChildren<Vorschaufenster*>();
    return offen.isEmpty() ? nullptr : offen.back();
}

// The window shown as the user sees it, then "Vorschau…" clicked.
Vorschaufenster* zeigeMitVorschau(Hauptfenster& fenster) {
    fenster.show();
    return oeffneVorschau(fenster);
}

// Ticks or fills the controls as the command line's settings of a case name them.
void stelleEin(Hauptfenster& fenster, const fs::path& fall) {
    const std::string optionen = leseDatei(fall / "optionen.txt");
    for (const std::string_view wort : valdrome::test::zerlegeInZeilen(optionen)) {
        const std::string_view ohneStriche = wort.substr(2);
        const std::string_view name = ohneStriche.substr(0, ohneStriche.find('='));
        bool gefunden = false;
        for (const valdrome::Steuerelementeintrag& element : valdrome::steuerelemente) {
            if (element.befehl.lang != name) continue;
            gefunden = true;
            if (element.einstellung.waehlbar()) {
                knopf(fenster, element.id)->setChecked(true);
            } else {
                qobject_cast<QLineEdit*>(fenster.steuerelement(element.id))
                    ->setText(alsQString(ohneStriche.substr(name.size() + 1)));
            }
        }
        QVERIFY2(gefunden, std::string(wort).c_str());
    }
}

// One LAYER record as the file holds it.
struct Layersatz {
    std::string name, farbe, linientyp, linienstaerke, beschreibung;
};

std::vector<Layersatz> layersaetze(const std::string& datei) {
    std::vector<Layersatz> saetze;
    for (const valdrome::test::Paar& paar :
         valdrome::test::paare(valdrome::test::generierteTeile(datei).layer)) {
        if (paar.code == "  0" || paar.code == "0") {
            if (paar.wert == "LAYER") saetze.emplace_back();
            continue;
        }
        if (saetze.empty()) continue;
        const std::string wert = valdrome::cp1252AlsUtf8(paar.wert);
        const std::string code = QString::fromStdString(paar.code).trimmed().toStdString();
        if (code == "2") saetze.back().name = valdrome::anzeigename(paar.wert);
        if (code == "62") saetze.back().farbe = wert;
        if (code == "6") saetze.back().linientyp = wert;
        if (code == "370") saetze.back().linienstaerke = wert;
        if (code == "1000") saetze.back().beschreibung = valdrome::anzeigename(paar.wert);
    }
    return saetze;
}

QString zelle(const Vorschaumodell& modell, int zeile, Vorschauspalte spalte,
              int rolle = Qt::DisplayRole) {
    const int nummer = modell.spaltennummer(spalte);
    return nummer < 0 ? QString() : modell.index(zeile, nummer).data(rolle).toString();
}

// Every cell as shown, row by row, for a comparison QCOMPARE can show.
QStringList alleZellen(const Vorschaumodell& modell) {
    QStringList zellen;
    for (int z = 0; z < modell.rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < modell.columnCount(); ++s) {
            zeile.append(modell.index(z, s).data().toString());
        }
        zellen.append(zeile.join(QLatin1Char('|')));
    }
    return zellen;
}

}  // namespace

class tst_Vorschau : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<valdrome::test::TempOrdner> ordner_;

    fs::path pfad(std::string_view name) const { return *ordner_ / name; }

    // A list of one layer, "Wand", in the test's folder.
    fs::path wandliste(std::string_view name = "liste.txt") const {
        schreibeDatei(pfad(name), layerzeile("u", "Wand", "WAND") + "\r\n");
        return pfad(name);
    }

private slots:
    void initTestCase() {
        valdrome::test::setzeTestsprache();
        QVERIFY2(!fs::exists(konfiguration), "a mapping file is left beside the test");
    }

    void init() { ordner_ = std::make_unique<valdrome::test::TempOrdner>(); }
    void cleanup() { ordner_.reset(); }

    // Asked for as a conversion asks for its list: a window of its own, not
    // modal, titled with the list's name; cancelled, nothing opens.
    void oeffnetUeberDenKnopf_data() {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("Liste gewählt") << false;
        QTest::newRow("abgebrochen") << true;
    }

    void oeffnetUeberDenKnopf() {
        QFETCH(bool, abbrechen);
        const fs::path liste = wandliste("Wände.txt");
        Dialogskript vorschauskript({abbrechen ? fs::path() : liste});
        Hauptfenster fenster(&vorschauskript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QCOMPARE(QString::fromStdString(vorschauskript.folge()), QStringLiteral("O"));
        // The same open dialog as the button "Valdrome" shows.
        Dialogskript laufskript({});
        Hauptfenster anderes(&laufskript);
        QTest::mouseClick(anderes.steuerelement(Steuerelement::cmdvaldrome), Qt::LeftButton);
        QCOMPARE(laufskript.folge(), std::string("O"));
        QCOMPARE(vorschauskript.gefragt[0].filter.size(), laufskript.gefragt[0].filter.size());
        for (std::size_t i = 0; i < laufskript.gefragt[0].filter.size(); ++i) {
            QCOMPARE(vorschauskript.gefragt[0].filter[i].muster, laufskript.gefragt[0].filter[i].muster);
        }
        if (abbrechen) {
            QCOMPARE(vorschau, nullptr);
            return;
        }
        QVERIFY(vorschau != nullptr);
        QVERIFY(vorschau->isVisible());
        QVERIFY(vorschau->isWindow());
        QCOMPARE(vorschau->windowModality(), Qt::NonModal);
        QCOMPARE(vorschau->windowTitle(), alsQString(valdrome::tr("Vorschau – %1", {"Wände.txt"})));
        QVERIFY(vorschau->minimumSize() != vorschau->maximumSize());
        QCOMPARE(vorschau->modell().rowCount(), 1);
        QCOMPARE(zelle(vorschau->modell(), 0, Vorschauspalte::Name), QStringLiteral("Wand"));
        QVERIFY(fenster.isEnabled());
    }

    // A list whose table cannot be made (more layers to label than a label's
    // place can hold) gives the preview's message and no window.
    void nichtLesbarGibtMeldung() {
        std::vector<std::string> zeilen;
        for (int i = 0; i < 8193; ++i) zeilen.push_back(layerzeile("u", std::to_string(i), "L"));
        schreibeDatei(pfad("liste.txt"), valdrome::test::alsListe(zeilen));
        Dialogskript skript({pfad("liste.txt")});
        Hauptfenster fenster(&skript);
        knopf(fenster, Steuerelement::chkLayerbeschriftung)->setChecked(true);

        QCOMPARE(zeigeMitVorschau(fenster), nullptr);
        QCOMPARE(skript.folge(), std::string("OM"));
        const valdrome::Vorschaustand stand =
            valdrome::vorschauFuer(pfad("liste.txt"), fenster);
        QVERIFY(!stand.tabelle);
        QVERIFY(!stand.fehler.empty());
        QCOMPARE(skript.gefragt[1].meldung.text, valdrome::vorschaufehler(stand.fehler).text);
        QCOMPARE(skript.gefragt[1].meldung.details, stand.fehler);
    }

    // A list gone since it was shown: the next setting leaves the table empty,
    // says why below it, and there is nothing to save.
    void listeVerschwunden() {
        Dialogskript skript({wandliste()});
        Hauptfenster fenster(&skript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QVERIFY(vorschau->speichernKnopf().isEnabled());

        fs::remove(pfad("liste.txt"));
        knopf(fenster, Steuerelement::chkFarbe)->click();
        const valdrome::Vorschaustand stand =
            valdrome::vorschauFuer(pfad("liste.txt"), fenster);
        QVERIFY(!stand.fehler.empty());
        QCOMPARE(vorschau->summe().text(), alsQString(stand.fehler));
        QCOMPARE(vorschau->modell().rowCount(), 0);
        QVERIFY(!vorschau->speichernKnopf().isEnabled());
        QCOMPARE(skript.folge(), std::string("O"));
    }

    // Each case's list with its settings and mapping file: the rows are the
    // LAYER records that the button "Valdrome" then writes, in order.
    void zeilenWieDieDatei_data() {
        QTest::addColumn<QString>("fall");
        for (const std::string& fall : valdrome::test::faelle(VALDROME_TESTDATEN)) {
            QTest::newRow(fall.c_str()) << QString::fromStdString(fall);
        }
    }

    void zeilenWieDieDatei() {
        QFETCH(QString, fall);
        const fs::path ordner = fs::path(VALDROME_TESTDATEN) / fall.toStdString();
        const bool mitKonfiguration = fs::exists(ordner / "valdrome.cfg");
        std::optional<Zuordnungsdatei> zuordnung;
        if (mitKonfiguration) zuordnung.emplace(leseDatei(ordner / "valdrome.cfg"));
        Dialogskript skript({ordner / "liste.txt", ordner / "liste.txt", pfad("neu.dxf")});
        Hauptfenster fenster(&skript);
        stelleEin(fenster, ordner);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QTest::mouseClick(fenster.steuerelement(Steuerelement::cmdvaldrome), Qt::LeftButton);
        QCOMPARE(skript.folge().substr(0, 3), std::string("OOS"));

        const std::string datei = leseDatei(pfad("neu.dxf"));
        const std::vector<Layersatz> saetze = layersaetze(datei);
        const Vorschaumodell& modell = vorschau->modell();
        QVERIFY(!saetze.empty());
        QCOMPARE(modell.rowCount(), int(saetze.size()));
        const bool beschreibungen = valdrome::test::generierteTeile(datei).mitBeschreibungen;
        QCOMPARE(modell.spaltennummer(Vorschauspalte::Beschreibung) >= 0, beschreibungen);
        const std::vector<valdrome::test::Paar> beschriftungen =
            valdrome::test::paare(valdrome::test::generierteTeile(datei).beschriftungen);
        int beschriftet = 0;
        for (int z = 0; z < modell.rowCount(); ++z) {
            const Layersatz& satz = saetze[std::size_t(z)];
            const auto wert = [&](Vorschauspalte s) {
                return zelle(modell, z, s, Vorschaumodell::Wertrolle).toStdString();
            };
            QCOMPARE(wert(Vorschauspalte::Name), satz.name);
            QCOMPARE(zelle(modell, z, Vorschauspalte::Name).toStdString(), satz.name);
            QCOMPARE(wert(Vorschauspalte::Farbe), satz.farbe);
            QCOMPARE(wert(Vorschauspalte::Linientyp), satz.linientyp);
            QCOMPARE(wert(Vorschauspalte::Linienstaerke), satz.linienstaerke);
            if (beschreibungen) QCOMPARE(wert(Vorschauspalte::Beschreibung), satz.beschreibung);
            // The sample's dashes those the file defines for the record's
            // linetype, and no sample in another column.
            for (int s = 0; s < modell.columnCount(); ++s) {
                const QVariant muster = modell.index(z, s).data(Vorschaumodell::Strichmusterrolle);
                if (modell.spalte(s) != Vorschauspalte::Linientyp) {
                    QVERIFY(!muster.isValid());
                    continue;
                }
                const QList<double> liste = muster.value<QList<double>>();
                QCOMPARE(std::vector<double>(liste.begin(), liste.end()),
                         *valdrome::dxf::strichmuster(satz.linientyp));
            }
            // The swatch in AutoCAD's colour of the record's index.
            const QIcon feld = modell.index(z, modell.spaltennummer(Vorschauspalte::Farbe))
                                   .data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(feld.pixmap(16, 16).toImage().pixelColor(8, 8).rgb() & 0xFFFFFFu,
                     QRgb(valdrome::dxf::indexfarbe(std::stoi(satz.farbe))));
            if (!zelle(modell, z, Vorschauspalte::Beschriftung).isEmpty()) ++beschriftet;
        }
        // Each label a TEXT entity of the file.
        QCOMPARE(beschriftet, int(std::count_if(beschriftungen.begin(), beschriftungen.end(),
                                                [](const auto& p) { return p.wert == "TEXT"; })));
    }

    // A click on a setting in the main window reads the list anew at once:
    // the table is then the one a preview opened with that setting shows,
    // and not the one before.
    void folgtDenEinstellungen_data() {
        QTest::addColumn<Steuerelement>("steuerelement");
        QTest::addColumn<int>("spaltenMehr");

        QTest::newRow("Farbe") << Steuerelement::chkFarbe << 0;
        QTest::newRow("Strich") << Steuerelement::chkStrich << 0;
        QTest::newRow("kurze Namen") << Steuerelement::optkurz << 0;
        QTest::newRow("Beschriftung") << Steuerelement::chkLayerbeschriftung << 0;
        QTest::newRow("Beschreibung") << Steuerelement::chkBeschreibung << 1;
    }

    void folgtDenEinstellungen() {
        QFETCH(Steuerelement, steuerelement);
        QFETCH(int, spaltenMehr);
        schreibeDatei(pfad("liste.txt"),
                      valdrome::test::alsListe({layerzeile("u", "Wand", "WAND", " 1", " 2", "  3"),
                                                layerzeile("u", "Decke", "DECKE", " 2", " 3", "  5")}));
        Dialogskript skript({pfad("liste.txt")});
        Hauptfenster fenster(&skript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        const QStringList vorher = alleZellen(vorschau->modell());
        const int spalten = vorschau->modell().columnCount();

        knopf(fenster, steuerelement)->click();
        QVERIFY(knopf(fenster, steuerelement)->isChecked());
        const valdrome::Vorschaustand erwartet =
            valdrome::vorschauFuer(pfad("liste.txt"), fenster);
        Vorschaumodell frisch;
        frisch.setzeTabelle(erwartet.tabelle);
        QCOMPARE(alleZellen(vorschau->modell()), alleZellen(frisch));
        QVERIFY(alleZellen(vorschau->modell()) != vorher);
        QCOMPARE(vorschau->modell().columnCount(), spalten + spaltenMehr);
        QCOMPARE(vorschau->summe().text(), alsQString(erwartet.tabelle->summe()));
    }

    // An identifier typed in the main window counts as well: with another
    // record kind for layers the list gives none, and the totals say so.
    void folgtDerKennung() {
        Dialogskript skript({wandliste()});
        Hauptfenster fenster(&skript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QCOMPARE(vorschau->modell().rowCount(), 1);
        auto* feld = qobject_cast<QLineEdit*>(fenster.steuerelement(Steuerelement::txtKennungE3));
        feld->selectAll();
        QTest::keyClicks(feld, QStringLiteral("v"));
        QCOMPARE(vorschau->modell().rowCount(), 0);
        const valdrome::Vorschaustand stand =
            valdrome::vorschauFuer(pfad("liste.txt"), fenster);
        QCOMPARE(vorschau->summe().text(), alsQString(stand.tabelle->summe()));
    }

    // Rows whose layer AutoCAD would not take as written, and only those, are
    // marked, with the finding in its column and as tooltip: two layers of one
    // name, and a colour 0 from the mapping file.
    void markiertDieZeilenMitBefund() {
        // The n-th entry of a kind is the value of code n.
        const Zuordnungsdatei zuordnung(std::string("Farbe 1    5\r\nFarbe 2    0\r\n"));
        schreibeDatei(pfad("liste.txt"),
                      valdrome::test::alsListe({layerzeile("u", "Wand", "WAND", " 1", " 1", "  1"),
                                                layerzeile("u", "Decke", "DECKE", " 1", " 1", "  2"),
                                                layerzeile("u", "Stuetze", "STUETZE", " 1", " 1", "  1"),
                                                layerzeile("u", "Wand", "WAND2", " 1", " 1", "  1")}));
        Dialogskript skript({pfad("liste.txt")});
        Hauptfenster fenster(&skript);
        knopf(fenster, Steuerelement::chkFarbe)->setChecked(true);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        const Vorschaumodell& modell = vorschau->modell();
        QCOMPARE(modell.rowCount(), 4);

        const QList<bool> erwartet = {true, true, false, true};
        QList<bool> markiert;
        for (int z = 0; z < modell.rowCount(); ++z) {
            const QString befund = zelle(modell, z, Vorschauspalte::Befund);
            markiert.append(!befund.isEmpty());
            for (int s = 0; s < modell.columnCount(); ++s) {
                const QModelIndex index = modell.index(z, s);
                QCOMPARE(index.data(Qt::ToolTipRole).toString(), befund);
                QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(),
                         befund.isEmpty() ? QColor() : Vorschaumodell::befundhintergrund());
            }
        }
        QCOMPARE(markiert, erwartet);
        QVERIFY(zelle(modell, 1, Vorschauspalte::Befund).contains(QStringLiteral("„0“")) ||
                zelle(modell, 1, Vorschauspalte::Befund).contains(QStringLiteral("“0”")));
        QCOMPARE(modell.tabelle()->befundzeilen(), std::size_t(3));
        QCOMPARE(vorschau->summe().text(), alsQString(modell.tabelle()->summe()));
    }

    // The preview's button converts its list as the button "Valdrome" does,
    // asking only for the DXF file: the same bytes.
    void speichernWieDerKnopf() {
        const Zuordnungsdatei zuordnung(
            leseDatei(fs::path(VALDROME_TESTDATEN) / "konfiguriert" / "valdrome.cfg"));
        schreibeDatei(pfad("liste.txt"),
                      leseDatei(fs::path(VALDROME_TESTDATEN) / "konfiguriert" / "liste.txt"));
        Dialogskript skript(
            {pfad("liste.txt"), pfad("knopf.dxf"), pfad("liste.txt"), pfad("vorschau.dxf")});
        Hauptfenster fenster(&skript);
        for (const Steuerelement id : {Steuerelement::chkFarbe, Steuerelement::chkStrich,
                                       Steuerelement::chkStift, Steuerelement::chkLayerbeschriftung}) {
            knopf(fenster, id)->setChecked(true);
        }
        fenster.show();
        QTest::mouseClick(fenster.steuerelement(Steuerelement::cmdvaldrome), Qt::LeftButton);
        Vorschaufenster* vorschau = oeffneVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QCOMPARE(vorschau->speichernKnopf().text(), alsQString(valdrome::tr("Als DXF speichern…")));
        QTest::mouseClick(&vorschau->speichernKnopf(), Qt::LeftButton);

        QCOMPARE(skript.folge(), std::string("OSOS"));
        const std::string knopfdatei = leseDatei(pfad("knopf.dxf"));
        QVERIFY(knopfdatei.size() > 1000);
        QVERIFY(leseDatei(pfad("vorschau.dxf")) == knopfdatei);
        QVERIFY(vorschau->isVisible());
    }

    // A list dropped on the preview takes the place of the one shown; several
    // files are answered as the main window answers them.
    void abgelegteListe() {
        schreibeDatei(pfad("zweite.txt"),
                      valdrome::test::alsListe({layerzeile("u", "Decke", "DECKE"),
                                                layerzeile("u", "Dach", "DACH")}));
        Dialogskript skript({wandliste("erste.txt")});
        Hauptfenster fenster(&skript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);

        vorschau->ablegen({pfad("erste.txt"), pfad("zweite.txt")});
        QCOMPARE(skript.folge(), std::string("OM"));
        QCOMPARE(skript.gefragt[1].meldung.text, valdrome::nurEineListe().text);
        QCOMPARE(vorschau->modell().rowCount(), 1);

        vorschau->ablegen({pfad("zweite.txt")});
        QCOMPARE(skript.folge(), std::string("OM"));
        QCOMPARE(vorschau->liste(), pfad("zweite.txt"));
        QCOMPARE(vorschau->windowTitle(), alsQString(valdrome::tr("Vorschau – %1", {"zweite.txt"})));
        QCOMPARE(zelle(vorschau->modell(), 1, Vorschauspalte::Name), QStringLiteral("Dach"));
    }

    // Alt with a button's mnemonic clicks it: "Als DXF speichern…" asks for
    // the DXF file, the close button closes the preview. The English captions
    // mark one each, the German ones none, and no two the same.
    void kurztasten() {
        Dialogskript skript({wandliste()});
        Hauptfenster fenster(&skript);
        Vorschaufenster* vorschau = zeigeMitVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QApplication::setActiveWindow(vorschau);
        QVERIFY(QTest::qWaitForWindowActive(vorschau));

        // Closing last: the preview is gone after it.
        auto* schliessen = vorschau->findChild<QPushButton*>(QStringLiteral("cmdSchliessen"));
        QVERIFY(schliessen != nullptr);
        QCOMPARE(vorschau->findChildren<QPushButton*>().size(), 2);
        const QPointer<Vorschaufenster> offen(vorschau);
        QStringList gesehen;
        for (QPushButton* knopf : {&vorschau->speichernKnopf(), schliessen}) {
            for (const std::string& taste : valdrome::test::kurztasten(knopf->text().toStdString())) {
                QVERIFY2(taste.size() == 1, taste.c_str());  // QTest types ASCII only
                QVERIFY2(!gesehen.contains(QString::fromStdString(taste)), taste.c_str());
                gesehen.append(QString::fromStdString(taste));
                QTest::keyClick(vorschau, taste[0], Qt::AltModifier);
                if (knopf == schliessen) {
                    QTRY_VERIFY(offen.isNull());  // closed, and freed with it
                } else {
                    QTRY_COMPARE(skript.folge(), std::string("OS"));
                    QVERIFY(vorschau->isVisible());
                }
            }
        }
        const bool englisch = valdrome::sprache() == valdrome::Sprache::Englisch;
        QCOMPARE(gesehen.size(), englisch ? 2 : 0);
    }

    // The drawn sample of a linetype: its dashes and gaps in proportion, the
    // pattern twice over the width. ACAD_ISO02W100 is dashes of 12 and gaps of
    // 3 in the file.
    void strichprobe_data() {
        QTest::addColumn<std::vector<double>>("muster");
        QTest::addColumn<QList<QPointF>>("stuecke");

        QTest::newRow("durchgezogen") << std::vector<double>{} << QList<QPointF>{{0, 60}};
        QTest::newRow("ACAD_ISO02W100") << *valdrome::dxf::strichmuster("ACAD_ISO02W100")
                                        << QList<QPointF>{{0, 24}, {30, 54}};
        QTest::newRow("Strich Punkt") << std::vector<double>{9, -3, 0, -3}
                                      << QList<QPointF>{{0, 18}, {24, 24}, {30, 48}, {54, 54}};
        QTest::newRow("ungleiche Striche") << std::vector<double>{4, -1, 20, -5}
                                           << QList<QPointF>{{0, 4}, {5, 25}, {30, 34}, {35, 55}};
    }

    void strichprobe() {
        QFETCH(std::vector<double>, muster);
        QFETCH(QList<QPointF>, stuecke);
        QList<QPointF> ist;
        for (const valdrome::Strichstueck& s : valdrome::strichstuecke(muster, 60)) {
            ist.append({s.von, s.bis});
        }
        QCOMPARE(ist, stuecke);
    }

    // 28,671 layers, the size of a large office's list: the window shows with
    // its table and scrolls to the end well within 15 seconds (about a second
    // on a desktop), every row of one height and no column measured over all
    // rows.
    void langeListe() {
        constexpr int anzahl = 28671;
        std::vector<std::string> zeilen;
        zeilen.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            const std::string nummer = std::to_string(i);
            zeilen.push_back(layerzeile("u", "Layer " + nummer, "L" + nummer, " 1", " 2", "  3"));
        }
        schreibeDatei(pfad("lang.txt"), valdrome::test::alsListe(zeilen));
        Dialogskript skript({pfad("lang.txt")});
        Hauptfenster fenster(&skript);
        knopf(fenster, Steuerelement::chkFarbe)->setChecked(true);
        knopf(fenster, Steuerelement::chkStrich)->setChecked(true);
        fenster.show();

        QElapsedTimer uhr;
        uhr.start();
        Vorschaufenster* vorschau = oeffneVorschau(fenster);
        QVERIFY(vorschau != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(vorschau));
        vorschau->tabelle().scrollToBottom();
        const QImage bild = vorschau->grab().toImage();
        const qint64 dauer = uhr.elapsed();
        qInfo("%d rows shown and scrolled to the end in %lld ms", anzahl, dauer);
        QVERIFY2(dauer < 15000, qPrintable(QString::number(dauer)));
        QVERIFY(!bild.isNull());
        QCOMPARE(vorschau->modell().rowCount(), anzahl);
        QCOMPARE(zelle(vorschau->modell(), anzahl - 1, Vorschauspalte::Name),
                 QStringLiteral("Layer 28670"));
        const QTableView& tabelle = vorschau->tabelle();
        QCOMPARE(tabelle.rowAt(tabelle.viewport()->height() - 1), anzahl - 1);
        QCOMPARE(tabelle.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        for (int s = 0; s < vorschau->modell().columnCount(); ++s) {
            QVERIFY(tabelle.horizontalHeader()->sectionResizeMode(s) != QHeaderView::ResizeToContents);
        }
    }
};

QTEST_MAIN(tst_Vorschau)
#include "tst_Vorschau.moc"
