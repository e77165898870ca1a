#pragma once

#include <filesystem>
#include <istream>

namespace valdrome {

// What stands in for standard input in a run on the command line, since the run
// reads its list by path, twice with labels.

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

}  // namespace valdrome
