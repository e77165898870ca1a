/*
 * Option buttons that Tab enters at the selected button of their group, which is taken to be the
 * auto-exclusive option buttons directly under the same parent.
 */
#include "qt/Optionsknopf.h"

#include <QFocusEvent>

namespace valdrome {

namespace {

bool durchTab(const QFocusEvent& ereignis) {
    return ereignis.reason() == Qt::TabFocusReason || ereignis.reason() == Qt::BacktabFocusReason;
}

QRadioButton* gewaehlterNachbar(const QRadioButton& knopf) {
    // Needs a parent widget; only direct children count, as buttons under another parent form
    // another group.
    const auto nachbarn =
        knopf.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* nachbar : nachbarn) {
        if (nachbar->isChecked() && nachbar->autoExclusive()) return nachbar;
    }
    return nullptr;
}

}  // namespace

void Optionsknopf::focusInEvent(QFocusEvent* ereignis) {
    if (!isChecked() && autoExclusive() && durchTab(*ereignis)) {
        if (QRadioButton* gewaehlt = gewaehlterNachbar(*this)) {
            // Passing the same reason keeps Shift+Tab working as Tab does; returning skips the
            // base handling for this button.
            gewaehlt->setFocus(ereignis->reason());
            return;
        }
    }
    QRadioButton::focusInEvent(ereignis);
}

}  // namespace valdrome
