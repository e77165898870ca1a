#pragma once

#include <QRadioButton>

namespace valdrome {

// An option button of a group that Tab enters at its selected button, as on
// Windows; Qt would stop at whichever comes first in the tab order.
class Optionsknopf : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
};

}  // namespace valdrome
