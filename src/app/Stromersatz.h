#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "grundtypen/Senke.h"

namespace valdrome {

// What stands in for the standard streams in a run on the command line, since
// the run reads its list by path, twice with labels, and writes its DXF file
// whole or not at all.

// Standard input, which can be read only once, copied into a file of its own
// in the system's temporary folder: a file, not memory, so that a list of any
// length takes no more memory than one from disk. Removed with the object.
// Throws Umwandlungsfehler when standard input cannot be read, Dateifehler when
// the copy cannot be written.
class Eingabekopie {
public:
    explicit Eingabekopie(std::istream& ein);
    ~Eingabekopie();
    Eingabekopie(const Eingabekopie&) = delete;
    Eingabekopie& operator=(const Eingabekopie&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// The DXF file for standard output, held whole in memory until the run has
// succeeded, so that a failure writes nothing there. Its size is bounded: the
// 16-bit handle counter allows at most 28671 records, each of bounded length.
class Speicher final : public Senke {
public:
    void schreibe(std::string_view bytes) override { bytes_.append(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace valdrome
