/*
 * Checks that FileExist reports true only for regular files that can be reached, and false rather
 * than an error for missing paths, folders and the empty path. On POSIX systems it follows
 * symbolic links, so a link to a file counts while a dangling link, a link to a folder, a FIFO and
 * /dev/null do not. On Windows a hidden or system attribute makes a file count as absent, device
 * names are never files, and paths with letters beyond ASCII are found and their attributes read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "plattform/Dateisystem.h"
#include "support/Dateien.h"

#ifdef _WIN32
#include "plattform/Windows.h"
#include "support/Dateiattribute.h"
#else
#include <sys/stat.h>
#endif

namespace valdrome {
namespace {

namespace fs = std::filesystem;

TEST(FileExist, ZaehltNurGewoehnlicheDateien) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "g Erdgeschoss\r\n");
    // An empty file still counts; its size plays no part.
    test::schreibeDatei(ordner / "leer.txt", "");
    fs::create_directory(ordner / "ordner");

    EXPECT_TRUE(FileExist(ordner / "liste.txt"));
    EXPECT_TRUE(FileExist(ordner / "leer.txt"));
    EXPECT_FALSE(FileExist(ordner / "fehlt.txt"));
    EXPECT_FALSE(FileExist(ordner / "ordner"));
    // A folder missing higher up in the path gives false and no exception.
    EXPECT_FALSE(FileExist(ordner / "fehlt" / "liste.txt"));
    EXPECT_FALSE(FileExist(""));
}

#ifndef _WIN32
TEST(FileExist, FolgtSymbolischenVerweisenUndUebergehtSonderdateien) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "u Wand\r\n");
    fs::create_directory(ordner / "ordner");
    fs::create_symlink(ordner / "liste.txt", ordner / "verweis.txt");
    fs::create_symlink(ordner / "fehlt.txt", ordner / "verwaist.txt");
    fs::create_directory_symlink(ordner / "ordner", ordner / "ordnerverweis");
    // mkfifo creates a named pipe with mode 0600. The ASSERT stops the test if the pipe cannot be
    // made, since the checks below would then mean nothing.
    ASSERT_EQ(::mkfifo((ordner / "fifo").c_str(), 0600), 0);

    EXPECT_TRUE(FileExist(ordner / "verweis.txt"));
    EXPECT_FALSE(FileExist(ordner / "verwaist.txt"));
    EXPECT_FALSE(FileExist(ordner / "ordnerverweis"));
    EXPECT_FALSE(FileExist(ordner / "fifo"));
    // /dev/null exists but is a character device, not a regular file.
    EXPECT_FALSE(FileExist("/dev/null"));
}
#endif

#ifdef _WIN32
using test::setzeAttribute;

TEST(WindowsFileExist, VersteckteUndSystemdateienZaehlenNicht) {
    test::TempOrdner ordner;
    const fs::path liste = ordner / "liste.txt";
    test::schreibeDatei(liste, "u Wand\r\n");
    ASSERT_TRUE(FileExist(liste));

    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(FileExist(liste));
    setzeAttribute(liste, FILE_ATTRIBUTE_SYSTEM);
    EXPECT_FALSE(FileExist(liste));
    // Any mix of attributes that contains hidden or system still hides the file; archive does not
    // undo that.
    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(FileExist(liste));

    // Other attributes do not hide a file.
    setzeAttribute(liste, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_TRUE(FileExist(liste));
    // FILE_ATTRIBUTE_NORMAL clears all other attributes, so the file is visible again.
    setzeAttribute(liste, FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(FileExist(liste));
}

TEST(WindowsFileExist, GeraeteUndOrdnerSindKeineDateien) {
    test::TempOrdner ordner;
    fs::create_directory(ordner / "Ordner");
    EXPECT_FALSE(FileExist(ordner / "Ordner"));
    EXPECT_FALSE(FileExist(L"NUL"));
    EXPECT_FALSE(FileExist(L"CON"));
    EXPECT_FALSE(FileExist(ordner / "NUL"));
    EXPECT_FALSE(FileExist(L"\\\\.\\NUL"));
    EXPECT_FALSE(FileExist(ordner / "fehlt.txt"));
    EXPECT_FALSE(FileExist(ordner / "fehlt" / "liste.txt"));
    EXPECT_FALSE(FileExist(fs::path(u8"Q:\\Öde\\liste.txt")));
}

TEST(WindowsFileExist, FindetDateienMitUmlautenUndSiehtIhreAttribute) {
    test::TempOrdner ordner;
    const fs::path umlautordner = ordner.pfad() / fs::path(u8"Pläne für Größe Łódź Ω");
    fs::create_directory(umlautordner);
    const fs::path liste = umlautordner / fs::path(u8"Ebenenübersicht Ä.txt");
    test::schreibeDatei(liste, "u Wand\r\n");
    EXPECT_TRUE(FileExist(liste));
    // The same name without its umlauts is a different file, so no lossy match between spellings
    // may succeed.
    EXPECT_FALSE(FileExist(umlautordner / fs::path(u8"Ebenenubersicht A.txt")));
    setzeAttribute(liste, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(FileExist(liste));
}
#endif

}  // namespace
}  // namespace valdrome
