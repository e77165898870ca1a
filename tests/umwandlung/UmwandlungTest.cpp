/*
 * Runs the whole conversion from a layer list to a DXF file and checks the result: which lines
 * become layers and under which names, the handles and labels, the descriptions, and the
 * attributes taken from the mapping file or the built-in tables. Each test works in its own
 * temporary folder. The fixture writes the list there, calls umwandeln and splits the DXF into its
 * generated parts with the support helpers. On Linux, inotify counts how often the list and the
 * mapping file are opened. The failure tests check the handle and label limits, and that a failed
 * run leaves the target as it was, with no extra files in the folder.
 */
#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "umwandlung/Umwandlung.h"
#include "plattform/Pfadtext.h"
#include "plattform/Systemfehler.h"
#include "grundtypen/Fehler.h"
#include "grundtypen/Senke.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"
#include "support/Fehlschlag.h"
#include "support/Layerliste.h"
#include "support/Rohrpuffer.h"
#include "support/Wohlgeformt.h"

namespace valdrome {
namespace {

namespace fs = std::filesystem;
using test::alsListe;
using test::crlf;
using test::gruppenzeile;
using test::layerzeile;
using test::leseDatei;
using test::schreibeDatei;
using test::werte;

using Zeilen = std::vector<std::string>;

// Each test gets a fresh folder and default options; all three paths lie in that folder.
class UmwandlungsTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    fs::path liste = ordner / "liste.txt";
    fs::path dxf = ordner / "Layer.dxf";
    fs::path konfig = ordner / "valdrome.cfg";  // absent unless a test writes it
    Umwandlungsoptionen optionen;

    // Any exception from umwandeln goes straight to the test, so only runs that are meant to
    // succeed call this.
    void umwandelnMit(const std::string& listeninhalt) {
        schreibeDatei(liste, listeninhalt);
        umwandeln(optionen, liste, dxf, konfig);
    }

    // Every test that uses this also checks the fixed frame; EXPECT rather than ASSERT still hands
    // back the parts for the test's own checks.
    test::GenerierteTeile teileVon(const std::string& listeninhalt) {
        umwandelnMit(listeninhalt);
        test::GenerierteTeile teile = test::generierteTeile(leseDatei(dxf));
        EXPECT_TRUE(teile.rahmenIntakt) << "fixed blocks missing or changed";
        return teile;
    }

    // The values of group code 2 in the layer part are the layer names, in file order.
    Zeilen layernamen(const Zeilen& zeilen) { return werte(teileVon(alsListe(zeilen)).layer, "2"); }

