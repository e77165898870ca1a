// Every caption and identifier of the main window is shown in full, whatever
// the font: the layout scales with it. So are the preview's headers, buttons
// and the widest values of its columns of fixed content. CMake runs this at
// several display scalings as well, and in each language (VALDROME_TESTSPRACHE).
#include <QAbstractButton>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "ablauf/Fensterplan.h"
#include "ablauf/Laufsteuerung.h"
#include "qt/Hauptfenster.h"
#include "qt/Vorschaufenster.h"
#include "qt/Vorschaumodell.h"
#include "support/Dialogskript.h"
#include "support/Erwartetesfenster.h"
#include "support/Testsprache.h"

using valdrome::Hauptfenster;
using valdrome::test::erwartetesFenster;

namespace {

QString beschreibe(const QWidget& element, const QRect& platz, const QSize& bedarf) {
    // Builds the failure message with the control's name, its room and what it needs.
    return QStringLiteral("%1: Platz %2x%3, braucht %4x%5")
        .arg(element.objectName())
        .arg(platz.width())
        .arg(platz.height())
        .arg(bedarf.width())
        .arg(bedarf.height());
}

bool passt(const QSize& bedarf, const QRect& platz) {
    // Both width and height must fit; a surplus in one does not make up for a shortage in the
    // other.
    return bedarf.width() <= platz.width() && bedarf.height() <= platz.height();
}

// Room for the caption as the style lays out the control's contents.
QRect textflaeche(const QAbstractButton& knopf) {
    QStyleOptionButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    // Push buttons, option buttons and check boxes each have their own contents sub-element;
    // anything else is treated as a check box.
    const QStyle::SubElement teil = knopf.inherits("QPushButton")   ? QStyle::SE_PushButtonContents
                                    : knopf.inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                                                     : QStyle::SE_CheckBoxContents;
    return knopf.style()->subElementRect(teil, &option, &knopf);
}

QRect textflaeche(const QGroupBox& rahmen) {
    QStyleOptionGroupBox option;
    option.initFrom(&rahmen);
    option.text = rahmen.title();
    // Both the label and the frame are requested, so that the style lays out the label as it draws
    // it.
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = rahmen.alignment();
    return rahmen.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          &rahmen);
}

// A line edit keeps 2 pixels free on each side of its text.
QRect textflaeche(const QLineEdit& feld) {
    QStyleOptionFrame option;
    option.initFrom(&feld);
    // Sets the frame width as a framed QLineEdit does, so the style's contents rectangle matches
    // the real one.
    option.lineWidth = feld.hasFrame() ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect inhalt = feld.style()->subElementRect(QStyle::SE_LineEditContents, &option, &feld);
    return inhalt.marginsRemoved(feld.textMargins()).adjusted(2, 0, -2, 0);
}

// Wide characters an identifier may be.
const QString breiteZeichen = QStringLiteral("WM@%ŒÆ—‰…mw");

QSize textbedarf(const QFontMetrics& metrik, const QString& text) {
    // Width is the text's advance and height is the font's full line height, not the ink of these
    // particular glyphs.
    return {metrik.horizontalAdvance(text), metrik.height()};
}

// A caption as it is drawn: an & before a mnemonic is not, "&&" is one &.
QString sichtbar(const QString& beschriftung) {
    QString text;
    for (qsizetype i = 0; i < beschriftung.size(); ++i) {
        // Example: "&Ende" skips the & and gives "Ende"; "A&&B" skips the first & and keeps the
        // second, giving "A&B". A trailing & is kept.
        if (beschriftung[i] == u'&' && i + 1 < beschriftung.size()) ++i;
        text += beschriftung[i];
    }
    return text;
}

}  // namespace

class tst_Lesbarkeit : public QObject {
    Q_OBJECT

private:
    // The application font at start, restored after every test function.
    QFont ursprung_;

private slots:
    void initTestCase() {
        valdrome::test::setzeTestsprache();
        // Saved before any test function changes the font.
        ursprung_ = QApplication::font();
    }
    // cleanup runs after every test function, so the next test function starts from the original
    // font.
    void cleanup() { QApplication::setFont(ursprung_); }

