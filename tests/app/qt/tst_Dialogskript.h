#pragma once

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "app/Dialoge.h"

namespace valdrome::test {

// Names in a test table are relative to the test's folder; empty stays empty,
// as a cancelled dialog's answer.
inline QString imOrdner(const QTemporaryDir& ordner, const QString& name) {
    return name.isEmpty() ? name : ordner.filePath(name);
}

inline QStringList imOrdner(const QTemporaryDir& ordner, const QStringList& namen) {
    QStringList liste;
    for (const QString& name : namen) liste.append(imOrdner(ordner, name));
    return liste;
}

// Answers the program's questions from a script and records each question.
// When the script runs out, file dialogs are cancelled, so no loop can hang.
class Dialogskript : public Dialoge {
public:
    struct Frage {
        char art;  // 'O' open dialog, 'S' save dialog, 'M' message
        Filterliste filter;
        QString dateiname;
        Meldungstext meldung;
        bool gesperrt;  // the busy cursor was showing when asked
    };

    explicit Dialogskript(QStringList dateien, std::vector<QMessageBox::StandardButton> knoepfe = {})
        : dateien_(dateien.begin(), dateien.end()), knoepfe_(knoepfe.begin(), knoepfe.end()) {}

    QString OeffnenDialog(const Filterliste& filter) override {
        gefragt.push_back({'O', filter, {}, {}, gesperrt()});
        return naechsteDatei();
    }

    QString SpeichernDialog(const Filterliste& filter, const QString& dateiname) override {
        gefragt.push_back({'S', filter, dateiname, {}, gesperrt()});
        return naechsteDatei();
    }

    QMessageBox::StandardButton Meldung(const Meldungstext& meldung) override {
        gefragt.push_back({'M', {}, {}, meldung, gesperrt()});
        if (knoepfe_.empty()) return QMessageBox::NoButton;
        const QMessageBox::StandardButton knopf = knoepfe_.front();
        knoepfe_.pop_front();
        return knopf;
    }

    // The kinds of questions in order, e.g. "OMOS".
    QString folge() const {
        QString text;
        for (const Frage& frage : gefragt) text.append(QLatin1Char(frage.art));
        return text;
    }

    std::vector<Frage> gefragt;

private:
    static bool gesperrt() { return QApplication::overrideCursor() != nullptr; }

    QString naechsteDatei() {
        if (dateien_.empty()) return {};
        const QString datei = dateien_.front();
        dateien_.pop_front();
        return datei;
    }

    std::deque<QString> dateien_;
    std::deque<QMessageBox::StandardButton> knoepfe_;
};

}  // namespace valdrome::test
