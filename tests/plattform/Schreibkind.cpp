// A run that is ended from outside, for the Windows tests of Zieldatei: starts
// writing the DXF file named by its argument, says so with a file beside it
// ("<target>.bereit"), and waits to be ended.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "dxf/DxfAusgabe.h"
#include "dxf/FesteBloecke.h"
#include "plattform/Zieldatei.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path ziel(argv[1]);
    valdrome::Zieldatei datei(ziel);
    valdrome::dxf::DxfAusgabe aus(datei);
    valdrome::dxf::DXFAnfang(aus);
    std::ofstream(std::filesystem::path(ziel).concat(L".bereit"));
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
