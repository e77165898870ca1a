// The main window: captions, initial state, tab order, focus, the option
// buttons, keys and mnemonics, and how the controls fill Umwandlungsoptionen.
// Runs in the language VALDROME_TESTSPRACHE gives (German unless "en").
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "ablauf/Version.h"
#include "qt/Hauptfenster.h"
#include "qt/Kennungsfeld.h"
#include "qt/Qttext.h"
#include "support/Dialogskript.h"
#include "support/Erwartetesfenster.h"
#include "support/Kurztasten.h"
#include "support/Testsprache.h"
#include "tst_Optionentext.h"
#include "tst_Programmlauf.h"

using valdrome::alsQString;
using valdrome::Art;
using valdrome::Hauptfenster;
using valdrome::Steuerelement;
using valdrome::test::Dialogskript;
using valdrome::test::optionenAlsQString;

// Registers Steuerelement with Qt's meta-type system so that QTest::addColumn<Steuerelement> and
// QFETCH can carry it as row data in tabfolge and tasten.
Q_DECLARE_METATYPE(valdrome::Steuerelement)

namespace {

// A caption as the window must show it in the test's language.
QString beschriftung(const valdrome::test::ErwartetesSteuerelement& soll) {
    // The expected caption goes through valdrome::tr, so one table of expected controls serves
    // both languages the test can run in.
    return alsQString(valdrome::tr(soll.beschriftung));
}

// The Qt class that shows a kind of control.
const char* klasseFuer(Art art) {
    // The returned name is checked with QObject::inherits, which also accepts subclasses, so a
    // control of a class derived from the listed Qt class still matches.
    switch (art) {
        case Art::Rahmen: return "QGroupBox";
        case Art::Option: return "QRadioButton";
        case Art::Kontrollkaestchen: return "QCheckBox";
        case Art::Kennungsfeld: return "QLineEdit";
        case Art::Knopf: return "QPushButton";
    }
    // Reached only by an Art value that no case names.
    return "";
}

// A click with the mouse as a person gives it: on the mark of a check box or
// option button, which takes clicks on its mark and caption only (a short
// caption leaves the middle of the control empty), else in the middle.
void klicke(QWidget* element) {
    // initFrom copies the widget's rect, state, direction and palette into the option, which the
    // style needs to place the indicator.
    QStyleOptionButton option;
    option.initFrom(element);
    QPoint punkt = element->rect().center();
    if (element->inherits("QCheckBox")) {
        // For a check box, this is the centre of the indicator's rectangle as the widget's own
        // style lays it out.
        punkt = element->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, element).center();
    } else if (element->inherits("QRadioButton")) {
        punkt =
            element->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, element).center();
    }
    // punkt is in the element's own coordinates, and no keyboard modifier is held.
    QTest::mouseClick(element, Qt::LeftButton, {}, punkt);
}

// A QVERIFY failure here returns only from this helper; the test is marked failed, but the calling
// slot carries on.
void zeigeAktiv(QWidget& fenster) {
    fenster.show();
    // Tab, Alt mnemonics and Return reach only the active window, so the window is activated
    // before any key is sent.
    QApplication::setActiveWindow(&fenster);
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

}  // namespace

