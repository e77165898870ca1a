#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ablauf/Dialoge.h"

namespace valdrome::test {

// Answers the program's questions from a script and records each question.
// When the script runs out, file dialogs are cancelled, so no loop can hang.
class Dialogskript : public Dialoge {
public:
    struct Frage {
        char art;  // 'O' open dialog, 'S' save dialog, 'M' message
        Filterliste filter;
        std::filesystem::path vorschlag;  // of the save dialog
        Meldungstext meldung;
        bool gesperrt;  // the window was locked when asked
    };

    explicit Dialogskript(std::vector<std::filesystem::path> dateien,
                          std::vector<Antwort> antworten = {})
        : dateien_(dateien.begin(), dateien.end()), antworten_(antworten.begin(), antworten.end()) {}

    std::filesystem::path OeffnenDialog(const Filterliste& filter) override {
        gefragt.push_back({'O', filter, {}, {}, gesperrt()});
        return naechsteDatei();
    }

    std::filesystem::path SpeichernDialog(const Filterliste& filter,
                                          const std::filesystem::path& vorschlag) override {
        gefragt.push_back({'S', filter, vorschlag, {}, gesperrt()});
        return naechsteDatei();
    }

    Antwort Meldung(const Meldungstext& meldung) override {
        gefragt.push_back({'M', {}, {}, meldung, gesperrt()});
        if (antworten_.empty()) return Antwort::Keine;
        const Antwort antwort = antworten_.front();
        antworten_.pop_front();
        return antwort;
    }

    // The kinds of questions in order, e.g. "OMOS".
    std::string folge() const {
        std::string text;
        for (const Frage& frage : gefragt) text += frage.art;
        return text;
    }

    std::vector<Frage> gefragt;
    // Tells whether the window is locked at the moment of a question.
    std::function<bool()> gesperrt = [] { return false; };

private:
    std::filesystem::path naechsteDatei() {
        if (dateien_.empty()) return {};
        std::filesystem::path datei = dateien_.front();
        dateien_.pop_front();
        return datei;
    }

    std::deque<std::filesystem::path> dateien_;
    std::deque<Antwort> antworten_;
};

}  // namespace valdrome::test