    // Used after failures to show that no temporary or half-written file was left behind.
    Zeilen dateienImOrdner() const { return test::namenImOrdner(ordner.pfad()); }
};

TEST_F(UmwandlungsTest, OhneLayerStehenNurDieFestenBloecke) {
    // With no layers, the file is exactly the three fixed blocks joined together, with nothing
    // between them.
    const std::string rahmen = test::festerBlock(dxf::DXFAnfang) +
                               test::festerBlock(dxf::DXFMitte) +
                               test::festerBlock(dxf::DXFSchluss);
    optionen.Beschriftung = true;
    // The second content starts with the end marker, so its layer line is never read, even with
    // labels turned on.
    for (const std::string& inhalt : {std::string(), crlf({"eF", layerzeile("u", "A", "A")})}) {
        umwandelnMit(inhalt);
        EXPECT_EQ(leseDatei(dxf), rahmen);
    }
}

// ---- Which lines become layers, and under which names -------------------------

struct Leseregelfall {
    const char* name;
    Zeilen zeilen;
    // Optional: nullptr leaves the fixture's default options in place.
    std::function<void(Umwandlungsoptionen&)> einstellen;
    Zeilen erwartet;
};

// Deriving from the fixture gives each parameter its own folder and fresh options.
class Leseregeln : public UmwandlungsTest, public ::testing::WithParamInterface<Leseregelfall> {};

TEST_P(Leseregeln, GebenDieErwartetenLayernamen) {
    const Leseregelfall& fall = GetParam();
    if (fall.einstellen) fall.einstellen(optionen);
    EXPECT_EQ(layernamen(fall.zeilen), fall.erwartet);
}

// The first layer comes before any group, so its group prefixes are empty ("-Vorab"). A new "g"
// group does not reset the "b" group: "Putz" still gets "Waende" in Namensmodus2.
const Zeilen gruppenliste = {
    layerzeile("u", "Vorab", "VOR"), gruppenzeile("g", "Rohbau"), gruppenzeile("b", "Waende"),
    layerzeile("u", "Innen", "IN"),  gruppenzeile("g", "Ausbau"), layerzeile("u", "Putz", "PU"),
};

// The end marker, an empty line, an unknown kind and an uppercase "G" each end the list. Duplicate
// names are kept. A last line without a line end still counts. Group and layer names are cleaned
// the same way.
INSTANTIATE_TEST_SUITE_P(
    Umwandlung, Leseregeln,
    ::testing::Values(
        Leseregelfall{"Endmarke", {layerzeile("u", "A", ""), "eF", layerzeile("u", "B", "")},
                      nullptr, {"A"}},
        Leseregelfall{"LeerzeileBeendet", {layerzeile("u", "A", ""), "", layerzeile("u", "B", "")},
                      nullptr, {"A"}},
        Leseregelfall{"UnbekannteSatzartBeendet",
                      {layerzeile("u", "A", ""), "x irgendwas", layerzeile("u", "B", "")},
                      nullptr, {"A"}},
        Leseregelfall{"GrossschreibungZaehlt",
                      {layerzeile("u", "A", ""), gruppenzeile("G", "Gruppe"),
                       layerzeile("u", "B", "")},
                      nullptr, {"A"}},
        Leseregelfall{"EFistKeineEndmarke",
                      {layerzeile("u", "A", ""), gruppenzeile("E", "F-Gruppe"), "ef",
                       layerzeile("u", "B", "")},
                      [](Umwandlungsoptionen& o) {
                          // With "E" as the level 1 identifier, the "E F-Gruppe" line is a group
                          // rather than an end.
                          o.KennungE1 = "E";
                          // "ef" differs from the marker "eF" only in case, so with "e" as the
                          // level 2 identifier it is read as a group line, and B still follows.
                          o.KennungE2 = "e";
                      },
                      {"A", "B"}},
        Leseregelfall{"EndmarkeVorKennung",
                      {layerzeile("u", "A", ""), gruppenzeile("e", "Gruppe"), "eF",
                       layerzeile("u", "B", "")},
                      [](Umwandlungsoptionen& o) { o.KennungE1 = "e"; }, {"A"}},
        Leseregelfall{"LayernameMitEF",
                      {layerzeile("u", "eFoo", ""), layerzeile("u", "B", "")}, nullptr,
                      {"eFoo", "B"}},
        Leseregelfall{"FruehereKennungGewinnt",
                      {layerzeile("u", "A", ""), gruppenzeile("b", "Zwei")},
                      [](Umwandlungsoptionen& o) {
                          // "u" now stands for both level 1 groups and layers; the level 1 reading
                          // wins, so "u A" becomes a group and the list yields no layer.
                          o.KennungE1 = "u";
                          o.KennungE3 = "u";
                          // Ebene1 is on here, but with no layer record at all there is still no
                          // name to prefix.
                          o.Ebene1 = true;
                      },
                      {}},
        Leseregelfall{"LeereKennungMachtLeerzeileZumLayer",
                      {gruppenzeile("g", "G1"), "", "", gruppenzeile("x", "Ende")},
                      [](Umwandlungsoptionen& o) {
                          // An empty layer identifier makes each empty line a layer record with
                          // empty names; "x Ende" then ends the list.
                          o.KennungE3 = "";
                          // Each empty-named layer gets only the "G1-" prefix: two lines, two
                          // layers.
                          o.Ebene1 = true;
                      },
                      {"G1-", "G1-"}},
        Leseregelfall{"DoppelteNamenBleiben",
                      {layerzeile("u", "A", ""), layerzeile("u", "A", "")}, nullptr, {"A", "A"}},
        Leseregelfall{"LetzteZeileOhneZeilenende", {"u A\r\nu B"}, nullptr, {"A", "B"}},
        Leseregelfall{"Namensmodus0", gruppenliste, nullptr, {"Vorab", "Innen", "Putz"}},
        Leseregelfall{"Kurznamen", gruppenliste,
                      [](Umwandlungsoptionen& o) { o.Layernamen = Namensart::Kurzname; },
                      {"VOR", "IN", "PU"}},
        Leseregelfall{"KurzUndLangname", gruppenliste,
                      [](Umwandlungsoptionen& o) {
                          // The short name is padded with "_" to 10 characters, then one "_"
                          // follows: "VOR" gets 7 + 1 = 8, "IN" gets 8 + 1 = 9.
                          o.Layernamen = Namensart::KurzUndLangname;
                          // The Ebene1 prefix is empty for "Vorab", so that name starts with "-".
                          o.Ebene1 = true;
                      },
                      {"-VOR________Vorab", "Rohbau-IN_________Innen", "Ausbau-PU_________Putz"}},
        Leseregelfall{"Namensmodus1", gruppenliste,
                      [](Umwandlungsoptionen& o) { o.Ebene1 = true; },
                      {"-Vorab", "Rohbau-Innen", "Ausbau-Putz"}},
        Leseregelfall{"Namensmodus2", gruppenliste,
                      [](Umwandlungsoptionen& o) { o.Ebene2 = true; },
                      {"-Vorab", "Waende-Innen", "Waende-Putz"}},
        Leseregelfall{"Namensmodus3", gruppenliste,
                      [](Umwandlungsoptionen& o) { o.Ebene1 = o.Ebene2 = true; },
                      {"--Vorab", "Rohbau-Waende-Innen", "Ausbau-Waende-Putz"}},
        Leseregelfall{"GruppennamenWerdenBereinigt",
                      {gruppenzeile("g", "  T\x81r (Holz)  "), layerzeile("u", "Fl\x8E" "che", "")},
                      [](Umwandlungsoptionen& o) { o.Ebene1 = true; },
                      {"T\xFCr -Holz--Fl\xC4" "che"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Handles and labels -------------------------------------------------------

TEST_F(UmwandlungsTest, HandlesLaufenVonDenLayernZuDenBeschriftungen) {
    // Labels are needed so that the layer and label handles can be compared in one run.
    optionen.Beschriftung = true;
    const auto teile = teileVon(alsListe(
        {layerzeile("u", "Eins", ""), layerzeile("u", "Zwei", ""), layerzeile("u", "Drei", "")}));
    // Layer handles run from 1001 in file order; the labels continue from the next handle after
    // the last layer.
    EXPECT_EQ(werte(teile.layer, "5"), (Zeilen{"1001", "1002", "1003"}));
    EXPECT_EQ(werte(teile.beschriftungen, "5"), (Zeilen{"1004", "1005", "1006"}));
    // Group 20 of the labels steps down by 4 per label: 0, -4, -8.
    EXPECT_EQ(werte(teile.beschriftungen, "20"), (Zeilen{"0", "-4", "-8"}));
    // Each label lies on its own layer (group 8) and shows that layer's name as its text (group
    // 1).
    EXPECT_EQ(werte(teile.beschriftungen, "8"), (Zeilen{"Eins", "Zwei", "Drei"}));
    EXPECT_EQ(werte(teile.beschriftungen, "1"), (Zeilen{"Eins", "Zwei", "Drei"}));
}

TEST_F(UmwandlungsTest, OhneBeschriftungBleibtDerEntitaetenteilLeer) {
    const auto teile = teileVon(alsListe({layerzeile("u", "Eins", "")}));
    EXPECT_EQ(werte(teile.layer, "5"), Zeilen{"1001"});
    // Without labels the entity part is empty, not merely free of text entities.
    EXPECT_EQ(teile.beschriftungen, "");
}

// The second run in the same fixture starts again at handle 1001; the group line after "A" does
// not reach its name, so "A" keeps an empty prefix.
TEST_F(UmwandlungsTest, JederLaufBeginntMitFrischemZaehler) {
    optionen.Ebene1 = true;
    const std::string inhalt = alsListe({layerzeile("u", "A", ""), gruppenzeile("g", "G")});
    teileVon(inhalt);
    const auto zweiter = teileVon(inhalt);
    EXPECT_EQ(werte(zweiter.layer, "5"), Zeilen{"1001"});
    EXPECT_EQ(werte(zweiter.layer, "2"), Zeilen{"-A"});
}

// ---- Descriptions -------------------------------------------------------------

// The description is the other name of the layer record, cleaned as its name
// is, without the group prefixes; an empty other name gives none. Without the
// setting, or when the layer name holds both names, no layer has one and block
// B stays as it is.
TEST_F(UmwandlungsTest, BeschreibungIstDerAndereNameDesLayers) {
    // One group, then three layers: one with both names, one with only a long name, one with only
    // a short name.
    const std::string inhalt = alsListe({
        gruppenzeile("g", "Rohbau"),
        layerzeile("u", "Wand (tragend)", "W/TR"),
        layerzeile("u", "Decke", ""),
        layerzeile("u", "", "NUR"),
    });
    using enum Namensart;
    struct Fall {
        bool beschreibung;
        Namensart art;
        Zeilen beschreibungen;
        std::string ersterName;
    };
    // With long names the description is the cleaned short name ("W/TR" becomes "W TR"); a missing
    // other name gives an empty description.
    const Fall faelle[] = {
        {true, Langname, {"W TR", "", "NUR"}, "Rohbau-Wand -tragend-"},
        {true, Kurzname, {"Wand -tragend-", "Decke", ""}, "Rohbau-W TR"},
        {true, KurzUndLangname, {"", "", ""}, "Rohbau-W TR_______Wand -tragend-"},
        {false, Langname, {"", "", ""}, "Rohbau-Wand -tragend-"},
        {false, Kurzname, {"", "", ""}, "Rohbau-W TR"},
    };
    // The "Rohbau-" prefix shows in the names but never in the descriptions.
    optionen.Ebene1 = true;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.beschreibung ? "with" : "without") + " descriptions, " +
                     fall.ersterName);
        optionen.Beschreibung = fall.beschreibung;
        optionen.Layernamen = fall.art;
        umwandelnMit(inhalt);
        const test::Dxfbefund befund = test::wohlgeformt(leseDatei(dxf));
        // An empty fehler means the DXF was judged well formed; only then are the other findings
        // checked.
        ASSERT_EQ(befund.fehler, "");
        // Descriptions are written only when the setting is on and the layer name does not already
        // hold both names.
        EXPECT_EQ(befund.mitBeschreibungen, fall.beschreibung && fall.art != KurzUndLangname);
        EXPECT_EQ(befund.beschreibungen, fall.beschreibungen);
        EXPECT_EQ(befund.layernamen.front(), fall.ersterName);
    }
}

// ---- Attributes -----------------------------------------------------------------

struct Attributwerte {
    std::string farbe, linientyp, linienstaerke;
    bool operator==(const Attributwerte&) const = default;
};

std::ostream& operator<<(std::ostream& aus, const Attributwerte& w) {
    return aus << '{' << w.farbe << ", " << w.linientyp << ", " << w.linienstaerke << '}';
}

// Pairs the i-th colour (62), line type (6) and line weight (370) into one record per layer,
// stopping at the shortest of the three lists.
std::vector<Attributwerte> attributeIn(const std::string& layerteil) {
    const Zeilen farben = werte(layerteil, "62"), typen = werte(layerteil, "6"),
                 staerken = werte(layerteil, "370");
    std::vector<Attributwerte> ergebnis;
    for (std::size_t i = 0; i < farben.size() && i < typen.size() && i < staerken.size(); ++i) {
        ergebnis.push_back({farben[i], typen[i], staerken[i]});
    }
    return ergebnis;
}

// Columns after the names are pen, line style and colour; leading blanks, "02" and "-0" test how
// the numbers are read.
const std::string attributliste = alsListe({
    layerzeile("u", "A", "", " 8", "15", "-15"),
    layerzeile("u", "B", "", " 3", " 2", " 10"),
    layerzeile("u", "C", "", "12", "02", " -0"),
});

// Pens 1 to 3, line styles 1 and 2, colours 1 to 10 and -1; everything else unfilled.
const std::string konfiguration = crlf({
    "Zuordnung der Stifte",
    "Stift 1  13",
    "Stift 2  18",
    "Stift 3  30",
    "Strich 1    Continuous",
    "Strich 2    ACAD_ISO03W100",
    "Farbe 1    1", "Farbe 2    2", "Farbe 3    3", "Farbe 4    4", "Farbe 5    5",
    "Farbe 6    6", "Farbe 7    7", "Farbe 8    8", "Farbe 9    9", "Farbe 10  10",
    "Farbe 11  11", "Farbe 12  12", "Farbe 13  13", "Farbe 14  14", "Farbe 15  15",
    "Farbe -1 250",
});

// With no attribute carried over, every layer gets the same default colour, line type and weight.
TEST_F(UmwandlungsTest, NichtUebernommeneAttributeHabenDieVorgabe) {
    EXPECT_EQ(attributeIn(teileVon(attributliste).layer),
              (std::vector<Attributwerte>(3, {"7", "Continuous", "-3"})));
}

// No file exists at konfig here, so the built-in tables supply every carried-over value.
TEST_F(UmwandlungsTest, OhneKonfigurationGeltenDieEingebautenTabellen) {
    optionen.FarbeUebernehmen = optionen.StrichUebernehmen = optionen.StiftUebernehmen = true;
    EXPECT_EQ(attributeIn(teileVon(attributliste).layer),
              (std::vector<Attributwerte>{{"176", "ACAD_ISO15W100", "140"},
                                          {"51", "ACAD_ISO02W100", "25"},
                                          {"7", "Continuous", "25"}}));
}

// The file replaces the built-in tables entirely: an entry it lacks gets the default, not the
// built-in value.
TEST_F(UmwandlungsTest, DieKonfigurationErsetztDieTabellenUndLuekenBekommenDieVorgabe) {
    optionen.FarbeUebernehmen = optionen.StrichUebernehmen = optionen.StiftUebernehmen = true;
    schreibeDatei(konfig, konfiguration);
    // A: pen 8 and line style 15 are unfilled, colour -15 is entry 30, unfilled.
    // B: pen 3, line style 2 and colour 10 are configured.
    // C: pen 12 is unfilled; "02" and "-0" select entry 1.
    EXPECT_EQ(attributeIn(teileVon(attributliste).layer),
              (std::vector<Attributwerte>{{"7", "Continuous", "-3"},
                                          {"10", "ACAD_ISO03W100", "30"},
                                          {"1", "Continuous", "-3"}}));
}

// Only the pen is carried over: B's pen 3 maps to 30, while its colour and line type stay at the
// defaults.
TEST_F(UmwandlungsTest, NurAngekreuzteAttributeKommenAusDerKonfiguration) {
    optionen.StiftUebernehmen = true;
    schreibeDatei(konfig, konfiguration);
    EXPECT_EQ(attributeIn(teileVon(attributliste).layer)[1],
              (Attributwerte{"7", "Continuous", "30"}));
}

// Nothing is kept from one run to the next: each sees the file as it is then.
TEST_F(UmwandlungsTest, AenderungenDerKonfigurationGeltenAbDemNaechstenLauf) {
    optionen.StiftUebernehmen = true;
    // B's pen is 3; its weight shows which table was in force during that run.
    const auto stiftVonB = [&] { return werte(teileVon(attributliste).layer, "370")[1]; };
    // No file yet, so the built-in table gives 25; then the file gives 30, the rewritten file 35,
    // and after removal the built-in 25 again.
    EXPECT_EQ(stiftVonB(), "25");
    schreibeDatei(konfig, konfiguration);
    EXPECT_EQ(stiftVonB(), "30");
    schreibeDatei(konfig, crlf({"Stift 1  13", "Stift 2  18", "Stift 3  35"}));
    EXPECT_EQ(stiftVonB(), "35");
    fs::remove(konfig);
    EXPECT_EQ(stiftVonB(), "25");
}

#ifdef __linux__
// Counts the times a file is opened, as the system reports them: at once, in
// the opening call itself. Closings are watched too, since the system merges
// an event into an unread one just like it.
class Oeffnungszaehler {
public:
    // Non-blocking, so neue() returns once no event is pending. If inotify_init1 fails, fd_ stays
    // negative and beobachtet() reports false.
    explicit Oeffnungszaehler(const fs::path& datei)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) return;
        beobachtet_ = ::inotify_add_watch(fd_, datei.c_str(), IN_OPEN | IN_CLOSE) >= 0;
    }
    ~Oeffnungszaehler() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Not copyable, since the object owns the inotify descriptor and closes it.
    Oeffnungszaehler(const Oeffnungszaehler&) = delete;
    Oeffnungszaehler& operator=(const Oeffnungszaehler&) = delete;

