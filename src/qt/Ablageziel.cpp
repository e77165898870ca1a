#include "qt/Ablageziel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ablauf/Laufsteuerung.h"
#include "qt/Qtpfad.h"

namespace valdrome {

namespace {

// An event filter on the window and its child: it answers the drag and drop
// events before the window sees them, and ends with the window.
class Ablageziel : public QObject {
public:
    Ablageziel(QWidget& fenster, const Laufsteuerung& laeufe, Ablageempfaenger ablegen)
        : QObject(&fenster), laeufe_(laeufe), ablegen_(std::move(ablegen)) {
        fenster.setAcceptDrops(true);
        fenster.installEventFilter(this);
    }

protected:
    // The drag and drop events are answered here alone; others pass on.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
                if (nimmt(ziehen->mimeData())) ziehen->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: lassFallen(*static_cast<QDropEvent*>(ereignis)); return true;
            default: return QObject::eventFilter(objekt, ereignis);
        }
    }

private:
    bool nimmt(const QMimeData* daten) const {
        if (!laeufe_.nimmtAblage() || daten == nullptr || !daten->hasUrls()) return false;
        const QList<QUrl> adressen = daten->urls();
        return !adressen.isEmpty() && std::all_of(adressen.begin(), adressen.end(),
                                                  [](const QUrl& a) { return a.isLocalFile(); });
    }

    void lassFallen(QDropEvent& ereignis) {
        if (!nimmt(ereignis.mimeData())) return;
        std::vector<std::filesystem::path> pfade;
        for (const QUrl& adresse : ereignis.mimeData()->urls()) {
            pfade.push_back(alsPfad(adresse.toLocalFile()));
        }
        ereignis.acceptProposedAction();
        QMetaObject::invokeMethod(this, [this, pfade] { ablegen_(pfade); }, Qt::QueuedConnection);
    }

    const Laufsteuerung& laeufe_;
    Ablageempfaenger ablegen_;
};

}  // namespace

void nimmAblagenAn(QWidget& fenster, const Laufsteuerung& laeufe, Ablageempfaenger ablegen) {
    new Ablageziel(fenster, laeufe, std::move(ablegen));  // the window's child, freed with it
}

}  // namespace valdrome
