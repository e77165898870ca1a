/*
 * The main window builds its controls from the steuerelemente table, lays them out and hands every
 * click and dropped path to a Laufsteuerung it owns. Dialogs are either given by the caller or
 * made here as Systemdialoge owned by the window. Setting changes reach the window's own enabling
 * of controls and, through optionenGeaendert, every open preview. The constructor's order matters:
 * the dialogs exist before the Laufsteuerung that keeps a reference to them, and the controls are
 * connected before the initial state is shown, so that this first state already passes through
 * gibSteuerelementeFrei.
 */
#include "qt/Hauptfenster.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <utility>

#include "ablauf/Version.h"
#include "qt/Ablageziel.h"
#include "qt/Eingabesperre.h"
#include "qt/Kennungsfeld.h"
#include "qt/Qttext.h"
#include "qt/Systemdialoge.h"
#include "qt/Vorschaufenster.h"

namespace valdrome {

namespace {

// Qt picks the nearest of the four sizes for each place the icon is shown.
QIcon programmsymbol() {
    QIcon symbol;
    for (const int groesse : {16, 32, 48, 256}) {
        symbol.addFile(QStringLiteral(":/valdrome/valdrome-%1.png").arg(groesse),
                       QSize(groesse, groesse));
    }
    return symbol;
}

}  // namespace

Hauptfenster::Hauptfenster(Dialoge* dialoge) {
    if (dialoge == nullptr) {
        // Owned through eigeneDialoge_, which is declared before laeufe_ and so is destroyed after
        // it; the Laufsteuerung never outlives the dialogs it refers to.
        eigeneDialoge_ = std::make_unique<Systemdialoge>(this);
        dialoge = eigeneDialoge_.get();
    }
    dialoge_ = dialoge;
    // The Laufsteuerung keeps references to the dialogs and to this window, so both must be in
    // place first.
    laeufe_ = std::make_unique<Laufsteuerung>(*dialoge, *this);

    setObjectName(alsQString(fenstername));
    setWindowTitle(QStringLiteral(VALDROME_FENSTERTITEL));
    setWindowIcon(programmsymbol());

    elemente_ = erzeugeSteuerelemente(*this);
    // Identifier boxes report each text change; only elements whose setting is waehlbar get the
    // toggled connections below.
    for (const Steuerelementeintrag& element : steuerelemente) {
        if (element.art == Art::Kennungsfeld) {
            connect(kennungsfeld(element.id), &QLineEdit::textChanged, this,
                    &Hauptfenster::optionenGeaendert);
        }
        if (!element.einstellung.waehlbar()) continue;
        connect(knopf(element.id), &QAbstractButton::toggled, this,
                &Hauptfenster::gibSteuerelementeFrei);
        // Of two option buttons trading places, the one chosen tells.
        const bool option = element.art == Art::Option;
        connect(knopf(element.id), &QAbstractButton::toggled, this, [this, option](bool an) {
            // A check box reports both ways. Of a pair of option buttons only the one switched on
            // emits, so a moved choice reloads the previews once, not twice.
            if (an || !option) emit optionenGeaendert();
        });
    }
    // After the connections: each setChecked here fires toggled, so the enabling of the controls
    // already matches the default settings.
    zeigeAnfangszustand();
    ordneAn(*this, elemente_);
    steuerelement(Steuerelement::cmdvaldrome)->setFocus();
    // Paths dropped on the main window take the same route as those named at start, through
    // ablegen.
    nimmAblagenAn(*this, *laeufe_, [this](const auto& pfade) { ablegen(pfade); });

    connect(knopf(Steuerelement::cmdvaldrome), &QAbstractButton::clicked, this,
            &Hauptfenster::cmdvaldrome_Click);
    connect(knopf(Steuerelement::cmdVorschau), &QAbstractButton::clicked, this,
            &Hauptfenster::cmdVorschau_Click);
    // Ending is closing the window; the button has no handler of its own.
    connect(knopf(Steuerelement::cmdEnde), &QAbstractButton::clicked, this, &QWidget::close);
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::zeigeAnfangszustand() {
    // Default-constructed options pushed into the controls through two setters, one for buttons
    // and one for identifier boxes.
    zeigeOptionen(
        Umwandlungsoptionen{}, [this](Steuerelement id, bool an) { knopf(id)->setChecked(an); },
        [this](Steuerelement id, const std::string& text) { kennungsfeld(id)->setzeKennung(text); });
}

void Hauptfenster::gibSteuerelementeFrei() {
    // Reads the settings back from the controls and lets gibFrei decide, per control, whether it
    // is enabled.
    gibFrei(optionen(), [this](Steuerelement id, bool an) { steuerelement(id)->setEnabled(an); });
}

Umwandlungsoptionen Hauptfenster::optionen() const {
    return optionenAusDenSteuerelementen(
        [this](Steuerelement id) { return knopf(id)->isChecked(); },
        [this](Steuerelement id) { return kennungsfeld(id)->kennung(); });
}

// Unchecked cast: id must name a control that erzeugeSteuerelemente made as a button; kennungsfeld
// below likewise needs an identifier box.
QAbstractButton* Hauptfenster::knopf(Steuerelement id) const {
    return static_cast<QAbstractButton*>(steuerelement(id));
}

Kennungsfeld* Hauptfenster::kennungsfeld(Steuerelement id) const {
    return static_cast<Kennungsfeld*>(steuerelement(id));
}

// The lock lives as long as sperre_ holds it; a second call builds the new lock before the old one
// is destroyed.
void Hauptfenster::sperren() { sperre_ = std::make_unique<Eingabesperre>(*this); }

void Hauptfenster::entsperren() { sperre_.reset(); }

// Leaves the event loop with status as the program's exit code.
void Hauptfenster::beenden(int status) { QCoreApplication::exit(status); }

void Hauptfenster::zeigeZentriert() {
    // Centres the current size within the free area of the window's own screen, before show, so
    // the window first appears there.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void Hauptfenster::cmdvaldrome_Click() { laeufe_->klick(); }

// A window of its own for each list, following the settings until it is closed.
void Hauptfenster::cmdVorschau_Click() {
    // Reached by its mnemonic as by a click: the focus is on the button when
    // the user comes back to the window.
    steuerelement(Steuerelement::cmdVorschau)->setFocus();
    // No list chosen means nothing to show.
    const std::optional<std::filesystem::path> liste = laeufe_->vorschauliste();
    if (!liste) return;
    Vorschaustand stand = vorschauFuer(*liste, *this);
    if (!stand.tabelle) {
        // The failure is only reported; no preview window is opened.
        dialoge_->Meldung(vorschaufehler(stand.fehler));
        return;
    }
    // Parented to the main window, so it is deleted with it at the latest.
    auto* vorschau = new Vorschaufenster(*this, *laeufe_, *dialoge_, *liste, std::move(stand), this);
    vorschau->setWindowIcon(windowIcon());
    // Each preview follows the settings through its own connection, which ends when that preview
    // is destroyed.
    connect(this, &Hauptfenster::optionenGeaendert, vorschau, &Vorschaufenster::aktualisiere);
    vorschau->show();
}

void Hauptfenster::ablegen(const std::vector<std::filesystem::path>& pfade) { laeufe_->ablegen(pfade); }

}  // namespace valdrome
