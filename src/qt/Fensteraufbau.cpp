#include "qt/Fensteraufbau.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include "ablauf/Planmassstab.h"
#include "qt/Kennungsfeld.h"
#include "qt/Optionsknopf.h"
#include "qt/Qttext.h"
#include "wortlaut/Sprache.h"

namespace valdrome {

namespace {

QWidget* neuesSteuerelement(const Steuerelementeintrag& element, QWidget* eltern) {
    // The table holds the German caption, the key of its translation.
    const QString beschriftung = alsQString(tr(element.beschriftung));
    switch (element.art) {
        case Art::Rahmen: return new QGroupBox(beschriftung, eltern);
        case Art::Option: return new Optionsknopf(beschriftung, eltern);
        case Art::Kontrollkaestchen: return new QCheckBox(beschriftung, eltern);
        case Art::Kennungsfeld: return new Kennungsfeld(eltern);
        case Art::Knopf: {
            auto* knopf = new QPushButton(beschriftung, eltern);
            // Return presses the focused button, as on Windows, yet no button
            // is the window's default for Return or its cancel button for Escape.
            knopf->setAutoDefault(true);
            return knopf;
        }
    }
    return new QWidget(eltern);
}

// The table's order is the tab order. The frames stand in it too, but take no
// focus, so Tab passes them.
void setzeTabfolge(const Steuerelementliste& elemente) {
    for (std::size_t i = 1; i < elemente.size(); ++i) {
        QWidget::setTabOrder(elemente[i - 1], elemente[i]);
    }
}

// Pixels per twip that this control needs: for its own content, and to keep off
// the caption and border of the frame around it.
double bedarfVon(const Steuerelementeintrag& element, const QWidget& steuerelement) {
    const QSize inhalt = steuerelement.sizeHint().expandedTo(steuerelement.minimumSizeHint());
    const QMargins rand = steuerelement.parentWidget()->contentsMargins();
    return pixelJeTwipFuer(element, {inhalt.width(), inhalt.height()},
                           {rand.left(), rand.top(), rand.right(), rand.bottom()});
}

double pixelJeTwip(const QWidget& fenster, const Steuerelementliste& elemente) {
    fenster.ensurePolished();  // fonts and frame margins as they will be shown
    // At 96 dpi: Qt scales by the display itself.
    return massstabFuer(96, [&](const Steuerelementeintrag& element) {
        return bedarfVon(element, *elemente[index(element.id)]);
    });
}

}  // namespace

Steuerelementliste erzeugeSteuerelemente(QWidget& fenster) {
    Steuerelementliste elemente{};
    // The frames first: they hold the controls that the table lists before them.
    for (const bool rahmen : {true, false}) {
        for (const Steuerelementeintrag& element : steuerelemente) {
            if ((element.art == Art::Rahmen) != rahmen) continue;
            QWidget* eltern = element.rahmen ? elemente[index(*element.rahmen)] : &fenster;
            QWidget* neu = neuesSteuerelement(element, eltern);
            neu->setObjectName(alsQString(element.name));
            elemente[index(element.id)] = neu;
        }
    }
    setzeTabfolge(elemente);
    return elemente;
}

void ordneAn(QWidget& fenster, const Steuerelementliste& elemente) {
    const double massstab = pixelJeTwip(fenster, elemente);
    for (const Steuerelementeintrag& element : steuerelemente) {
        const Pixelrechteck r = pixelRechteck(element.platz, massstab);
        elemente[index(element.id)]->setGeometry(r.links, r.oben, r.breite, r.hoehe);
    }
    const Pixelgroesse client = clientflaeche(massstab);
    fenster.resize(client.breite, client.hoehe);
}

}  // namespace valdrome