    bool beobachtet() const { return beobachtet_; }

    // The openings since the last call.
    int neue() {
        // The alignment allows the bytes to be read through inotify_event pointers.
        alignas(inotify_event) char puffer[4096];
        int anzahl = 0;
        for (;;) {
            // Keeps reading until the non-blocking read returns nothing or fails, so events that
            // span several reads are all counted.
            const ssize_t gelesen = ::read(fd_, puffer, sizeof puffer);
            if (gelesen <= 0) return anzahl;
            for (ssize_t pos = 0; pos < gelesen;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(puffer + pos);
                if (ereignis->mask & IN_OPEN) ++anzahl;
                // Each record is the fixed header plus len bytes of name, so the next one starts
                // there.
                pos += static_cast<ssize_t>(sizeof(inotify_event) + ereignis->len);
            }
        }
    }

private:
    int fd_;
    bool beobachtet_ = false;
};

// A run reads the mapping file once, before it writes, however many values it
// takes from it: a change made to the file while it runs cannot reach it. A run
// that carries over no attribute does not open the file at all.
TEST_F(UmwandlungsTest, EinLaufOeffnetDieKonfigurationHoechstensEinmal) {
    schreibeDatei(konfig, konfiguration);
    // The watch starts after the file is written, so the test's own writing is not counted.
    Oeffnungszaehler zaehler(konfig);
    ASSERT_TRUE(zaehler.beobachtet()) << "inotify: " << std::strerror(errno);
    optionen.Beschriftung = true;
    teileVon(attributliste);
    // No attribute is carried over, so even with labels the run never opens the mapping file.
    EXPECT_EQ(zaehler.neue(), 0);

    optionen.FarbeUebernehmen = optionen.StrichUebernehmen = optionen.StiftUebernehmen = true;
    const auto teile = teileVon(attributliste);
    EXPECT_EQ(werte(teile.layer, "370")[1], "30");
    // All three attributes come from the file, yet it is opened exactly once, and B's pen 30 shows
    // the file was used.
    EXPECT_EQ(zaehler.neue(), 1);
}
#endif

