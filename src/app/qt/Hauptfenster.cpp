#include "app/qt/Hauptfenster.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <cstdlib>
#include <iterator>
#include <type_traits>

#include "app/Version.h"
#include "app/qt/Eingabesperre.h"
#include "app/qt/Fensteraufbau.h"
#include "app/qt/Kennungsfeld.h"
#include "app/qt/Optionsknopf.h"
#include "app/qt/Systemdialoge.h"

namespace valdrome {

namespace {

template <typename Steuerelement>
Steuerelement* neu(QWidget* eltern, const char* name, const QString& beschriftung = {}) {
    auto* element = new Steuerelement(eltern);
    element->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QGroupBox, Steuerelement>) {
        element->setTitle(beschriftung);
    } else if constexpr (std::is_base_of_v<QAbstractButton, Steuerelement>) {
        element->setText(beschriftung);
    }
    return element;
}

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
        eigeneDialoge_ = std::make_unique<Systemdialoge>(this);
        dialoge = eigeneDialoge_.get();
    }
    dialoge_ = dialoge;

    setObjectName(QStringLiteral("frmvaldrome"));
    setWindowTitle(QStringLiteral("Valdrome V" VALDROME_VERSION));
    setWindowIcon(programmsymbol());

    erzeugeSteuerelemente();
    setzeTabfolge();
    ordneAn(*this);
    cmdvaldrome_->setFocus();

    connect(cmdvaldrome_, &QPushButton::clicked, this, &Hauptfenster::cmdvaldrome_Click);
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::erzeugeSteuerelemente() {
    frameLayername_ = neu<QGroupBox>(this, "frameLayername", QStringLiteral("Layerbezeichnung"));
    optkurz_ = neu<Optionsknopf>(frameLayername_, "optkurz", QStringLiteral("Kurze Layernamen"));
    optlang_ = neu<Optionsknopf>(frameLayername_, "optlang", QStringLiteral("Lange Layernamen"));
    chkLevel1_ = neu<QCheckBox>(frameLayername_, "chkLevel1", QStringLiteral("Ebene 1"));
    chkLevel2_ = neu<QCheckBox>(frameLayername_, "chkLevel2", QStringLiteral("Ebene 2"));
    chkLayerbeschriftung_ = neu<QCheckBox>(frameLayername_, "chkLayerbeschriftung",
                                           QStringLiteral("Beschriftung auf Layer"));

    FrameLayerformat_ = neu<QGroupBox>(this, "FrameLayerformat", QStringLiteral("Layerformat"));
    chkStift_ = neu<QCheckBox>(FrameLayerformat_, "chkStift", QStringLiteral("Stift"));
    chkStrich_ = neu<QCheckBox>(FrameLayerformat_, "chkStrich", QStringLiteral("Strich"));
    chkFarbe_ = neu<QCheckBox>(FrameLayerformat_, "chkFarbe", QStringLiteral("Farbe"));

    frameLayerKennung_ = neu<QGroupBox>(this, "frameLayerKennung", QStringLiteral("Layerkennung"));
    txtKennungE1_ = neu<Kennungsfeld>(frameLayerKennung_, "txtKennungE1");
    txtKennungE2_ = neu<Kennungsfeld>(frameLayerKennung_, "txtKennungE2");
    txtKennungE3_ = neu<Kennungsfeld>(frameLayerKennung_, "txtKennungE3");

    cmdEnde_ = neu<QPushButton>(this, "cmdEnde", QStringLiteral("Ende"));
    cmdvaldrome_ = neu<QPushButton>(this, "cmdvaldrome", QStringLiteral("Valdrome"));

    optlang_->setChecked(true);
    txtKennungE1_->setText(QStringLiteral("g"));
    txtKennungE2_->setText(QStringLiteral("b"));
    txtKennungE3_->setText(QStringLiteral("u"));

    // Return presses the focused button, as on Windows, yet no button is the
    // window's default for Return or its cancel button for Escape.
    cmdEnde_->setAutoDefault(true);
    cmdvaldrome_->setAutoDefault(true);
}

void Hauptfenster::setzeTabfolge() {
    // The frames stand in the order too, but take no focus, so Tab passes them.
    QWidget* const folge[] = {
        cmdvaldrome_,    optkurz_,      optlang_,          chkLevel1_,
        chkLevel2_,      chkLayerbeschriftung_,            chkStift_,
        chkStrich_,      chkFarbe_,     txtKennungE1_,     txtKennungE2_,
        txtKennungE3_,   frameLayername_, cmdEnde_,        FrameLayerformat_,
        frameLayerKennung_,
    };
    for (std::size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
}

Umwandlungsoptionen Hauptfenster::optionen() const {
    Umwandlungsoptionen optionen;
    optionen.LangeLayernamen = optlang_->isChecked();
    optionen.Ebene1 = chkLevel1_->isChecked();
    optionen.Ebene2 = chkLevel2_->isChecked();
    optionen.Beschriftung = chkLayerbeschriftung_->isChecked();
    optionen.StiftUebernehmen = chkStift_->isChecked();
    optionen.StrichUebernehmen = chkStrich_->isChecked();
    optionen.FarbeUebernehmen = chkFarbe_->isChecked();
    optionen.KennungE1 = txtKennungE1_->kennung();
    optionen.KennungE2 = txtKennungE2_->kennung();
    optionen.KennungE3 = txtKennungE3_->kennung();
    return optionen;
}

void Hauptfenster::sperren() { sperre_ = std::make_unique<Eingabesperre>(*this); }

void Hauptfenster::entsperren() { sperre_.reset(); }

void Hauptfenster::zeigeZentriert() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
}

void Hauptfenster::cmdvaldrome_Click() {
    const Laufende ende = umwandlungslauf(*dialoge_, *this);
    if (ende == Laufende::Fehler) QCoreApplication::exit(EXIT_FAILURE);
}

}  // namespace valdrome
