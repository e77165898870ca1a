// The program's language: which one the system asks for, the catalogue that
// tr() reads, and the causes of failures in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <utility>
#include <system_error>

#include "plattform/Systemfehler.h"
#include "wortlaut/Katalog.h"
#include "wortlaut/Sprache.h"
#include "wortlaut/Ursache.h"
#ifdef _WIN32
#include "plattform/Windows.h"
#endif
#include "plattform/Systemsprache.h"
#include "support/Fehlschlag.h"
#include "support/Sprachwahl.h"

namespace valdrome {
namespace {

using test::Sprachwahl;

// The cases show that a set LANGUAGE beats LANG and LC_MESSAGES. Only its first colon-separated
// entry counts, and an empty LANGUAGE is skipped. LC_ALL beats LC_MESSAGES, which beats LANG. The
// code is the language part before "_", lower-cased, and C, C.UTF-8 and POSIX give "". spracheFuer
// maps "de" to German, "" to German as well, and any other code to English.
TEST(Systemsprache, FolgtLanguageLcAllLcMessagesLang) {
    struct Fall {
        std::map<std::string, std::string> umgebung;
        std::string code;
        Sprache sprache;
    };
    const Fall faelle[] = {
        {{}, "", Sprache::Deutsch},
        {{{"LANG", "C.UTF-8"}}, "", Sprache::Deutsch},
        {{{"LANG", "POSIX"}}, "", Sprache::Deutsch},
        {{{"LANG", "C"}}, "", Sprache::Deutsch},
        {{{"LANG", "de_DE.UTF-8"}}, "de", Sprache::Deutsch},
        {{{"LANG", "de_AT@euro"}}, "de", Sprache::Deutsch},
        {{{"LANG", "en_US.UTF-8"}}, "en", Sprache::Englisch},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr", Sprache::Englisch},
        {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, "en", Sprache::Englisch},
        {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, "de", Sprache::Deutsch},
        {{{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}, "en", Sprache::Englisch},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en", Sprache::Englisch},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "fr", Sprache::Englisch},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "", Sprache::Deutsch},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de", Sprache::Deutsch},
        {{{"LANG", "DE_de"}}, "de", Sprache::Deutsch},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.umgebung));
        // The callback answers from the case's map and returns nullptr for names that are not set,
        // so no real environment variable is read.
        const std::string code = spracheDerUmgebung([&](const char* name) -> const char* {
            const auto wert = fall.umgebung.find(name);
            // The returned pointer stays valid because the map lives in faelle for the whole loop.
            return wert == fall.umgebung.end() ? nullptr : wert->second.c_str();
        });
        EXPECT_EQ(code, fall.code);
        EXPECT_EQ(spracheFuer(code), fall.sprache);
    }
}

#ifdef _WIN32
// The user's UI language, whatever the environment says.
TEST(Systemsprache, IstDieOberflaechenspracheDesNutzers) {
    // Only the primary language is compared, so every German variant of the user's UI language
    // must yield exactly "de".
    const bool deutsch = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN;
    const std::string code = systemsprache();
    EXPECT_EQ(code == "de", deutsch) << code;
    // Unlike the environment case, the Windows answer is never empty.
    EXPECT_FALSE(code.empty());
}
#endif

// The lookup is a binary search: the table must be sorted as string_view
// compares, each German text once.
TEST(Katalog, IstNachDemDeutschenTextSortiertUndEindeutig) {
    const auto& texte = katalog::englischeTexte;
    // The size check keeps an empty or nearly empty table from passing the order check trivially.
    ASSERT_GT(texte.size(), 50u);
    // !(a < b) flags any neighbour pair that is not strictly ascending, so both an unsorted pair
    // and a duplicate German text make adjacent_find stop before end().
    EXPECT_TRUE(std::adjacent_find(texte.begin(), texte.end(), [](const auto& a, const auto& b) {
                    return !(a.deutsch < b.deutsch);
                }) == texte.end());
}

TEST(Katalog, TrFindetJedenTextImEnglischenUndLaesstDasDeutscheUnberuehrt) {
    for (const katalog::Eintrag& eintrag : katalog::englischeTexte) {
        // With no Sprachwahl alive, the run is German and tr returns the key unchanged.
        EXPECT_EQ(tr(eintrag.deutsch), eintrag.deutsch);
        // The Sprachwahl ends with each iteration, so the next iteration's first check runs in
        // German again.
        const Sprachwahl englisch(Sprache::Englisch);
        EXPECT_EQ(tr(eintrag.deutsch), eintrag.uebersetzt);
        // No entry may have an empty translation.
        EXPECT_NE(tr(eintrag.deutsch), "");
    }
    const Sprachwahl englisch(Sprache::Englisch);
    // A text missing from the catalogue comes back unchanged, even in English.
    EXPECT_EQ(tr("Kein Text des Programms"), "Kein Text des Programms");
}

TEST(Katalog, FuelltDiePlatzhalterInDerSpracheDesLaufs) {
    const std::string deutsch = "Die Layerliste wurde nur bis Zeile %1 gelesen: %2.";
    // %1 and %2 are filled with the arguments in order after the text has been looked up in the
    // run's language.
    EXPECT_EQ(tr(deutsch, {"9", "die Zeile ist leer"}),
              "Die Layerliste wurde nur bis Zeile 9 gelesen: die Zeile ist leer.");
    const Sprachwahl englisch(Sprache::Englisch);
    EXPECT_EQ(tr(deutsch, {"9", "the line is empty"}),
              "The layer list was read only up to line 9: the line is empty.");
    // Inserted arguments are not scanned again: the "%2" inside the first argument stays literal
    // and is not replaced by the second one.
    EXPECT_EQ(tr("\"%1\" geschrieben: %2, %3, %4.", {"a%2.dxf", "1 layer", "2 labels", "x"}),
              "\"a%2.dxf\" written: 1 layer, 2 labels, x.");
}

