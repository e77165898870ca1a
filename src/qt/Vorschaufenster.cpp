/*
 * A separate window showing the layer table of one list under the main window's current settings.
 * zeige is the one path by which a table reaches the model, from the constructor, from
 * aktualisiere when a setting changes, and from a drop. It keeps the scroll position and, when the
 * columns stay the same, the column widths. Saving goes to the Laufsteuerung with whichever list
 * the window shows at the time of the click. The window deletes itself when closed.
 */
#include "qt/Vorschaufenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Laufsteuerung.h"
#include "plattform/Pfadtext.h"
#include "qt/Ablageziel.h"
#include "qt/Linientypdelegat.h"
#include "qt/Qttext.h"
#include "qt/Vorschaumodell.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

// A column wide enough for its header and for a typical cell, measured once
// from the font rather than over all rows, which a long list would make slow.
int breiteFuer(const QFontMetrics& metrik, Vorschauspalte spalte) {
    // With an average character width of 7 px, the Name column gets 28 × 7 = 196 px, or its
    // header's width if that is more, plus 2 × 7 + 8 = 22: 218 px.
    const int zeichen = metrik.averageCharWidth();
    int inhalt = 0;
    switch (spalte) {
        case Vorschauspalte::Zeile: inhalt = metrik.horizontalAdvance(QStringLiteral("000000")); break;
        case Vorschauspalte::Name:
        case Vorschauspalte::Beschreibung: inhalt = 28 * zeichen; break;
        case Vorschauspalte::Farbe:
            // Measured on the translated text, so the width follows the language in use.
            inhalt = 20 + metrik.horizontalAdvance(alsQString(valdrome::tr("%1 (aus)", {"-255"})));
            break;
        case Vorschauspalte::Linientyp:
            // Sample, 4 px of space, then a long linetype name.
            inhalt = Linientypdelegat::probenbreite(metrik) + 4 +
                     metrik.horizontalAdvance(QStringLiteral("ACAD_ISO15W100"));
            break;
        case Vorschauspalte::Linienstaerke:
            inhalt = std::max(metrik.horizontalAdvance(alsQString(valdrome::tr("Vorgabe"))),
                              metrik.horizontalAdvance(alsQString(valdrome::tr("%1,%2 mm", {"2", "11"}))));
            break;
        case Vorschauspalte::Beschriftung:
        // These are sized by their header alone; the last column is stretched anyway.
        case Vorschauspalte::Befund: break;
    }
    const int kopf = metrik.horizontalAdvance(alsQString(spaltenkopf(spalte)));
    // Two characters and 8 px of margin beyond the wider of content and header.
    return std::max(inhalt, kopf) + 2 * zeichen + 8;
}

}  // namespace

