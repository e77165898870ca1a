/*
 * Adapts a Vorschautabelle to Qt's item views. setzeTabelle swaps the whole table inside a model
 * reset. spalte maps a view column to the table's column kind. data and headerData answer each
 * cell and header role from the table only when a view asks for them. Colour swatches are painted
 * once per RGB value and kept in farbfelder_, which the const data call fills through a mutable
 * map.
 */
#include "qt/Vorschaumodell.h"

#include <QPainter>
#include <QPixmap>
#include <utility>

#include "qt/Qttext.h"

namespace valdrome {

Vorschaumodell::Vorschaumodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Vorschaumodell::setzeTabelle(std::optional<Vorschautabelle> tabelle) {
    // The reset makes attached views drop the rows, columns and selection they hold before the
    // table changes, so no view asks for a row that the new table lacks.
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

std::optional<Vorschauspalte> Vorschaumodell::spalte(int nummer) const {
    // Any number below 0 or past the last column gives nothing, and so does every number while no
    // table is set.
    if (!tabelle_ || nummer < 0 || nummer >= int(tabelle_->spalten().size())) return std::nullopt;
    return tabelle_->spalten()[static_cast<std::size_t>(nummer)];
}

int Vorschaumodell::spaltennummer(Vorschauspalte gesucht) const {
    for (int i = 0; i < columnCount(); ++i) {
        if (spalte(i) == gesucht) return i;
    }
    return -1;
}

int Vorschaumodell::rowCount(const QModelIndex& eltern) const {
    // The table is flat: only the invisible root has rows, so any valid parent gives 0.
    return tabelle_ && !eltern.isValid() ? int(tabelle_->zeilen()) : 0;
}

int Vorschaumodell::columnCount(const QModelIndex& eltern) const {
    return tabelle_ && !eltern.isValid() ? int(tabelle_->spalten().size()) : 0;
}

QColor Vorschaumodell::befundhintergrund() { return {255, 224, 150}; }

QColor Vorschaumodell::befundschrift() { return Qt::black; }

// Framed, so that white (7) and the colours near the view's background show.
QIcon Vorschaumodell::farbfeld(std::uint32_t rgb) const {
    // operator[] inserts a null icon for a colour not seen before; the null icon is what marks the
    // swatch as still to be painted.
    QIcon& feld = farbfelder_[rgb];
    if (feld.isNull()) {
        QPixmap bild(16, 16);
        bild.fill(QColor::fromRgb(rgb));
        QPainter maler(&bild);
        maler.setPen(QColor(96, 96, 96));
        // Shrunk by one pixel, because a rectangle drawn with a one-pixel pen covers one pixel
        // more than its width and height and would lose its right and bottom edges.
        maler.drawRect(bild.rect().adjusted(0, 0, -1, -1));
        maler.end();
        feld = QIcon(bild);
    }
    return feld;
}

QVariant Vorschaumodell::data(const QModelIndex& index, int rolle) const {
    const std::optional<Vorschauspalte> art = spalte(index.column());
    // A column or row outside the table, or no table at all, gives an empty value for every role.
    if (!art || index.row() < 0 || index.row() >= rowCount()) return {};
    const auto zeile = static_cast<std::size_t>(index.row());
    const bool mitBefund = !tabelle_->befund(zeile).empty();
    switch (rolle) {
        case Qt::DisplayRole: return alsQString(tabelle_->text(zeile, *art));
        case Wertrolle: return alsQString(tabelle_->wert(zeile, *art));
        case Qt::DecorationRole:
            if (*art == Vorschauspalte::Farbe) {
                if (const auto farbe = tabelle_->farbfeld(zeile)) return farbfeld(*farbe);
            }
            return {};
        case Strichmusterrolle:
            if (*art == Vorschauspalte::Linientyp) {
                if (const auto muster = tabelle_->strichmuster(zeile)) {
                    return QVariant::fromValue(QList<double>(muster->begin(), muster->end()));
                }
            }
            return {};
        case Qt::ToolTipRole:
            return mitBefund ? QVariant(alsQString(tabelle_->befund(zeile))) : QVariant();
        case Qt::BackgroundRole: return mitBefund ? QVariant(befundhintergrund()) : QVariant();
        case Qt::ForegroundRole: return mitBefund ? QVariant(befundschrift()) : QVariant();
        case Qt::TextAlignmentRole:
            // Only the row-number column is aligned right, so that its numbers line up.
            if (*art == Vorschauspalte::Zeile) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default: return {};
    }
}

QVariant Vorschaumodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    const std::optional<Vorschauspalte> art = spalte(abschnitt);
    return art ? QVariant(alsQString(spaltenkopf(*art))) : QVariant();
}

}  // namespace valdrome
