#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

namespace valdrome {

// An output file that appears at its path whole or not at all. Everything is
// written to a new temporary file in the target's folder; abschliessen() flushes
// it to disk and moves it over the target. Until then an existing target keeps
// every byte, and a Zieldatei that is dropped without abschliessen() removes its
// temporary file.
class Zieldatei {
public:
    explicit Zieldatei(const std::filesystem::path& ziel);
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // Write failures throw Dateifehler from here, with the system's reason.
    std::ostream& strom();

    void abschliessen();

private:
    class Puffer;
    std::filesystem::path ziel_;
    std::filesystem::path temporaer_;
    std::unique_ptr<Puffer> puffer_;
    std::unique_ptr<std::ostream> strom_;
    bool abgeschlossen_ = false;
};

}  // namespace valdrome