// ---- The list is read once ---------------------------------------------------

// Lists that are read to their end and that stop early, with and without labels,
// which come after every layer: none of them needs the list twice.
struct Lesefall {
    const char* name;
    bool beschriftung;
    std::string inhalt;
};

// Each list yields two layers: "Nach" lies after the end marker, and "Rest" lies after the empty
// line.
std::vector<Lesefall> lesefaelle() {
    const std::string ganz = alsListe({gruppenzeile("g", "Bau"), layerzeile("u", "Wand", "W"),
                                       layerzeile("u", "Tür", "T"), "eF", layerzeile("u", "Nach", "N")});
    // Stops at the empty line 3; lines 4 and 6 are left, one of them a layer.
    const std::string abgebrochen =
        alsListe({layerzeile("u", "Wand", "W"), layerzeile("u", "Dach", "D"), "", layerzeile("u", "Rest", "R"),
                  "   ", "? anderes"});
    return {{"Ganz", false, ganz},
            {"GanzMitBeschriftung", true, ganz},
            {"Abgebrochen", false, abgebrochen},
            {"AbgebrochenMitBeschriftung", true, abgebrochen}};
}

#ifdef __linux__
TEST_F(UmwandlungsTest, EinLaufOeffnetDieLayerlisteEinmal) {
    for (const Lesefall& fall : lesefaelle()) {
        SCOPED_TRACE(fall.name);
        schreibeDatei(liste, fall.inhalt);
        // Made after schreibeDatei, so only the run's own openings are counted.
        Oeffnungszaehler zaehler(liste);
        ASSERT_TRUE(zaehler.beobachtet()) << "inotify: " << std::strerror(errno);
        optionen.Beschriftung = fall.beschriftung;
        const Umwandlungsergebnis ergebnis = umwandeln(optionen, liste, dxf, konfig);
        EXPECT_EQ(zaehler.neue(), 1);
        // Labels follow every layer, yet the list is still opened only once.
        EXPECT_EQ(ergebnis.beschriftungen, fall.beschriftung ? 2u : 0u);
    }
}
#endif

