/*
 * Builds the Qt main window from the shared control table, shows the default settings, lays the
 * window out and connects its two buttons. optionen reads the settings back, sperren locks input
 * until entsperren, and the Valdrome button starts a conversion. Dialogs come from the caller or,
 * when none are given, from system dialogs that the window owns.
 */
#include "app/qt/Hauptfenster.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include "app/Version.h"
#include "app/qt/Eingabesperre.h"
#include "app/qt/Kennungsfeld.h"
#include "app/qt/Systemdialoge.h"

namespace valdrome {

namespace {

QIcon programmsymbol() {
    QIcon symbol;
    // Qt picks the closest of these sizes wherever the icon is shown.
    for (const int groesse : {16, 32, 48, 256}) {
        symbol.addFile(QStringLiteral(":/valdrome/valdrome-%1.png").arg(groesse),
                       QSize(groesse, groesse));
    }
    return symbol;
}

}  // namespace

Hauptfenster::Hauptfenster(Dialoge* dialoge) {
    // Without dialogs from the caller, the window creates its own system dialogs and keeps them
    // for as long as it lives.
    if (dialoge == nullptr) {
        eigeneDialoge_ = std::make_unique<Systemdialoge>(this);
        dialoge = eigeneDialoge_.get();
    }
    dialoge_ = dialoge;

    setObjectName(QStringLiteral("frmvaldrome"));
    setWindowTitle(QStringLiteral("Valdrome V" VALDROME_VERSION));
    setWindowIcon(programmsymbol());

    elemente_ = erzeugeSteuerelemente(*this);
    zeigeAnfangszustand();
    ordneAn(*this, elemente_);
    // The Valdrome button, first in the tab order, gets the focus first.
    steuerelement(Steuerelement::cmdvaldrome)->setFocus();

    connect(knopf(Steuerelement::cmdvaldrome), &QAbstractButton::clicked, this,
            &Hauptfenster::cmdvaldrome_Click);
    connect(knopf(Steuerelement::cmdEnde), &QAbstractButton::clicked, this, &QWidget::close);
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::zeigeAnfangszustand() {
    zeigeOptionen(
        Umwandlungsoptionen{}, [this](Steuerelement id, bool an) { knopf(id)->setChecked(an); },
        [this](Steuerelement id, const std::string& text) { kennungsfeld(id)->setzeKennung(text); });
}

Umwandlungsoptionen Hauptfenster::optionen() const {
    return optionenAusDenSteuerelementen(
        [this](Steuerelement id) { return knopf(id)->isChecked(); },
        [this](Steuerelement id) { return kennungsfeld(id)->kennung(); });
}

QAbstractButton* Hauptfenster::knopf(Steuerelement id) const {
    // The cast is unchecked, so id must name an option button, a check box or a button.
    return static_cast<QAbstractButton*>(steuerelement(id));
}

Kennungsfeld* Hauptfenster::kennungsfeld(Steuerelement id) const {
    return static_cast<Kennungsfeld*>(steuerelement(id));
}

// Replacing a lock builds the new one before the old one is freed.
void Hauptfenster::sperren() { sperre_ = std::make_unique<Eingabesperre>(*this); }

void Hauptfenster::entsperren() { sperre_.reset(); }

void Hauptfenster::beenden(int status) { QCoreApplication::exit(status); }

void Hauptfenster::zeigeZentriert() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void Hauptfenster::cmdvaldrome_Click() { umwandlungslauf(*dialoge_, *this); }

}  // namespace valdrome
