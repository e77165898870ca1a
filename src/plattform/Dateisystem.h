#pragma once

#include <filesystem>

// The questions the program asks of the file system. Where the systems differ,
// one implementation for POSIX (DateisystemPosix.cpp) and one for Windows
// (DateisystemWindows.cpp), of which CMake builds the one for the system at
// hand; the rest is in Dateisystem.cpp.
namespace valdrome {

// True when an ordinary file of this name exists. Symbolic links are followed;
// directories, devices, pipes and sockets do not count, nor, on Windows, hidden
// or system files. Any failure of the test counts as "no file".
bool FileExist(const std::filesystem::path& dateiname);

// The folder that holds the running program.
std::filesystem::path programmverzeichnis();

// True when both names lead to the same file, through links as well.
bool gleicheDatei(const std::filesystem::path& a, const std::filesystem::path& b);

// Makes a file size limit a write error that the run reports, instead of a
// signal that ends the program and leaves its temporary file behind.
void dateigrenzeAlsSchreibfehler();

}  // namespace valdrome