Vorschaufenster::Vorschaufenster(const Ausgangsfenster& einstellungen, Laufsteuerung& laeufe,
                                 Dialoge& dialoge, std::filesystem::path liste,
                                 Vorschaustand stand, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      einstellungen_(einstellungen),
      laeufe_(laeufe),
      dialoge_(dialoge),
      modell_(new Vorschaumodell(this)),
      tabelle_(new QTableView(this)),
      summe_(new QLabel(this)),
      speichern_(new QPushButton(alsQString(valdrome::tr("Als DXF speichern…")), this)) {
    setObjectName(QStringLiteral("frmVorschau"));
    // Closing frees the window, and with it its connection to the main window's optionenGeaendert.
    setAttribute(Qt::WA_DeleteOnClose);
    nimmAblagenAn(*this, laeufe_, [this](const auto& pfade) { ablegen(pfade); });

    tabelle_->setObjectName(QStringLiteral("tabVorschau"));
    tabelle_->setModel(modell_);
    // Parented to the table, so it is destroyed with it.
    tabelle_->setItemDelegate(new Linientypdelegat(tabelle_));
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setWordWrap(false);
    tabelle_->setCornerButtonEnabled(false);
    // Tab leaves the table for the buttons; the arrow keys move within it.
    tabelle_->setTabKeyNavigation(false);
    // Every row the same height, never measured: the view then places any of
    // tens of thousands of rows without asking the model for more than it shows.
    QHeaderView* zeilen = tabelle_->verticalHeader();
    zeilen->hide();
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's height plus 6, at least 20 px.
    zeilen->setDefaultSectionSize(std::max(fontMetrics().height() + 6, 20));
    QHeaderView* spalten = tabelle_->horizontalHeader();
    spalten->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes whatever width is left.
    spalten->setStretchLastSection(true);
    spalten->setHighlightSections(false);

    summe_->setObjectName(QStringLiteral("lblSumme"));
    summe_->setWordWrap(true);
    summe_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    speichern_->setObjectName(QStringLiteral("cmdSpeichern"));
    // Enter presses whichever of the two buttons has the focus.
    speichern_->setAutoDefault(true);
    auto* schliessen = new QPushButton(alsQString(valdrome::tr("Schließen")), this);
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    schliessen->setAutoDefault(true);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(schliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(tabelle_, 1);
    aufbau->addWidget(summe_);
    aufbau->addLayout(knoepfe);

    // Reads liste_ at click time, so after a drop the new list is saved.
    connect(speichern_, &QPushButton::clicked, this, [this] { laeufe_.speichern(liste_); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // Before sizing: the model has no table yet, so this first zeige sets the column widths that
    // the size is computed from.
    zeige(std::move(liste), std::move(stand));
    // Room for every column, a finding of some 60 characters and some 20
    // rows, as far as the screen allows.
    int breite = 60 * fontMetrics().averageCharWidth();
    // Every column but the stretched last one, plus room for a 60-character finding in it.
    for (int i = 0; i + 1 < modell_->columnCount(); ++i) breite += tabelle_->columnWidth(i);
    // At most nine tenths of the screen's free area in each direction.
    const QSize bildschirm = screen()->availableGeometry().size() * 9 / 10;
    resize(std::min(breite, bildschirm.width()),
           std::min(zeilen->defaultSectionSize() * 22 + 4 * speichern_->sizeHint().height(),
                    bildschirm.height()));
}

Vorschaufenster::~Vorschaufenster() = default;

void Vorschaufenster::zeige(std::filesystem::path liste, Vorschaustand stand) {
    liste_ = std::move(liste);
    setWindowTitle(alsQString(valdrome::tr("Vorschau – %1", {alsUtf8(liste_.filename())})));
    // Where the user was in the list stays in view when a setting changes.
    const int oben = tabelle_->verticalScrollBar()->value();
    const int links = tabelle_->horizontalScrollBar()->value();
    // Only with a table before and after, and the same columns, are the user's column widths kept.
    const bool spaltenGleich = stand.tabelle && modell_->tabelle() &&
                               stand.tabelle->spalten() == modell_->tabelle()->spalten();
    // Without a table the window shows the error instead of the sum, and saving is disabled.
    summe_->setText(alsQString(stand.tabelle ? stand.tabelle->summe() : stand.fehler));
    speichern_->setEnabled(stand.tabelle.has_value());
    modell_->setzeTabelle(std::move(stand.tabelle));
    if (!spaltenGleich) setzeSpaltenbreiten();
    tabelle_->verticalScrollBar()->setValue(oben);
    tabelle_->horizontalScrollBar()->setValue(links);
}

void Vorschaufenster::setzeSpaltenbreiten() {
    const QFontMetrics metrik = tabelle_->fontMetrics();
    for (int i = 0; i < modell_->columnCount(); ++i) {
        // Each column index of the model must have a spalte; its value is dereferenced unchecked.
        tabelle_->setColumnWidth(i, breiteFuer(metrik, *modell_->spalte(i)));
    }
}

// Unlike a drop, a failure here is not a message: the window shows the error and an empty table
// until a setting works again.
void Vorschaufenster::aktualisiere() { zeige(liste_, vorschauFuer(liste_, einstellungen_)); }

void Vorschaufenster::ablegen(const std::vector<std::filesystem::path>& pfade) {
    const Ablage ablage = ablageFuer(pfade);
    if (ablage.art == Ablage::Art::NurEineListe) {
        // A drop of several lists is answered and changes nothing.
        dialoge_.Meldung(nurEineListe());
        return;
    }
    // Any other kind of drop is ignored without a word.
    if (ablage.art != Ablage::Art::Umwandeln) return;
    const std::optional<std::filesystem::path> liste = laeufe_.vorschauliste(ablage.liste);
    if (!liste) return;
    Vorschaustand stand = vorschauFuer(*liste, einstellungen_);
    if (!stand.tabelle) {
        // A list that cannot be read is reported and the window keeps the list it had.
        dialoge_.Meldung(vorschaufehler(stand.fehler));
        return;
    }
    zeige(*liste, std::move(stand));
}

}  // namespace valdrome