// A list from a stream that can be read only once, as from a pipe, gives the
// same bytes and the same result as the file, also the count of what an early
// stop left unread.
TEST_F(UmwandlungsTest, EinStromWieEinRohrGibtDieselbenBytesWieDieDatei) {
    for (const Lesefall& fall : lesefaelle()) {
        SCOPED_TRACE(fall.name);
        optionen.Beschriftung = fall.beschriftung;
        schreibeDatei(liste, fall.inhalt);
        const Umwandlungsergebnis ausDatei = umwandeln(optionen, liste, dxf, konfig);

        // A stream that cannot seek, as tellg returning -1 confirms, so the list must be taken in
        // a single pass.
        test::Rohrpuffer rohr(fall.inhalt);
        std::istream ein(&rohr);
        ASSERT_EQ(ein.tellg(), std::streampos(-1)) << "the stream can be sought";
        Speicher speicher;
        // The DXF goes into memory rather than to a file, so its bytes can be compared with those
        // the file run wrote.
        const Umwandlungsergebnis ausStrom = umwandeln(optionen, Listenquelle(ein, "-"), speicher, konfig);
        EXPECT_EQ(speicher.bytes(), leseDatei(dxf));
        EXPECT_EQ(ausStrom.layer, ausDatei.layer);
        EXPECT_EQ(ausStrom.beschriftungen, ausDatei.beschriftungen);
        ASSERT_EQ(ausStrom.abbruch.has_value(), ausDatei.abbruch.has_value());
        if (ausDatei.abbruch) {
            EXPECT_EQ(ausStrom.abbruch->zeile, 3u);
            EXPECT_EQ(ausStrom.abbruch->zeile, ausDatei.abbruch->zeile);
            EXPECT_EQ(ausStrom.abbruch->satzart, ausDatei.abbruch->satzart);
            EXPECT_EQ(ausStrom.abbruch->ungelesen, 2u);
            EXPECT_EQ(ausStrom.abbruch->ungelesen, ausDatei.abbruch->ungelesen);
            EXPECT_EQ(ausStrom.abbruch->mitKennung, 1u);
            EXPECT_EQ(ausStrom.abbruch->mitKennung, ausDatei.abbruch->mitKennung);
        }
    }
}

