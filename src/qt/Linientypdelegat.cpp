/*
 * Draws linetype samples into a table's cells. strichstuecke turns a dash pattern into pixel spans
 * for a given width. The delegate lets the style lay out and paint the cell as if it had a
 * decoration of the sample's size but with no icon, then draws the spans into that decoration
 * rectangle. mitProbe prepares the option the same way for paint and sizeHint, so the space
 * measured is the space drawn into.
 */
#include "qt/Linientypdelegat.h"

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <numeric>

#include "qt/Vorschaumodell.h"

namespace valdrome {

std::vector<Strichstueck> strichstuecke(const std::vector<double>& muster, double breite) {
    // Sum of absolute values, so gaps count towards the pattern's length as much as dashes.
    const double laenge = std::accumulate(muster.begin(), muster.end(), 0.0,
                                          [](double summe, double x) { return summe + std::abs(x); });
    if (laenge <= 0) return {{0, breite}};
    // Two repeats over the width. For example, {0.5, -0.25, 0, -0.25} over 40 px gives 20 px per
    // unit: dashes 0–10 and 20–30, dots at 15 and 35.
    const double pixelJeEinheit = breite / (2 * laenge);
    std::vector<Strichstueck> stuecke;
    double stelle = 0;
    // The pattern wraps round through the modulo; since its length is positive, each round moves
    // stelle forward and the loop ends.
    for (std::size_t i = 0; stelle < breite; i = (i + 1) % muster.size()) {
        const double strecke = std::abs(muster[i]) * pixelJeEinheit;
        // A dot, 0, is kept as a span of no width; a negative entry only moves on.
        if (muster[i] >= 0) stuecke.push_back({stelle, std::min(stelle + strecke, breite)});
        stelle += strecke;
    }
    return stuecke;
}

int Linientypdelegat::probenbreite(const QFontMetrics& metrik) {
    // As long as four digits: room for two repeats of the longest pattern
    // without the dots running together.
    return metrik.horizontalAdvance(QStringLiteral("0000")) + 16;
}

bool Linientypdelegat::mitProbe(QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Filled as usual first; a cell without pattern data keeps this option and gets false.
    initStyleOption(&option, index);
    if (!index.data(Vorschaumodell::Strichmusterrolle).isValid()) return false;
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(probenbreite(option.fontMetrics), option.fontMetrics.height());
    // The icon is cleared so that the style keeps room for the decoration but draws nothing in it.
    option.icon = QIcon();
    return true;
}

void Linientypdelegat::paint(QPainter* maler, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem mit = option;
    const bool probe = mitProbe(mit, index);
    const QWidget* ansicht = option.widget;
    QStyle* stil = ansicht != nullptr ? ansicht->style() : QApplication::style();
    // The whole cell (background, selection, text) is left to the style, with the sample's room
    // kept free.
    stil->drawControl(QStyle::CE_ItemViewItem, &mit, maler, ansicht);
    if (!probe) return;

    const QList<double> liste = index.data(Vorschaumodell::Strichmusterrolle).value<QList<double>>();
    const std::vector<double> muster(liste.begin(), liste.end());
    const QRect platz = stil->subElementRect(QStyle::SE_ItemViewItemDecoration, &mit, ansicht);
    const bool gewaehlt = mit.state.testFlag(QStyle::State_Selected);
    const QVariant schrift = index.data(Qt::ForegroundRole);
    // On a selected row the highlighted text colour; otherwise the model's foreground colour if it
    // gives one, else the palette's text colour.
    QColor farbe = gewaehlt ? mit.palette.color(QPalette::HighlightedText)
                            : mit.palette.color(QPalette::Text);
    if (!gewaehlt && schrift.canConvert<QColor>()) farbe = schrift.value<QColor>();

    maler->save();
    // A 2 px pen with flat caps and no antialiasing, so dashes end on whole pixels.
    maler->setRenderHint(QPainter::Antialiasing, false);
    maler->setPen(QPen(farbe, 2, Qt::SolidLine, Qt::FlatCap));
    const double y = platz.center().y() + 0.5;
    for (const Strichstueck& s : strichstuecke(muster, platz.width())) {
        // A dot as wide as the pen, so that it shows.
        const double bis = std::max(s.bis, s.von + 2);
        maler->drawLine(QPointF(platz.left() + s.von, y), QPointF(platz.left() + bis, y));
    }
    maler->restore();
}

QSize Linientypdelegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem mit = option;
    // The same preparation as paint, so the measured size includes the sample's width.
    mitProbe(mit, index);
    const QWidget* ansicht = option.widget;
    QStyle* stil = ansicht != nullptr ? ansicht->style() : QApplication::style();
    return stil->sizeFromContents(QStyle::CT_ItemViewItem, &mit, QSize(), ansicht);
}

}  // namespace valdrome