    void allesSichtbar_data() {
        QTest::addColumn<QFont>("schrift");

        const QFont normal = QApplication::font();
        // Scales the default font down by a quarter and up to three times its size.
        for (const double faktor : {0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
            QFont schrift = normal;
            schrift.setPointSizeF(normal.pointSizeF() * faktor);
            QTest::addRow("%s %.1f pt", qPrintable(schrift.family()), schrift.pointSizeF()) << schrift;
        }
        // The system's fixed-width font at 1.5 times, whose characters are wide.
        QFont breit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        breit.setPointSizeF(normal.pointSizeF() * 1.5);
        QTest::addRow("%s %.1f pt", qPrintable(breit.family()), breit.pointSizeF()) << breit;
        QFont fett = normal;
        fett.setBold(true);
        // Bold at normal size widens text without making it taller.
        QTest::addRow("%s fett", qPrintable(fett.family())) << fett;
    }

    void allesSichtbar() {
        QFETCH(QFont, schrift);
        // The font is set before the window is built, so its layout is computed with it.
        QApplication::setFont(schrift);
        Hauptfenster fenster;
        fenster.show();

        for (const auto& soll : erwartetesFenster) {
            const QWidget* element = fenster.steuerelement(soll.id);
            const QRect rechteck = element->geometry();
            // contentsRect is in the parent's own coordinates, as is the child's geometry, so the
            // two can be compared directly.
            const QRect innen = element->parentWidget()->contentsRect();
            QVERIFY2(innen.contains(rechteck), qPrintable(element->objectName()));

            // The larger of the two hints in each dimension is what the control needs.
            const QSize bedarf = element->sizeHint().expandedTo(element->minimumSizeHint());
            QVERIFY2(passt(bedarf, rechteck), qPrintable(beschreibe(*element, rechteck, bedarf)));

            const QFontMetrics metrik = element->fontMetrics();
            if (const auto* knopf = qobject_cast<const QAbstractButton*>(element)) {
                // Measures the caption as drawn, without mnemonic markers, against the room the
                // style gives the text.
                const QSize text = textbedarf(metrik, sichtbar(knopf->text()));
                QVERIFY2(passt(text, textflaeche(*knopf)),
                         qPrintable(beschreibe(*element, textflaeche(*knopf), text)));
            } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(element)) {
                // The caption is drawn clipped to its own rectangle: its ink must fit.
                const QSize text = metrik.boundingRect(sichtbar(rahmen->title())).size();
                const QRect flaeche = textflaeche(*rahmen);
                // The label's room must also lie inside the group box, or the title would be
                // clipped at the box's edge.
                QVERIFY2(passt(text, flaeche) && element->rect().contains(flaeche),
                         qPrintable(beschreibe(*element, flaeche, text)));
            } else if (const auto* feld = qobject_cast<const QLineEdit*>(element)) {
                // The box holds one character, so each wide character is measured alone.
                for (const QChar zeichen : breiteZeichen) {
                    const QSize text = textbedarf(metrik, zeichen);
                    QVERIFY2(passt(text, textflaeche(*feld)),
                             qPrintable(beschreibe(*element, textflaeche(*feld), text) + zeichen));
                }
            }
        }
    }

    // One factor for all: the arrangement and proportions of the plan stay. The
    // factor is estimated from the window's width, and edges are whole pixels,
    // so positions may be 2 pixels off and sizes 3.
    void verhaeltnisseBleiben_data() { allesSichtbar_data(); }

    void verhaeltnisseBleiben() {
        QFETCH(QFont, schrift);
        QApplication::setFont(schrift);
        Hauptfenster fenster;

        // Pixels per twip, estimated from the window's width.
        const double faktor = static_cast<double>(fenster.width()) / valdrome::fensterbreiteTwips;
        // The window may not come out smaller than 1/twipsJePixel times the plan.
        QVERIFY(faktor >= 1.0 / valdrome::twipsJePixel);
        // The height must follow from the same factor to within a pixel, so the window keeps the
        // plan's proportions.
        QVERIFY(qAbs(fenster.height() - valdrome::fensterhoeheTwips * faktor) <= 1.0);
        for (const auto& soll : erwartetesFenster) {
            const valdrome::Platz& platz = soll.platz;
            const QWidget* element = fenster.steuerelement(soll.id);
            const QRect ist = element->geometry();
            // Each control's place in the plan, scaled by the same factor.
            const QRectF erwartet(platz.links * faktor, platz.oben * faktor, platz.breite * faktor,
                                  platz.hoehe * faktor);
            const QString text = element->objectName() +
                                 QStringLiteral(" ist %1,%2 %3x%4").arg(ist.x()).arg(ist.y())
                                     .arg(ist.width()).arg(ist.height());
            // The limits are strict: a position off by 2 pixels or a size off by 3 fails.
            QVERIFY2(qAbs(ist.x() - erwartet.x()) < 2.0 && qAbs(ist.y() - erwartet.y()) < 2.0,
                     qPrintable(text));
            QVERIFY2(qAbs(ist.width() - erwartet.width()) < 3.0 &&
                         qAbs(ist.height() - erwartet.height()) < 3.0,
                     qPrintable(text));
        }
    }