// ---- Failures: nothing half-written, nothing lost ---------------------------------

class Fehlschlag : public UmwandlungsTest {
protected:
    // Old content whose survival shows that a failed run did not touch the target.
    static constexpr const char* alterInhalt = "alte Zeichnung\r\n";

    // Runs a conversion that must fail; returns the cause it gave.
    std::string fehlerBeim(const std::string& listeninhalt) {
        schreibeDatei(liste, listeninhalt);
        return test::fehlerBeim(optionen, liste, dxf, konfig);
    }
};

// Builds anzahl layer lines "u L0", "u L1" and so on, with CRLF ends and no groups.
std::string layerliste(int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += "u L" + std::to_string(i) + "\r\n";
    return text;
}

TEST_F(Fehlschlag, HoechstensSovieleLayerWieHandlesPassen) {
    // The last handle is 0x1001 + 28670 = 0x7FFF, so 28671 layers just fit.
    umwandelnMit(layerliste(28671));
    EXPECT_EQ(werte(test::generierteTeile(leseDatei(dxf)).layer, "5").back(), "7FFF");

    schreibeDatei(dxf, alterInhalt);
    // One layer more must fail, name the list and the limit 28671, and leave the old DXF and the
    // folder as they were.
    const std::string grund = fehlerBeim(layerliste(28672));
    EXPECT_NE(grund.find("liste.txt"), std::string::npos) << grund;
    EXPECT_NE(grund.find("28671"), std::string::npos) << grund;
    EXPECT_EQ(leseDatei(dxf), alterInhalt);
    EXPECT_EQ(dateienImOrdner(), (Zeilen{"Layer.dxf", "liste.txt"}));
}

