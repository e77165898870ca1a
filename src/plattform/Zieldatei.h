#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "plattform/Senke.h"

namespace valdrome {

// An output file that appears at its path whole or not at all. Everything is
// written to a new temporary file in the target's folder; abschliessen() flushes
// it to disk, moves it over the target and flushes the folder, so that the move
// survives a power cut. Until then an existing target keeps every byte, and a
// Zieldatei that is dropped without abschliessen() removes its temporary file.
// abschliessen() throws when the folder cannot be flushed, although the new file
// is in place by then.
class Zieldatei final : public Senke {
public:
    explicit Zieldatei(const std::filesystem::path& ziel);
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // A failed write throws Dateifehler, with the system's reason.
    void schreibe(std::string_view bytes) override;

    void abschliessen();

private:
    class Puffer;
    std::filesystem::path ziel_;
    std::filesystem::path temporaer_;
    std::unique_ptr<Puffer> puffer_;
    bool abgeschlossen_ = false;
};

}  // namespace valdrome
