#pragma once

#include <QStyledItemDelegate>
#include <vector>

namespace valdrome {

// A dash of a drawn linetype sample, in pixels from the sample's left end;
// a dot has bis == von.
struct Strichstueck {
    double von = 0;
    double bis = 0;

    bool operator==(const Strichstueck&) const = default;
};

// The dashes of a linetype (dxf::strichmuster: dash positive, gap negative,
// dot 0) over a sample of that width, scaled so that the pattern shows twice,
// whatever its length in drawing units; the last dash cut at the end. A solid
// line, or a pattern of dots alone, is one dash over the whole width.
std::vector<Strichstueck> strichstuecke(const std::vector<double>& muster, double breite);

// The view's cells, and in the linetype column a short drawn sample of the
// dashes (Vorschaumodell::Strichmusterrolle) before the name, in the colour
// of the text. A linetype the file does not define gets no sample; its text
// says so.
class Linientypdelegat : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The sample's width in pixels at the view's font.
    static int probenbreite(const QFontMetrics& metrik);

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The option with room for the sample, as the style lays out a decoration.
    bool mitProbe(QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace valdrome