TEST_F(Fehlschlag, HoechstensSovieleBeschriftungenWiePositionenPassen) {
    optionen.Beschriftung = true;
    // The last label's y value is -4 × 8191 = -32764.
    umwandelnMit(layerliste(8192));
    EXPECT_EQ(werte(test::generierteTeile(leseDatei(dxf)).beschriftungen, "20").back(), "-32764");

    fs::remove(dxf);
    // With the 8193rd label the run fails; no DXF existed, and none is left behind.
    const std::string grund = fehlerBeim(layerliste(8193));
    EXPECT_NE(grund.find("8192"), std::string::npos) << grund;
    EXPECT_EQ(dateienImOrdner(), Zeilen{"liste.txt"});
}

// With labels the handles of the layers and of the labels count together: the
// limit reached first is the one reported, the labels' positions or the handles,
// as the labels' handle is taken before their position.
TEST_F(Fehlschlag, MitBeschriftungenMeldetDieErsteErreichteGrenze) {
    optionen.Beschriftung = true;
    struct Fall {
        int layer;
        const char* grenze;
    };
    // 20478 layers and 8193 labels take 28671 handles, one more layer one too many.
    for (const Fall& fall : {Fall{8193, "höchstens 8192 Layer können beschriftet werden"},
                             Fall{20478, "höchstens 8192 Layer können beschriftet werden"},
                             Fall{20479, "höchstens 28671 Layer und Beschriftungen zusammen passen"},
                             Fall{28672, "höchstens 28671 Layer und Beschriftungen zusammen passen"}}) {
        SCOPED_TRACE(fall.layer);
        const std::string grund = fehlerBeim(layerliste(fall.layer));
        // The sentence starts with the list's path, and the detail names whichever limit was
        // reached.
        EXPECT_TRUE(grund.starts_with("Die Layerdatei \"" + alsUtf8(liste) +
                                      "\" enthält zu viele Layer: " + fall.grenze))
            << grund;
        EXPECT_EQ(dateienImOrdner(), Zeilen{"liste.txt"});
    }
}

