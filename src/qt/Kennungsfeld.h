#pragma once

#include <QLineEdit>
#include <string>

namespace valdrome {

// A box for one record identifier: at most one character, centred, and only
// characters that code page 1252 holds, since the layer list is compared with
// it byte by byte. It may be empty.
class Kennungsfeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Kennungsfeld(QWidget* eltern = nullptr);

    // The identifier as the conversion compares it: its code page 1252 byte.
    std::string kennung() const;
    // Shows an identifier given in code page 1252.
    void setzeKennung(const std::string& bytes);

    // Wide enough for the widest character the box can hold, not for a line of text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace valdrome