    // The widest values each column of fixed content can hold: a colour off
    // with the highest index, the longest linetype name the file defines, the
    // widest lineweight and the default, a labelled layer. Names and findings
    // are as long as the list makes them; their columns can be widened.
    void vorschauSichtbar_data() { allesSichtbar_data(); }

    void vorschauSichtbar() {
        QFETCH(QFont, schrift);
        QApplication::setFont(schrift);
        valdrome::Vorschau vorschau;
        // Three rows spread the widest colour, linetype and lineweight values over different rows.
        for (const auto& [farbe, linientyp, staerke] :
             {std::tuple{"-255", "ACAD_ISO15W100", "211"}, std::tuple{"7", "Continuous", "-3"},
              std::tuple{"188", "ACAD_ISO10W100", "100"}}) {
            valdrome::Vorschauzeile zeile;
            zeile.zeile = 28671;
            zeile.name = "Wand";
            zeile.farbe = farbe;
            zeile.linientyp = linientyp;
            zeile.linienstaerke = staerke;
            vorschau.zeilen.push_back(zeile);
        }
        // Both totals equal the row count, so every row counts as a layer with a label.
        vorschau.ergebnis.layer = vorschau.ergebnis.beschriftungen = vorschau.zeilen.size();
        valdrome::Umwandlungsoptionen optionen;
        // With labels on, the labelled-layer content is part of what the preview shows.
        optionen.Beschriftung = true;
        valdrome::test::Dialogskript dialoge({});
        Hauptfenster fenster(&dialoge);
        valdrome::Laufsteuerung laeufe(dialoge, fenster);
        valdrome::Vorschaufenster vorschaufenster(
            fenster, laeufe, dialoge, "liste.txt",
            {valdrome::Vorschautabelle(std::move(vorschau), optionen), {}});
        vorschaufenster.show();

        const QTableView& tabelle = vorschaufenster.tabelle();
        const valdrome::Vorschaumodell& modell = vorschaufenster.modell();
        // The last column is left out of the check.
        for (int s = 0; s + 1 < modell.columnCount(); ++s) {
            const QString kopf = modell.headerData(s, Qt::Horizontal).toString();
            // The header's own size hint has to fit the width the column was given.
            QVERIFY2(tabelle.horizontalHeader()->sectionSizeHint(s) <= tabelle.columnWidth(s),
                     qPrintable(kopf));
            // Name columns are skipped; their width depends on the list.
            if (modell.spalte(s) == valdrome::Vorschauspalte::Name) continue;
            for (int z = 0; z < modell.rowCount(); ++z) {
                // Builds the option as the view would for drawing, so the delegate's size hint
                // matches what is drawn.
                QStyleOptionViewItem option;
                option.initFrom(tabelle.viewport());
                option.font = tabelle.font();
                option.fontMetrics = tabelle.fontMetrics();
                option.features |= QStyleOptionViewItem::HasDisplay;
                const QModelIndex index = modell.index(z, s);
                // The delegate's width need for this cell must fit the column.
                const int bedarf = tabelle.itemDelegateForIndex(index)->sizeHint(option, index).width();
                QVERIFY2(bedarf <= tabelle.columnWidth(s),
                         qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                        .arg(kopf, index.data().toString())
                                        .arg(bedarf)
                                        .arg(tabelle.columnWidth(s))));
                // The row must also be as tall as the delegate needs.
                QVERIFY(tabelle.rowHeight(z) >=
                        tabelle.itemDelegateForIndex(index)->sizeHint(option, index).height());
            }
        }
        // Every push button of the preview gets the same caption check as the main window's
        // buttons.
        for (const QPushButton* knopf : vorschaufenster.findChildren<QPushButton*>()) {
            const QSize text = textbedarf(knopf->fontMetrics(), sichtbar(knopf->text()));
            QVERIFY2(passt(text, textflaeche(*knopf)),
                     qPrintable(beschreibe(*knopf, textflaeche(*knopf), text)));
        }
    }
};

QTEST_MAIN(tst_Lesbarkeit)
#include "tst_Lesbarkeit.moc"