// The common causes in the program's own words, the same for the C library's
// errno and the system's own codes; any other keeps the system's text.
TEST(Ursache, HaeufigeUrsachenInBeidenSprachen) {
    struct Fall {
        int fehlernummer;
        std::string deutsch;
        std::string englisch;
    };
    const Fall faelle[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden", "File or folder not found"},
        {EACCES, "Zugriff verweigert", "Access denied"},
        {EPERM, "Zugriff verweigert", "Access denied"},
        {ENOSPC, "Kein Platz mehr auf dem Datenträger", "No space left on the disk"},
        {EROFS, "Schreibgeschütztes Dateisystem", "Read-only file system"},
        {EISDIR, "Ist ein Ordner", "Is a folder"},
        {EFBIG, "Datei zu groß", "File too large"},
        {EIO, "Ein-/Ausgabefehler", "Input/output error"},
        {EEXIST, "Datei ist schon vorhanden", "File exists"},
        {ENAMETOOLONG, "Name zu lang", "Name too long"},
    };
    // EACCES and EPERM share one wording, so the mapping is many-to-one.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fehlernummer);
        EXPECT_EQ(ursache(cFehler(fall.fehlernummer)), fall.deutsch);
        const Sprachwahl englisch(Sprache::Englisch);
        // The English Sprachwahl lives only to the end of the loop body, so each German check runs
        // with the default language.
        EXPECT_EQ(ursache(cFehler(fall.fehlernummer)), fall.englisch);
    }
#ifdef _WIN32
    // The system's own codes mean the same causes.
    const std::pair<DWORD, std::string> systemfaelle[] = {
        {ERROR_FILE_NOT_FOUND, "Datei oder Ordner nicht gefunden"},
        {ERROR_PATH_NOT_FOUND, "Datei oder Ordner nicht gefunden"},
        {ERROR_ACCESS_DENIED, "Zugriff verweigert"},
        {ERROR_DISK_FULL, "Kein Platz mehr auf dem Datenträger"},
        {ERROR_WRITE_PROTECT, "Schreibgeschütztes Dateisystem"},
        {ERROR_FILE_TOO_LARGE, "Datei zu groß"},
        {ERROR_FILE_EXISTS, "Datei ist schon vorhanden"},
        {ERROR_ALREADY_EXISTS, "Datei ist schon vorhanden"},
        {ERROR_FILENAME_EXCED_RANGE, "Name zu lang"},
    };
#else
    // The system's own codes are errno values here.
    const std::pair<int, std::string> systemfaelle[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EROFS, "Schreibgeschütztes Dateisystem"},
    };
#endif
    // system_category codes must give the same German texts as the matching errno values in the
    // first table.
    for (const auto& [code, deutsch] : systemfaelle) {
        EXPECT_EQ(ursache({static_cast<int>(code), std::system_category()}), deutsch) << code;
    }
    // EBUSY has no wording of its own, so the error_code's message() is passed through unchanged.
    const std::error_code anderer = cFehler(EBUSY);
    EXPECT_EQ(ursache(anderer), anderer.message());
    // A code from another category, here iostream, also falls back to message().
    const std::error_code fremd = std::make_error_code(std::io_errc::stream);
    EXPECT_EQ(ursache(fremd), fremd.message());
}

TEST(Ursache, DateimeldungInDerSpracheDesLaufs) {
    const Umwandlungsfehler fehler(Datei::Layerdatei, "liste.txt",
                                   zuUebersetzen("kann nicht geöffnet werden"), cFehler(ENOENT));
    // test::meldung keeps the system's text for the error code, while ursacheVon below uses the
    // program's own wording for the same cause.
    EXPECT_EQ(test::meldung(fehler),
              "Die Layerdatei \"liste.txt\" kann nicht geöffnet werden: " +
                  cFehler(ENOENT).message() + ".");
    EXPECT_EQ(ursacheVon(fehler),
              "Die Layerdatei \"liste.txt\" kann nicht geöffnet werden: Datei oder Ordner nicht "
              "gefunden.");
    // The overflow error fills its limit 8192 into %1, and fuer then attaches the file kind, name
    // and file-level message.
    const Umwandlungsfehler ueberlauf =
        Umwandlungsfehler::ueberlauf(zuUebersetzen("höchstens %1 Layer können beschriftet werden"), 8192)
            .fuer(Datei::Layerdatei, "liste.txt", zuUebersetzen("enthält zu viele Layer"));
    // With no error code involved, ursacheVon and test::meldung give the same text.
    EXPECT_EQ(ursacheVon(ueberlauf), test::meldung(ueberlauf));
    const Sprachwahl englisch(Sprache::Englisch);
    EXPECT_EQ(ursacheVon(fehler), "The layer file \"liste.txt\" cannot be opened: File or folder not found.");
    EXPECT_EQ(ursacheVon(ueberlauf),
              "The layer file \"liste.txt\" holds too many layers: at most 8192 layers can be labelled.");
    // A whole sentence passed to the constructor is itself translated as a catalogue entry.
    EXPECT_EQ(ursacheVon(Umwandlungsfehler("Die Standardeingabe kann nicht gelesen werden.")),
              "Standard input cannot be read.");
    // With Datei::keine the result starts at the message: neither the file kind nor the name
    // "/tmp/x" appears, and no closing period is added.
    EXPECT_EQ(ursacheVon(Umwandlungsfehler(Datei::keine, "/tmp/x", "kann nicht angelegt werden",
                                           cFehler(ENOSPC))),
              "cannot be created: No space left on the disk");
}

}  // namespace
}  // namespace valdrome
