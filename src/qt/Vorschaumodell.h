#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <cstdint>
#include <map>
#include <optional>

#include "wortlaut/Vorschautabelle.h"

namespace valdrome {

// The layer table of a preview for Qt's views. It holds the rows once, as the
// run gives them; a view asks only for the cells it shows, so that a list of
// tens of thousands of layers costs no widget or item per row.
//
// Roles beyond the displayed text: the colour's swatch (DecorationRole), the
// value as the file holds it (Wertrolle), the dashes of a linetype the file
// defines (Strichmusterrolle, a QList<double> as dxf::strichmuster gives
// them; nothing in any other column), the marks of a row with a finding
// (background, text colour, the finding as tooltip).
class Vorschaumodell : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int Wertrolle = Qt::UserRole;
    static constexpr int Strichmusterrolle = Qt::UserRole + 1;

    explicit Vorschaumodell(QObject* eltern = nullptr);

    // A new table, or none (the list cannot be read): the view starts anew.
    void setzeTabelle(std::optional<Vorschautabelle> tabelle);
    const std::optional<Vorschautabelle>& tabelle() const { return tabelle_; }

    // What a column of the view shows; nothing beyond the last.
    std::optional<Vorschauspalte> spalte(int nummer) const;
    // The view's column showing it, or -1 when the table has no such column.
    int spaltennummer(Vorschauspalte spalte) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // The background and text colour of a row with a finding: a light amber
    // with dark text, legible whatever the style's palette.
    static QColor befundhintergrund();
    static QColor befundschrift();

private:
    QIcon farbfeld(std::uint32_t rgb) const;

    std::optional<Vorschautabelle> tabelle_;
    // One swatch per colour, made when first shown.
    mutable std::map<std::uint32_t, QIcon> farbfelder_;  // by colour, at most 255
};

}  // namespace valdrome
