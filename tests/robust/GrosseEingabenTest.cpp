// Inputs of 100 MB: a list of long lines, a list of short lines, one line
// without an end, and mapping files of both kinds. The run reads only what each
// line's columns need, so its memory stays small: the peak resident memory of
// the converting process, measured in a child, must stay under 64 MB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "robust/Kindprozess.h"
#include "robust/Pruefen.h"
#include "support/Dateien.h"
#include "support/Layerliste.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::layerzeile;

#ifdef __OPTIMIZE__
constexpr bool optimiert = true;
#else
constexpr bool optimiert = false;
#endif

constexpr std::uint64_t MB = 1024 * 1024;
// 100 MB in an optimised build, as CI's release build is. Unoptimised and
// sanitizer builds take a tenth: the code paths are the same, each byte costs
// them ten to forty times as much, and under the sanitizers the memory is the
// sanitizer's and is not measured.
constexpr std::uint64_t gross = (optimiert && !test::unterSanitizern ? 100 : 10) * MB;
constexpr long hoechstensKB = 64 * 1024;

// A big file written piece by piece; the test never holds it whole.
class Grossdatei {
public:
    explicit Grossdatei(const fs::path& pfad) : datei_(pfad, std::ios::binary) {}
    Grossdatei& operator<<(std::string_view text) {
        datei_.write(text.data(), static_cast<std::streamsize>(text.size()));
        geschrieben_ += text.size();
        return *this;
    }
    // Bytes without a line end until the file holds `bis` bytes.
    void fuelleBis(std::uint64_t bis, char zeichen) {
        const std::string stueck(std::min<std::uint64_t>(bis - std::min(bis, geschrieben_), MB), zeichen);
        while (geschrieben_ < bis) *this << std::string_view(stueck).substr(0, bis - geschrieben_);
    }
    std::uint64_t geschrieben() const { return geschrieben_; }

private:
    std::ofstream datei_;
    std::uint64_t geschrieben_ = 0;
};

std::string nummeriert(const char* vorn, std::uint64_t nummer) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%05llu", vorn, static_cast<unsigned long long>(nummer));
    return text;
}

struct Grossfall {
    const char* name;
    friend void PrintTo(const Grossfall& fall, std::ostream* aus) { *aus << fall.name; }
    // Writes the list and, where the case has one, the mapping file.
    std::function<void(const fs::path& liste, const fs::path& konfig)> erzeugen;
    std::vector<std::string> einstellungen;
    std::function<void(const test::Dxfbefund&)> pruefen;
};

class GrosseEingabe : public ::testing::TestWithParam<Grossfall> {};

TEST_P(GrosseEingabe, GibtWohlgeformteDateiMitWenigSpeicher) {
    const Grossfall& fall = GetParam();
    test::TempOrdner ordner;
    const fs::path liste = ordner / "liste.txt", konfig = ordner / "valdrome.cfg",
                   dxf = ordner / "Layer.dxf";
    fall.erzeugen(liste, konfig);
    std::vector<std::string> argumente = fall.einstellungen;
    argumente.push_back(fs::exists(konfig) ? "--konfig=" + konfig.string() : "--ohne-konfig");
    argumente.push_back(liste.string());
    argumente.push_back(dxf.string());
    const std::uintmax_t eingabe = std::max(fs::file_size(liste),
                                            fs::exists(konfig) ? fs::file_size(konfig) : 0);
    ASSERT_GE(eingabe, gross);

    const test::Kindlauf lauf = test::umwandelnImKind(argumente);
    ASSERT_TRUE(lauf.nichtGestartet.empty()) << lauf.nichtGestartet;
    ASSERT_TRUE(lauf.beendet) << "ended by signal " << -lauf.status;
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerausgabe;
    const test::Dxfbefund befund = test::pruefeDxf(dxf);
    ASSERT_EQ(befund.fehler, "");
    fall.pruefen(befund);

    std::cout << "peak resident memory: " << lauf.spitzeKB << " KB for " << eingabe
              << " bytes of input\n";
    RecordProperty("peak_kb", static_cast<int>(lauf.spitzeKB));
    if (!test::unterSanitizern) {
        EXPECT_LT(lauf.spitzeKB, hoechstensKB);
    }
}

constexpr std::uint64_t langeZeilen = 8000;

const std::string konfigurationseintraege =
    "Stift 1   42\r\nStrich 1    ACAD_ISO05W100\r\nFarbe 1    3\r\n";

