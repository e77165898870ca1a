#include "qt/Kennungsfeld.h"

#include <algorithm>

#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "qt/Qttext.h"
#include "wortlaut/Cp1252.h"

namespace valdrome {

namespace {

class Cp1252Pruefer : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        for (const QChar zeichen : text) {
            if (!alsCp1252(zeichen.unicode())) return Invalid;
        }
        return Acceptable;
    }
};

// The widest printable character of the code page in the box's font.
int breitestesZeichen(const QFontMetrics& metrik) {
    int breite = 0;
    for (const char32_t zeichen : druckbareCp1252Zeichen()) {
        breite = std::max(breite, metrik.horizontalAdvance(QChar(static_cast<char16_t>(zeichen))));
    }
    return breite;
}

}  // namespace

Kennungsfeld::Kennungsfeld(QWidget* eltern) : QLineEdit(eltern) {
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setValidator(new Cp1252Pruefer(this));
}

std::string Kennungsfeld::kennung() const {
    std::string bytes;
    for (const QChar zeichen : text()) {
        // The validator lets nothing else in; a character set from code that
        // bypasses it would be dropped rather than matched by accident.
        if (const auto byte = alsCp1252(zeichen.unicode())) bytes.push_back(*byte);
    }
    return bytes;
}

void Kennungsfeld::setzeKennung(const std::string& bytes) {
    setText(alsQString(cp1252AlsUtf8(bytes)));
}

QSize Kennungsfeld::sizeHint() const {
    // QLineEdit's own height, but its width is made for 17 characters; this box
    // needs room for one, plus the 2 pixels that QLineEdit keeps on each side.
    constexpr int innenrand = 2;
    const QMargins rand = textMargins();
    QSize inhalt = QLineEdit::sizeHint();
    inhalt.setWidth(breitestesZeichen(fontMetrics()) + rand.left() + rand.right() + 2 * innenrand);
    QStyleOptionFrame option;
    initStyleOption(&option);
    return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, inhalt, this).width(),
            inhalt.height()};
}

QSize Kennungsfeld::minimumSizeHint() const { return sizeHint(); }

}  // namespace valdrome
