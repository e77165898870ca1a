#include <gtest/gtest.h>

#include <filesystem>

#include "plattform/Dateisystem.h"
#include "support/Dateien.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace valdrome {
namespace {

namespace fs = std::filesystem;

TEST(FileExist, ZaehltNurGewoehnlicheDateien) {
    test::TempOrdner ordner;
    test::schreibeDatei(ordner / "liste.txt", "g Erdgeschoss\r\n");
    test::schreibeDatei(ordner / "leer.txt", "");
    fs::create_directory(ordner / "ordner");

    EXPECT_TRUE(FileExist(ordner / "liste.txt"));
    EXPECT_TRUE(FileExist(ordner / "leer.txt"));
    EXPECT_FALSE(FileExist(ordner / "fehlt.txt"));
    EXPECT_FALSE(FileExist(ordner / "ordner"));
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
    ASSERT_EQ(::mkfifo((ordner / "fifo").c_str(), 0600), 0);

    EXPECT_TRUE(FileExist(ordner / "verweis.txt"));
    EXPECT_FALSE(FileExist(ordner / "verwaist.txt"));
    EXPECT_FALSE(FileExist(ordner / "ordnerverweis"));
    EXPECT_FALSE(FileExist(ordner / "fifo"));
    EXPECT_FALSE(FileExist("/dev/null"));
}
#endif

}  // namespace
}  // namespace valdrome