// Symbolic links need a privilege on Windows that users do not have by default;
// tests/plattform/ZieldateiTest.cpp holds the Windows forms of the next tests.
#ifndef _WIN32
TEST_F(Fehlschlag, DieLayerdateiWirdNieUeberschrieben) {
    const std::string inhalt = alsListe({layerzeile("u", "A", "")});
    schreibeDatei(liste, inhalt);
    fs::create_symlink(liste, ordner / "verweis.dxf");
    fs::create_hard_link(liste, ordner / "hart.dxf");
    // The target is the list itself, a symbolic link to it or a hard link to it; each is refused,
    // and the list keeps its content.
    for (const fs::path& ziel : {liste, ordner / "verweis.dxf", ordner / "hart.dxf"}) {
        dxf = ziel;
        const std::string grund = fehlerBeim(inhalt);
        EXPECT_NE(grund.find("Layerdatei"), std::string::npos) << grund;
        EXPECT_EQ(leseDatei(liste), inhalt);
        EXPECT_TRUE(fs::is_symlink(ordner / "verweis.dxf"));
    }
    // No file was added or removed, and the links are still in place.
    EXPECT_EQ(dateienImOrdner(), (Zeilen{"hart.dxf", "liste.txt", "verweis.dxf"}));
}
#endif

TEST_F(Fehlschlag, FehlendeLayerdateiLaesstDasZielUnberuehrt) {
    schreibeDatei(dxf, alterInhalt);
    try {
        umwandeln(optionen, ordner / "fehlt.txt", dxf, konfig);
        // Reached only if umwandeln returned without throwing.
        ADD_FAILURE() << "the conversion did not fail";
    } catch (const Umwandlungsfehler& fehler) {
        EXPECT_EQ(test::meldung(fehler),
                  "Die Layerdatei \"" + alsUtf8(ordner / "fehlt.txt") +
                      "\" kann nicht geöffnet werden: " + cFehler(ENOENT).message() + ".");
    }
    EXPECT_EQ(leseDatei(dxf), alterInhalt);
    // The target keeps its old content, and no other file appears, since the list never existed.
    EXPECT_EQ(dateienImOrdner(), Zeilen{"Layer.dxf"});
}

TEST_F(Fehlschlag, FehlenderZielordnerWirdGemeldet) {
    dxf = ordner / "gibt-es-nicht" / "Layer.dxf";
    const std::string grund = fehlerBeim(alsListe({layerzeile("u", "A", "")}));
    // The system's own reason: errno on POSIX, a Windows error code on Windows.
#ifdef _WIN32
    const std::error_code fehlt(3, std::system_category());  // ERROR_PATH_NOT_FOUND
#else
    const std::error_code fehlt(ENOENT, std::system_category());
#endif
    // The whole sentence is compared, including the system's wording for the missing folder.
    EXPECT_EQ(grund, "Die DXF-Datei \"" + alsUtf8(dxf) +
                         "\" kann nicht angelegt werden: " + fehlt.message() + ".");
    EXPECT_EQ(dateienImOrdner(), Zeilen{"liste.txt"});
}

TEST_F(Fehlschlag, SchreibgeschuetztesZielBleibtWieEsWar) {
    schreibeDatei(dxf, alterInhalt);
    // Read-only for everyone, so replacing the file must fail.
    fs::permissions(dxf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string grund = fehlerBeim(alsListe({layerzeile("u", "A", "")}));
    // The reason must mention the write protection, found by the text "schreibgesch".
    EXPECT_NE(grund.find("schreibgesch"), std::string::npos) << grund;
    EXPECT_EQ(leseDatei(dxf), alterInhalt);
    EXPECT_EQ(dateienImOrdner(), (Zeilen{"Layer.dxf", "liste.txt"}));
}

TEST_F(UmwandlungsTest, ErsetzteDateiIstVollstaendigNeu) {
    // The old file is far larger than the output, so any leftover tail would break the frame check
    // in teileVon.
    schreibeDatei(dxf, std::string(500000, 'x'));
    const auto teile = teileVon(alsListe({layerzeile("u", "A", "")}));
    EXPECT_EQ(werte(teile.layer, "2"), Zeilen{"A"});
    EXPECT_EQ(dateienImOrdner(), (Zeilen{"Layer.dxf", "liste.txt"}));
}

#ifndef _WIN32  // symbolic links: see above
TEST_F(UmwandlungsTest, SchreibtDurchEinenVerweisInDessenZiel) {
    const fs::path wirklich = ordner / "wirklich.dxf";
    schreibeDatei(wirklich, "alt");
    fs::create_symlink(wirklich, dxf);
    umwandelnMit(alsListe({layerzeile("u", "A", "")}));
    // Writing goes into the link's target, and the link stays a link rather than being replaced by
    // a file.
    EXPECT_TRUE(fs::is_symlink(dxf));
    EXPECT_TRUE(test::generierteTeile(leseDatei(wirklich)).rahmenIntakt);
}
#endif

}  // namespace
}  // namespace valdrome