INSTANTIATE_TEST_SUITE_P(
    Robust, GrosseEingabe,
    ::testing::Values(
        // 8000 layers of 13 KB each, with labels: two passes over the whole list.
        Grossfall{"ListeMitLangenZeilen",
                  [](const fs::path& liste, const fs::path&) {
                      Grossdatei datei(liste);
                      for (std::uint64_t i = 0; i < langeZeilen; ++i) {
                          datei << layerzeile("u", nummeriert("L", i), nummeriert("K", i));
                          datei.fuelleBis((i + 1) * (gross / langeZeilen + 1) - 2, 'x');
                          datei << "\r\n";
                      }
                  },
                  {"--beschriftung"},
                  [](const test::Dxfbefund& befund) {
                      std::vector<std::string> erwartet;
                      for (std::uint64_t i = 0; i < langeZeilen; ++i) erwartet.push_back(nummeriert("L", i));
                      EXPECT_EQ(befund.layernamen, erwartet);
                  }},
        // About 1.7 million lines of 62 bytes: level-2 groups, every 80th a layer.
        Grossfall{"ListeMitKurzenZeilen",
                  [](const fs::path& liste, const fs::path&) {
                      Grossdatei datei(liste);
                      const std::string gruppe = test::gruppenzeile("b", "Gruppe") + std::string(52, ' ') + "\r\n";
                      for (std::uint64_t i = 0; datei.geschrieben() < gross; ++i) {
                          if (i % 80 == 79) {
                              datei << layerzeile("u", nummeriert("L", i / 80), "") << "     \r\n";
                          } else {
                              datei << gruppe;
                          }
                      }
                  },
                  {"--ebene2", "--stift", "--strich", "--farbe"},
                  [](const test::Dxfbefund& befund) {
                      ASSERT_GT(befund.layernamen.size(), 20000u * gross / (100 * MB));
                      for (std::size_t i = 0; i < befund.layernamen.size(); ++i) {
                          ASSERT_EQ(befund.layernamen[i], "Gruppe-" + nummeriert("L", i));
                      }
                  }},
        // One line of 100 MB with no line end: one layer, named by columns 3 to 29.
        Grossfall{"EineZeileOhneZeilenende",
                  [](const fs::path& liste, const fs::path&) {
                      Grossdatei datei(liste);
                      datei << "u Einzeilig";
                      datei.fuelleBis(gross, 'z');
                  },
                  {"--beschriftung"},
                  [](const test::Dxfbefund& befund) {
                      EXPECT_EQ(befund.layernamen,
                                std::vector<std::string>{"Einzeilig" + std::string(18, 'z')});
                  }},
        // 100 MB of lines the mapping file ignores, then one entry of each kind:
        // each lookup reads the whole file and finds them.
        Grossfall{"KonfigurationMitVielenZeilen",
                  [](const fs::path& liste, const fs::path& konfig) {
                      test::schreibeDatei(liste, layerzeile("u", "A", "A", " 1", " 1", "  1") + "\r\n");
                      Grossdatei datei(konfig);
                      const std::string kommentar = "Kommentar " + std::string(88, '-') + "\r\n";
                      while (datei.geschrieben() < gross) datei << kommentar;
                      datei << konfigurationseintraege;
                  },
                  {"--stift", "--strich", "--farbe"},
                  [](const test::Dxfbefund& befund) {
                      EXPECT_EQ(befund.linienstaerken, std::vector<std::string>{"42"});
                      EXPECT_EQ(befund.linientypen, std::vector<std::string>{"ACAD_ISO05W100"});
                      EXPECT_EQ(befund.farben, std::vector<std::string>{"3"});
                  }},
        // One pen line of 100 MB with no line end: its value stands in the last columns.
        Grossfall{"KonfigurationAusEinerZeile",
                  [](const fs::path& liste, const fs::path& konfig) {
                      test::schreibeDatei(liste, layerzeile("u", "A", "A", " 1", " 1", "  1") + "\r\n");
                      Grossdatei datei(konfig);
                      datei << "Stift 1";
                      datei.fuelleBis(gross, 'k');
                      datei << " 42";
                  },
                  {"--stift"},
                  [](const test::Dxfbefund& befund) {
                      EXPECT_EQ(befund.linienstaerken, std::vector<std::string>{"42"});
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrome
