#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "grundtypen/Senke.h"

namespace valdrome {

// An output file that appears at its path whole or not at all. Everything is
// written to a new temporary file in the target's folder; abschliessen() flushes
// it to disk, moves it over the target and flushes the folder, so that the move
// survives a power cut. Until then an existing target keeps every byte, and a
// Zieldatei that is dropped without abschliessen() removes its temporary file.
// abschliessen() throws when the folder cannot be flushed, although the new file
// is in place by then.
//
// Only an ordinary file is ever replaced: a target that is a folder, a device,
// a pipe or a socket, or a link to one (on Windows also a device name such as
// NUL or "nul.dxf"), is refused before anything is written, and once more right
// before the move.
//
// Nor does a run that is killed leave its temporary file behind: on Linux the
// file has no name until it is complete, where the file system allows that; on
// Windows it is hidden, and the next run for the same target removes it.
class Zieldatei final : public Senke {
public:
    explicit Zieldatei(const std::filesystem::path& ziel);
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // A failed write throws Umwandlungsfehler about the DXF file, with the
    // system's reason.
    void schreibe(std::string_view bytes) override;

    void abschliessen();

private:
    class Puffer;
    std::filesystem::path ziel_;
    std::filesystem::path temporaer_;  // empty while the file has no name
    std::unique_ptr<Puffer> puffer_;
    bool abgeschlossen_ = false;
};

}  // namespace valdrome
