// The main window: captions, initial state, tab order, focus, the option
// buttons, keys, and how the controls fill Umwandlungsoptionen.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "app/qt/Hauptfenster.h"
#include "app/qt/Kennungsfeld.h"
#include "app/Dialogskript.h"
#include "app/Version.h"
#include "tst_Optionentext.h"
#include "tst_Programmlauf.h"

using valdrome::Hauptfenster;
using valdrome::Umwandlungsoptionen;
using valdrome::test::alsText;
using valdrome::test::Dialogskript;

namespace {

// Finds a descendant by object name. It yields nullptr when no child has that name or when the
// child is not a T.
template <typename T = QWidget>
T* element(const QWidget& fenster, const QString& name) {
    return fenster.findChild<T*>(name);
}

// Focus and key tests need an active window. QVERIFY here returns only from this helper if
// activation fails.
void zeigeAktiv(QWidget& fenster) {
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

}  // namespace

class tst_Fenster : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a control's name, its class, its caption or initial text, its parent's object
    // name and whether it starts checked. Among the rows, only optlang starts checked.
    void beschriftungUndAnfangszustand_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("elternteil");
        QTest::addColumn<bool>("gewaehlt");

        const QString fenster = QStringLiteral("frmvaldrome");
        const QString name = QStringLiteral("frameLayername");
        const QString format = QStringLiteral("FrameLayerformat");
        const QString kennung = QStringLiteral("frameLayerKennung");
        QTest::newRow("frameLayername") << name << "QGroupBox" << "Layerbezeichnung" << fenster << false;
        QTest::newRow("optkurz") << "optkurz" << "QRadioButton" << "Kurze Layernamen" << name << false;
        QTest::newRow("optlang") << "optlang" << "QRadioButton" << "Lange Layernamen" << name << true;
        QTest::newRow("chkLevel1") << "chkLevel1" << "QCheckBox" << "Ebene 1" << name << false;
        QTest::newRow("chkLevel2") << "chkLevel2" << "QCheckBox" << "Ebene 2" << name << false;
        QTest::newRow("chkLayerbeschriftung")
            << "chkLayerbeschriftung" << "QCheckBox" << "Beschriftung auf Layer" << name << false;
        QTest::newRow("FrameLayerformat") << format << "QGroupBox" << "Layerformat" << fenster << false;
        QTest::newRow("chkStift") << "chkStift" << "QCheckBox" << "Stift" << format << false;
        QTest::newRow("chkStrich") << "chkStrich" << "QCheckBox" << "Strich" << format << false;
        QTest::newRow("chkFarbe") << "chkFarbe" << "QCheckBox" << "Farbe" << format << false;
        QTest::newRow("frameLayerKennung") << kennung << "QGroupBox" << "Layerkennung" << fenster << false;
        QTest::newRow("txtKennungE1") << "txtKennungE1" << "QLineEdit" << "g" << kennung << false;
        QTest::newRow("txtKennungE2") << "txtKennungE2" << "QLineEdit" << "b" << kennung << false;
        QTest::newRow("txtKennungE3") << "txtKennungE3" << "QLineEdit" << "u" << kennung << false;
        QTest::newRow("cmdEnde") << "cmdEnde" << "QPushButton" << "Ende" << fenster << false;
        QTest::newRow("cmdvaldrome") << "cmdvaldrome" << "QPushButton" << "Valdrome" << fenster << false;
    }

    // The parent check verifies that each control sits directly inside its frame, or directly in
    // the window.
    void beschriftungUndAnfangszustand() {
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QString, beschriftung);
        QFETCH(QString, elternteil);
        QFETCH(bool, gewaehlt);

        Hauptfenster fenster;
        auto* steuerelement = element(fenster, name);
        QVERIFY2(steuerelement != nullptr, qPrintable(name));
        QVERIFY(steuerelement->inherits(art.toLatin1().constData()));
        QCOMPARE(steuerelement->parentWidget()->objectName(), elternteil);
        // The type decides what "beschriftung" means: a frame's title, a button's text, or a line
        // edit's initial text. Only buttons compare gewaehlt.
        if (auto* rahmen = qobject_cast<QGroupBox*>(steuerelement)) {
            QCOMPARE(rahmen->title(), beschriftung);
            QVERIFY(!rahmen->isCheckable());
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(steuerelement)) {
            QCOMPARE(knopf->text(), beschriftung);
            QCOMPARE(knopf->isChecked(), gewaehlt);
        } else if (auto* feld = qobject_cast<QLineEdit*>(steuerelement)) {
            QCOMPARE(feld->text(), beschriftung);
            // The identifier fields hold at most one character and show it centred.
            QCOMPARE(feld->maxLength(), 1);
            QCOMPARE(feld->alignment(), Qt::AlignCenter);
        }
    }

    void fenster() {
        Hauptfenster fenster;
        QCOMPARE(fenster.objectName(), QStringLiteral("frmvaldrome"));
        // VALDROME_VERSION is pasted into the literal, so it must expand to a string literal.
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Valdrome V" VALDROME_VERSION));
        QVERIFY(fenster.isWindow());
        // The program's own icon, from its resources, for small and large uses.
        const QList<QSize> groessen = fenster.windowIcon().availableSizes();
        QVERIFY(groessen.contains(QSize(16, 16)));
        QVERIFY(groessen.contains(QSize(256, 256)));
        // Resizable: no fixed size.
        QVERIFY(fenster.minimumSize() != fenster.maximumSize());
        // The maximize button is there either through its explicit hint, or because the default
        // decorations were not customised.
        QVERIFY(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
                !fenster.windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    void fokusAnfangsAufValdrome() {
        Hauptfenster fenster;
        zeigeAktiv(fenster);
        // Right after showing, focus is on the Valdrome button, so Return starts a run at once.
        QCOMPARE(QApplication::focusWidget(), element(fenster, QStringLiteral("cmdvaldrome")));
    }

    // Tab enters the option group at its selected button, then leaves it.
    void tabfolge_data() {
        QTest::addColumn<bool>("kurz");
        QTest::addColumn<bool>("rueckwaerts");
        QTest::addColumn<QStringList>("erwartet");

        // The forward order after the option group. The unselected radio button is never a Tab
        // stop.
        const QStringList ohneOption{
            "chkLevel1",    "chkLevel2",    "chkLayerbeschriftung", "chkStift", "chkStrich",
            "chkFarbe",     "txtKennungE1", "txtKennungE2",         "txtKennungE3",
            "cmdEnde",      "cmdvaldrome",
        };
        // Focus starts on cmdvaldrome. Forward, 12 Tabs reach the selected option, the eleven
        // controls listed and cmdvaldrome again. Backward, reversing that list, dropping its
        // leading cmdvaldrome and appending it at the end gives cmdEnde, ..., chkLevel1, option,
        // cmdvaldrome, again 12 steps around to the start.
        for (const bool kurz : {false, true}) {
            const QString option = kurz ? "optkurz" : "optlang";
            QStringList vorwaerts = QStringList{option} + ohneOption;
            QStringList rueckwaerts = vorwaerts;
            std::reverse(rueckwaerts.begin(), rueckwaerts.end());
            rueckwaerts.removeFirst();
            rueckwaerts.append("cmdvaldrome");
            QTest::addRow("%s, Tab", qPrintable(option)) << kurz << false << vorwaerts;
            QTest::addRow("%s, Umschalt+Tab", qPrintable(option)) << kurz << true << rueckwaerts;
        }
    }

    void tabfolge() {
        QFETCH(bool, kurz);
        QFETCH(bool, rueckwaerts);
        QFETCH(QStringList, erwartet);

        Hauptfenster fenster;
        element<QRadioButton>(fenster, kurz ? "optkurz" : "optlang")->setChecked(true);
        zeigeAktiv(fenster);
        QStringList besucht;
        // One key press per expected name, recording where focus lands after each press.
        for (int i = 0; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab);
            besucht.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(besucht, erwartet);
    }

    void optionenSchliessenEinanderAus_data() {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<bool>("kurz");

        QTest::newRow("kurz") << QStringList{"optkurz"} << true;
        QTest::newRow("kurz, dann lang") << QStringList{"optkurz", "optlang"} << false;
        // Clicking a radio button that is already checked keeps it checked, so one of the two is
        // always selected.
        QTest::newRow("lang bleibt gewählt") << QStringList{"optlang", "optlang"} << false;
        QTest::newRow("kurz bleibt gewählt") << QStringList{"optkurz", "optkurz"} << true;
    }

    void optionenSchliessenEinanderAus() {
        QFETCH(QStringList, klicks);
        QFETCH(bool, kurz);

        Hauptfenster fenster;
        fenster.show();
        for (const QString& name : klicks) {
            QTest::mouseClick(element(fenster, name), Qt::LeftButton);
        }
        QCOMPARE(element<QRadioButton>(fenster, QStringLiteral("optkurz"))->isChecked(), kurz);
        QCOMPARE(element<QRadioButton>(fenster, QStringLiteral("optlang"))->isChecked(), !kurz);
        // optionen() must follow the radio buttons: LangeLayernamen is true exactly when optlang
        // is checked.
        QCOMPARE(fenster.optionen().LangeLayernamen, !kurz);
    }

    // wert is the byte string expected in the changed field: "1" or "0" for a toggle, or the
    // identifier's bytes for a text field. "ä" and "€" are each expected as a single byte. "G"
    // stays upper case, and E1 may equal E2.
    void optionenAusDenSteuerelementen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");  // for a box: its new text; else the control is clicked
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QByteArray>("wert");

        QTest::newRow("Anfang") << QString() << QString() << QString() << QByteArray();
        QTest::newRow("optkurz") << "optkurz" << QString() << "LangeLayernamen" << QByteArray("0");
        QTest::newRow("chkLevel1") << "chkLevel1" << QString() << "Ebene1" << QByteArray("1");
        QTest::newRow("chkLevel2") << "chkLevel2" << QString() << "Ebene2" << QByteArray("1");
        QTest::newRow("chkLayerbeschriftung")
            << "chkLayerbeschriftung" << QString() << "Beschriftung" << QByteArray("1");
        QTest::newRow("chkStift") << "chkStift" << QString() << "StiftUebernehmen" << QByteArray("1");
        QTest::newRow("chkStrich") << "chkStrich" << QString() << "StrichUebernehmen" << QByteArray("1");
        QTest::newRow("chkFarbe") << "chkFarbe" << QString() << "FarbeUebernehmen" << QByteArray("1");
        QTest::newRow("E1 gross") << "txtKennungE1" << "G" << "KennungE1" << QByteArray("G");
        QTest::newRow("E2 leer") << "txtKennungE2" << "" << "KennungE2" << QByteArray("");
        QTest::newRow("E3 Umlaut") << "txtKennungE3" << "ä" << "KennungE3" << QByteArray("\xE4");
        QTest::newRow("E3 Euro") << "txtKennungE3" << "€" << "KennungE3" << QByteArray("\x80");
        QTest::newRow("E1 wie E2") << "txtKennungE1" << "b" << "KennungE1" << QByteArray("b");
    }

    // One control changed from the start gives exactly its own field changed.
    void optionenAusDenSteuerelementen() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, feld);
        QFETCH(QByteArray, wert);

        // The fields set here give the window's starting state. All other fields keep
        // Umwandlungsoptionen's defaults, which the "Anfang" row checks against a fresh window.
        Umwandlungsoptionen erwartet;
        erwartet.LangeLayernamen = true;
        erwartet.KennungE1 = "g";
        erwartet.KennungE2 = "b";
        erwartet.KennungE3 = "u";
        // an only matters for the toggle rows. "0" from optkurz clears LangeLayernamen, and "1"
        // sets a check box field.
        const bool an = wert == "1";
        if (feld == "LangeLayernamen") erwartet.LangeLayernamen = an;
        if (feld == "Ebene1") erwartet.Ebene1 = an;
        if (feld == "Ebene2") erwartet.Ebene2 = an;
        if (feld == "Beschriftung") erwartet.Beschriftung = an;
        if (feld == "StiftUebernehmen") erwartet.StiftUebernehmen = an;
        if (feld == "StrichUebernehmen") erwartet.StrichUebernehmen = an;
        if (feld == "FarbeUebernehmen") erwartet.FarbeUebernehmen = an;
        if (feld == "KennungE1") erwartet.KennungE1 = wert.toStdString();
        if (feld == "KennungE2") erwartet.KennungE2 = wert.toStdString();
        if (feld == "KennungE3") erwartet.KennungE3 = wert.toStdString();

        Hauptfenster fenster;
        fenster.show();
        if (name.isEmpty()) {
            // the window as it starts
        } else if (auto* feldElement = element<QLineEdit>(fenster, name)) {
            // Selecting all makes the typed character replace the one-character content, and
            // Backspace removes the selection so that the field is left empty.
            feldElement->selectAll();
            if (text.isEmpty()) {
                QTest::keyClick(feldElement, Qt::Key_Backspace);
            } else {
                // Key_unknown with a text sends the character itself, which also covers characters
                // without a Qt key code, such as "ä" and "€".
                QTest::sendKeyEvent(QTest::Click, feldElement, Qt::Key_unknown, text, Qt::NoModifier);
            }
        } else {
            QTest::mouseClick(element(fenster, name), Qt::LeftButton);
        }
        QCOMPARE(alsText(fenster.optionen()), alsText(erwartet));
    }

    // Return presses the focused button only; Escape does nothing.
    void tasten_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("folge");

        QTest::newRow("Return auf Valdrome") << "cmdvaldrome" << int(Qt::Key_Return) << "O";
        QTest::newRow("Leertaste auf Valdrome") << "cmdvaldrome" << int(Qt::Key_Space) << "O";
        QTest::newRow("Return im Kennungsfeld") << "txtKennungE1" << int(Qt::Key_Return) << "";
        QTest::newRow("Return im Kontrollkästchen") << "chkStift" << int(Qt::Key_Return) << "";
        QTest::newRow("Return auf Option") << "optkurz" << int(Qt::Key_Return) << "";
        QTest::newRow("Escape") << "cmdvaldrome" << int(Qt::Key_Escape) << "";
    }

    void tasten() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, folge);

        // A single empty answer makes a run open one dialog and have it cancelled. So "O" means
        // the key started a run, and "" means it did not.
        Dialogskript skript({""});
        Hauptfenster fenster(&skript);
        zeigeAktiv(fenster);
        element(fenster, fokus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
        QCOMPARE(QString::fromStdString(skript.folge()), folge);
        // No key closes the window; Escape in particular leaves it open.
        QVERIFY(fenster.isVisible());
    }

    void endeUndSchliessfeldFragenNicht_data() {
        QTest::addColumn<bool>("ende");
        QTest::newRow("Ende") << true;
        QTest::newRow("Schliessfeld") << false;
    }

    // The program ends, with status 0, and nothing is asked.
    void endeUndSchliessfeldFragenNicht() {
        QFETCH(bool, ende);

        // The empty script records every question, so the comparison with "" fails if ending asks
        // anything.
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        fenster.show();
        // programmlauf runs the action and gives the status compared with 0 below.
        const int status = valdrome::test::programmlauf([&] {
            if (ende) {
                QTest::mouseClick(element(fenster, QStringLiteral("cmdEnde")), Qt::LeftButton);
            } else {
                fenster.close();
            }
        });
        QCOMPARE(status, 0);
        QVERIFY(!fenster.isVisible());
        QCOMPARE(skript.folge(), std::string());
    }

    void zentriert() {
        Hauptfenster fenster;
        fenster.zeigeZentriert();
        const QPoint abstand =
            fenster.geometry().center() - fenster.screen()->availableGeometry().center();
        // A tolerance of 2 pixels in Manhattan distance allows for centres that round down on odd
        // sizes.
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2")
                                                                 .arg(abstand.x())
                                                                 .arg(abstand.y())));
    }

    void steuerelementeBleibenBeimVergroessern() {
        Hauptfenster fenster;
        fenster.show();
        // The geometry of every descendant, in findChildren order. Both calls walk the same tree,
        // so the lists compare position by position.
        const auto plaetze = [&] {
            QList<QRect> liste;
            for (QWidget* kind : fenster.findChildren<QWidget*>()) liste.append(kind->geometry());
            return liste;
        };
        const QList<QRect> vorher = plaetze();
        // Both sizes are computed from the original before the first resize. For example, 400×300
        // gives 800×600, then 200×150.
        for (const QSize groesse : {fenster.size() * 2, fenster.size() / 2}) {
            fenster.resize(groesse);
            // The window must take both sizes exactly, and no child may move or change size, since
            // the controls stay where they are.
            QCOMPARE(fenster.size(), groesse);
            QCOMPARE(plaetze(), vorher);
        }
    }
};

QTEST_MAIN(tst_Fenster)
#include "tst_Fenster.moc"
