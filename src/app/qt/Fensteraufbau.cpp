#include "app/qt/Fensteraufbau.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/Planmassstab.h"

namespace valdrome {

namespace {

QString alsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget& steuerelement(const QWidget& fenster, std::string_view name) {
    auto* element = fenster.findChild<QWidget*>(alsQString(name));
    if (element == nullptr) throw std::logic_error("Steuerelement fehlt: " + std::string(name));
    return *element;
}

// The size of the area that holds the control, in twips: the window's client
// area, or the frame it stands in.
Pixelgroesse flaecheUm(const QWidget& element, const QWidget& fenster) {
    const QWidget* eltern = element.parentWidget();
    if (eltern == &fenster) return {fensterbreiteTwips, fensterhoeheTwips};
    const Platz& rahmen = imPlan(eltern->objectName().toStdString());
    return {rahmen.breite, rahmen.hoehe};
}

// Pixels per twip that this control needs: for its own content, and to keep off
// the caption and border of the frame around it.
double bedarfVon(const QWidget& element, const Platz& platz, const QWidget& fenster) {
    const QSize inhalt = element.sizeHint().expandedTo(element.minimumSizeHint());
    const QMargins rand = element.parentWidget()->contentsMargins();
    return pixelJeTwipFuer(platz, {inhalt.width(), inhalt.height()},
                           {rand.left(), rand.top(), rand.right(), rand.bottom()},
                           flaecheUm(element, fenster));
}

}  // namespace

double pixelJeTwip(const QWidget& fenster) {
    fenster.ensurePolished();  // fonts and frame margins as they will be shown
    double massstab = grundmassstab(96);  // Qt scales by the display itself
    for (const Platz& platz : fensterplan) {
        const QWidget& element = steuerelement(fenster, platz.name);
        massstab = std::max(massstab, bedarfVon(element, platz, fenster));
    }
    return massstab;
}

void ordneAn(QWidget& fenster) {
    const double massstab = pixelJeTwip(fenster);
    for (const Platz& platz : fensterplan) {
        const Pixelrechteck r = pixelRechteck(platz, massstab);
        steuerelement(fenster, platz.name).setGeometry(r.links, r.oben, r.breite, r.hoehe);
    }
    const Pixelgroesse client = clientflaeche(massstab);
    fenster.resize(client.breite, client.hoehe);
}

}  // namespace valdrome
