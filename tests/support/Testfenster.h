#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ablauf/Ausgangsfenster.h"
#include "ablauf/Umwandlungslauf.h"

namespace valdrome::test {

// The window as the run sees it: settings, a lock whose use is recorded, and
// the end of the program it was asked for.
class Testfenster : public Ausgangsfenster {
public:
    Umwandlungsoptionen einstellungen;
    bool gesperrt = false;
    int sperrungen = 0;
    mutable int optionenGelesen = 0;
    std::optional<int> endstatus;
    // None here: the built-in tables, unless a test gives one.
    std::filesystem::path zuordnung = "fehlt/valdrome.cfg";

    Umwandlungsoptionen optionen() const override {
        ++optionenGelesen;
        return einstellungen;
    }
    std::filesystem::path konfigdatei() const override { return zuordnung; }
    void sperren() override {
        EXPECT_FALSE(gesperrt);
        gesperrt = true;
        ++sperrungen;
    }
    void entsperren() override {
        EXPECT_TRUE(gesperrt);
        gesperrt = false;
    }
    void beenden(int status) override {
        EXPECT_FALSE(gesperrt);
        EXPECT_EQ(endstatus, std::nullopt);
        endstatus = status;
    }
};

}  // namespace valdrome::test