class tst_Fenster : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot, so each caption compared later is in the language that
    // was set.
    void initTestCase() { valdrome::test::setzeTestsprache(); }

    void beschriftungUndAnfangszustand_data() {
        // Each row carries only an index into erwartetesFenster and is named after the control.
        QTest::addColumn<int>("zeile");
        for (int i = 0; i < int(std::size(valdrome::test::erwartetesFenster)); ++i) {
            QTest::newRow(valdrome::test::erwartetesFenster[i].name.data()) << i;
        }
    }

    void beschriftungUndAnfangszustand() {
        QFETCH(int, zeile);
        const auto& soll = valdrome::test::erwartetesFenster[zeile];

        Hauptfenster fenster;
        // The window hands out its controls by id; the findChild check below ties that id to the
        // object name.
        QWidget* steuerelement = fenster.steuerelement(soll.id);
        QVERIFY(steuerelement != nullptr);
        QCOMPARE(steuerelement->objectName(), alsQString(soll.name));
        QCOMPARE(fenster.findChild<QWidget*>(alsQString(soll.name)), steuerelement);
        QVERIFY(steuerelement->inherits(klasseFuer(soll.art)));
        // A control inside a frame has that group box as its parent; any other control sits
        // directly on the window.
        QCOMPARE(steuerelement->parentWidget(),
                 soll.rahmen ? fenster.steuerelement(*soll.rahmen) : &fenster);
        // Group boxes are tested first. QAbstractButton then covers option buttons, check boxes
        // and push buttons, and line edits come last.
        if (auto* rahmen = qobject_cast<QGroupBox*>(steuerelement)) {
            QCOMPARE(rahmen->title(), beschriftung(soll));
            // The frame's title must not carry a check box of its own.
            QVERIFY(!rahmen->isCheckable());
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(steuerelement)) {
            QCOMPARE(knopf->text(), beschriftung(soll));
            QCOMPARE(knopf->isChecked(), soll.gewaehlt);
        } else if (auto* feld = qobject_cast<QLineEdit*>(steuerelement)) {
            QCOMPARE(feld->text(), alsQString(soll.text));
            // The identifier box holds one character, centred.
            QCOMPARE(feld->maxLength(), 1);
            QCOMPARE(feld->alignment(), Qt::AlignCenter);
        }
    }

    void fenster() {
        Hauptfenster fenster;
        QCOMPARE(fenster.objectName(), QStringLiteral("frmvaldrome"));
        // VALDROME_VERSION is a string literal, so the title is built by literal concatenation.
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Valdrome V" VALDROME_VERSION));
        QVERIFY(fenster.isWindow());
        // The program's own icon, from its resources, for small and large uses.
        const QList<QSize> groessen = fenster.windowIcon().availableSizes();
        // availableSizes lists the sizes of the images the icon holds, so both a 16 and a 256
        // pixel image must be present.
        QVERIFY(groessen.contains(QSize(16, 16)));
        QVERIFY(groessen.contains(QSize(256, 256)));
        // Resizable: no fixed size.
        QVERIFY(fenster.minimumSize() != fenster.maximumSize());
        // Passes when the maximize button is requested, or when no custom hints are set, because
        // the default decoration then applies.
        QVERIFY(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
                !fenster.windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    void fokusAnfangsAufValdrome() {
        Hauptfenster fenster;
        zeigeAktiv(fenster);
        // Once the window is shown and active, the Valdrome button has the focus.
        QCOMPARE(QApplication::focusWidget(), fenster.steuerelement(Steuerelement::cmdvaldrome));
    }

    // Tab enters the option group at its selected button, then leaves it.
    void tabfolge_data() {
        QTest::addColumn<Steuerelement>("option");
        QTest::addColumn<bool>("rueckwaerts");

        // Each entry pairs an option button with its Art; only the option is used, to build two
        // rows per button.
        for (const auto& [option, art] : valdrome::test::namensoptionen) {
            const char* name = valdrome::test::erwartet(option).name.data();
            QTest::addRow("%s, Tab", name) << option << false;
            QTest::addRow("%s, Umschalt+Tab", name) << option << true;
        }
    }

    void tabfolge() {
        QFETCH(Steuerelement, option);
        QFETCH(bool, rueckwaerts);

        QStringList erwartet;
        // The number of expected names sets how many key presses the loop below makes.
        for (const Steuerelement id : valdrome::test::tabrunde(option, rueckwaerts)) {
            erwartet.append(alsQString(valdrome::test::erwartet(id).name));
        }
        Hauptfenster fenster;
        // The option is checked before showing, because Tab enters an exclusive group at its
        // checked button.
        qobject_cast<QRadioButton*>(fenster.steuerelement(option))->setChecked(true);
        zeigeAktiv(fenster);
        QStringList besucht;
        for (int i = 0; i < erwartet.size(); ++i) {
            // Qt reports Shift+Tab as Key_Backtab. The key goes to whichever widget holds the
            // focus now, since each press moves it.
            QTest::keyClick(QApplication::focusWidget(), rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab);
            besucht.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(besucht, erwartet);
    }

    void optionenSchliessenEinanderAus_data() {
        QTest::addColumn<int>("fall");
        const auto& faelle = valdrome::test::optionsklicks();
        // Each row takes its name from its case and passes only the index.
        for (int i = 0; i < int(faelle.size()); ++i) QTest::newRow(faelle[i].fall) << i;
    }

    void optionenSchliessenEinanderAus() {
        QFETCH(int, fall);
        const valdrome::test::Optionsklicks& klicks = valdrome::test::optionsklicks()[fall];

        Hauptfenster fenster;
        // The window is shown so that the controls have their laid-out geometry, which klicke uses
        // to find the click point.
        fenster.show();
        for (const Steuerelement id : klicks.klicks) {
            klicke(fenster.steuerelement(id));
        }
        // The option buttons exclude one another: after every click, exactly the expected button
        // is checked and every other one is not.
        for (const auto& [option, art] : valdrome::test::namensoptionen) {
            QCOMPARE(qobject_cast<QRadioButton*>(fenster.steuerelement(option))->isChecked(),
                     option == klicks.gewaehlt);
        }
        // The chosen button also decides the Layernamen field of the options the window reports.
        QVERIFY(fenster.optionen().Layernamen == valdrome::test::namensartVon(klicks.gewaehlt));
    }

    void optionenAusDenSteuerelementen_data() {
        QTest::addColumn<int>("fall");
        const auto& faelle = valdrome::test::aenderungen();
        for (int i = 0; i < int(faelle.size()); ++i) QTest::newRow(faelle[i].fall) << i;
    }

    // One control changed from the start gives exactly its own field changed.
    void optionenAusDenSteuerelementen() {
        QFETCH(int, fall);
        const valdrome::test::Aenderung& aenderung = valdrome::test::aenderungen()[fall];

        Hauptfenster fenster;
        fenster.show();
        // A case changes text, clicks a control, or does neither; with neither, the start state
        // itself is compared.
        if (aenderung.text) {
            auto* feld = qobject_cast<QLineEdit*>(fenster.steuerelement(*aenderung.steuerelement));
            // Selecting first lets the typed character replace the present one; a full
            // one-character box would otherwise refuse it.
            feld->selectAll();
            if (aenderung.text->empty()) {
                // An empty expected text means the box is cleared with Backspace.
                QTest::keyClick(feld, Qt::Key_Backspace);
            } else {
                // Key_unknown carrying the text delivers the character as typed text, whatever the
                // keyboard layout, so that characters outside ASCII can be entered too.
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, alsQString(*aenderung.text),
                                    Qt::NoModifier);
            }
        } else if (aenderung.steuerelement) {
            klicke(fenster.steuerelement(*aenderung.steuerelement));
        }
        // Both sides are compared as one-line strings, so a failure shows every setting at once.
        QCOMPARE(optionenAlsQString(fenster.optionen()), optionenAlsQString(aenderung.erwartet()));
        for (const auto& soll : valdrome::test::erwartetesFenster) {
            // Each control must be enabled exactly when the case does not lock it, and the
            // control's name is the failure message.
            QVERIFY2(fenster.steuerelement(soll.id)->isEnabled() != aenderung.istGesperrt(soll.id),
                     soll.name.data());
        }
    }

    // Return presses the focused button only; Escape does nothing.
    void tasten_data() {
        QTest::addColumn<Steuerelement>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("folge");

        using S = Steuerelement;
        // folge is the sequence the Dialogskript records. Only Return and Space on the Valdrome
        // button are expected to give a non-empty one.
        QTest::newRow("Return auf Valdrome") << S::cmdvaldrome << int(Qt::Key_Return) << "O";
        QTest::newRow("Leertaste auf Valdrome") << S::cmdvaldrome << int(Qt::Key_Space) << "O";
        QTest::newRow("Return im Kennungsfeld") << S::txtKennungE1 << int(Qt::Key_Return) << "";
        QTest::newRow("Return im Kontrollkästchen") << S::chkStift << int(Qt::Key_Return) << "";
        QTest::newRow("Return auf Option") << S::optkurz << int(Qt::Key_Return) << "";
        QTest::newRow("Escape") << S::cmdvaldrome << int(Qt::Key_Escape) << "";
    }

    void tasten() {
        QFETCH(Steuerelement, fokus);
        QFETCH(int, taste);
        QFETCH(QString, folge);

        // The window is built on this script, so whatever a key press leads to shows up in
        // skript.folge() for comparison.
        Dialogskript skript({""});
        Hauptfenster fenster(&skript);
        zeigeAktiv(fenster);
        // Focus is set after activation; set earlier, it could be moved when the window becomes
        // active.
        fenster.steuerelement(fokus)->setFocus();
        // The key was stored as int for the data column and is cast back here.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
        QCOMPARE(QString::fromStdString(skript.folge()), folge);
        // Escape must not close or hide the window.
        QVERIFY(fenster.isVisible());
    }

    // Alt with a caption's mnemonic clicks its control, as a click by mouse
    // would; "Ende" then ends the program.
    void kurztasten() {
        // Counts the mnemonics tested, so the language check at the end can tell none from some.
        int geprueft = 0;
        for (const auto& soll : valdrome::test::erwartetesFenster) {
            // kurztasten takes the mnemonic characters from the caption as it is translated.
            for (const std::string& taste : valdrome::test::kurztasten(valdrome::tr(soll.beschriftung))) {
                QVERIFY2(taste.size() == 1, taste.c_str());  // QTest types ASCII only
                // A fresh script and window for each key keep one press from changing what the
                // next one finds.
                Dialogskript skript({""});
                Hauptfenster fenster(&skript);
                zeigeAktiv(fenster);
                auto* knopf = qobject_cast<QAbstractButton*>(fenster.steuerelement(soll.id));
                QVERIFY2(knopf != nullptr, soll.name.data());
                // The spy counts clicked emissions, which a mnemonic press sends like a mouse
                // click.
                QSignalSpy klicks(knopf, &QAbstractButton::clicked);
                const auto druecke = [&] {
                    // The Alt key combination goes to the focused widget, as a real key press
                    // would.
                    QTest::keyClick(QApplication::focusWidget(), taste[0], Qt::AltModifier);
                };
                if (soll.id == Steuerelement::cmdEnde) {
                    // The End button quits the application, so the press must run inside the event
                    // loop programmlauf starts, which yields the exit status.
                    QCOMPARE(valdrome::test::programmlauf(druecke), 0);
                    QVERIFY(!fenster.isVisible());
                } else {
                    druecke();
                    // QTRY_COMPARE keeps processing events until its timeout, in case the click
                    // arrives later than the key press.
                    QTRY_COMPARE(klicks.count(), 1);
                    // The mnemonic also moves the keyboard focus to the button it clicked.
                    QCOMPARE(QApplication::focusWidget(), knopf);
                }
                ++geprueft;
            }
        }
        // The English captions mark one each; the German ones mark none.
        const bool englisch = valdrome::sprache() == valdrome::Sprache::Englisch;
        // Ties the count to the language: some keys are expected in English and none in German.
        QVERIFY(englisch ? geprueft > 0 : geprueft == 0);
    }

    void endeUndSchliessfeldFragenNicht_data() {
        QTest::addColumn<bool>("ende");
        QTest::newRow("Ende") << true;
        QTest::newRow("Schliessfeld") << false;
    }

    // The program ends, with status 0, and nothing is asked.
    void endeUndSchliessfeldFragenNicht() {
        QFETCH(bool, ende);

        // A script with no entries: the final check expects that nothing at all was recorded.
        Dialogskript skript({});
        Hauptfenster fenster(&skript);
        fenster.show();
        // Both ways of ending have to quit the event loop themselves; otherwise the guard in
        // programmlauf returns 99.
        const int status = valdrome::test::programmlauf([&] {
            if (ende) {
                QTest::mouseClick(fenster.steuerelement(Steuerelement::cmdEnde), Qt::LeftButton);
            } else {
                // Closing the window programmatically stands in for its title bar's close box.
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
        // Allows 2 pixels in total for rounding and prints the offset on failure.
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2")
                                                                 .arg(abstand.x())
                                                                 .arg(abstand.y())));
    }

    void steuerelementeBleibenBeimVergroessern() {
        Hauptfenster fenster;
        fenster.show();
        // findChildren searches recursively and in a fixed order, so two calls give lists whose
        // entries compare one to one.
        const auto plaetze = [&] {
            QList<QRect> liste;
            for (QWidget* kind : fenster.findChildren<QWidget*>()) liste.append(kind->geometry());
            return liste;
        };
        const QList<QRect> vorher = plaetze();
        // The window's size is doubled and then halved.
        for (const QSize groesse : {fenster.size() * 2, fenster.size() / 2}) {
            fenster.resize(groesse);
            // The new size must be taken exactly, so neither size may be clamped by a minimum or
            // maximum.
            QCOMPARE(fenster.size(), groesse);
            // Every child keeps its position and size: the layout does not stretch with the
            // window.
            QCOMPARE(plaetze(), vorher);
        }
    }
};

QTEST_MAIN(tst_Fenster)
#include "tst_Fenster.moc"
