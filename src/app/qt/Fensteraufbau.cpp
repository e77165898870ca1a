#include "app/qt/Fensteraufbau.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/Fensterplan.h"

namespace valdrome {

namespace {

// Scaled edges may land a hair off a whole pixel; that must not cost a pixel.
constexpr double rundung = 1e-9;

QString alsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget& steuerelement(const QWidget& fenster, std::string_view name) {
    auto* element = fenster.findChild<QWidget*>(alsQString(name));
    if (element == nullptr) throw std::logic_error("Steuerelement fehlt: " + std::string(name));
    return *element;
}

// The size of the area that holds the control, in twips.
struct Flaeche {
    int breite, hoehe;
};

Flaeche flaecheUm(const QWidget& element, const QWidget& fenster) {
    const QWidget* eltern = element.parentWidget();
    if (eltern == &fenster) return {fensterbreiteTwips, fensterhoeheTwips};
    for (const Platz& platz : fensterplan) {
        if (alsQString(platz.name) == eltern->objectName()) return {platz.breite, platz.hoehe};
    }
    throw std::logic_error("Rahmen fehlt im Plan: " + eltern->objectName().toStdString());
}

double bedarf(int pixel, int twips) { return twips > 0 ? static_cast<double>(pixel) / twips : 0.0; }

// Pixels per twip that this control needs: for its own content, and to keep off
// the caption and border of the frame around it.
double bedarfVon(const QWidget& element, const Platz& platz, const Flaeche& flaeche) {
    const QSize inhalt = element.sizeHint().expandedTo(element.minimumSizeHint());
    const QMargins rand = element.parentWidget()->contentsMargins();
    return std::max({
        bedarf(inhalt.width(), platz.breite),
        bedarf(inhalt.height(), platz.hoehe),
        bedarf(rand.left(), platz.links),
        bedarf(rand.top(), platz.oben),
        bedarf(rand.right(), flaeche.breite - platz.links - platz.breite),
        bedarf(rand.bottom(), flaeche.hoehe - platz.oben - platz.hoehe),
    });
}

int abwaerts(double twips, double massstab) {
    return static_cast<int>(std::floor(twips * massstab + rundung));
}

int aufwaerts(double twips, double massstab) {
    return static_cast<int>(std::ceil(twips * massstab - rundung));
}

// Edges are rounded outwards, so that no control ends up smaller than scaled.
QRect pixelRechteck(const Platz& platz, double massstab) {
    const int links = abwaerts(platz.links, massstab);
    const int oben = abwaerts(platz.oben, massstab);
    return QRect(links, oben, aufwaerts(platz.links + platz.breite, massstab) - links,
                 aufwaerts(platz.oben + platz.hoehe, massstab) - oben);
}

}  // namespace

double pixelJeTwip(const QWidget& fenster) {
    fenster.ensurePolished();  // fonts and frame margins as they will be shown
    double massstab = 1.0 / twipsJePixel;
    for (const Platz& platz : fensterplan) {
        const QWidget& element = steuerelement(fenster, platz.name);
        massstab = std::max(massstab, bedarfVon(element, platz, flaecheUm(element, fenster)));
    }
    return massstab;
}

void ordneAn(QWidget& fenster) {
    const double massstab = pixelJeTwip(fenster);
    for (const Platz& platz : fensterplan) {
        steuerelement(fenster, platz.name).setGeometry(pixelRechteck(platz, massstab));
    }
    fenster.resize(aufwaerts(fensterbreiteTwips, massstab), aufwaerts(fensterhoeheTwips, massstab));
}

}  // namespace valdrome
