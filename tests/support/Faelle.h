#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/FesteBloecke.h"
#include "plattform/Pfadtext.h"
#include "support/Dateien.h"
#include "support/DxfLesen.h"

namespace valdrome::test {

// The whole conversions, one folder per case: a layer list, its settings (one
// setting of the program's command line per line), perhaps a mapping file, and
// the records expected between the fixed blocks (and perhaps block B).
inline std::vector<std::string> faelle(const std::filesystem::path& wurzel) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(wurzel)) {
        if (eintrag.is_directory()) namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The whole file a case expects: its records between the fixed blocks. A case
// whose block B differs (descriptions register their application in it) holds
// the whole block B it expects, written down by hand.
inline std::string erwarteteDatei(const std::filesystem::path& fall) {
    const std::filesystem::path beschriftung = fall / "erwartet-beschriftung.dxf";
    const std::filesystem::path mitte = fall / "erwartet-mitte.dxf";
    return festerBlock(dxf::DXFAnfang) + leseDatei(fall / "erwartet-layer.dxf") +
           (std::filesystem::exists(mitte) ? leseDatei(mitte) : festerBlock(dxf::DXFMitte)) +
           (std::filesystem::exists(beschriftung) ? leseDatei(beschriftung) : "") +
           festerBlock(dxf::DXFSchluss);
}

// The case's settings, its mapping file or none, the list and the output file,
// as UTF-8 arguments of the program's command line.
inline std::vector<std::string> argumenteFuer(const std::filesystem::path& fall,
                                              const std::filesystem::path& dxf) {
    std::vector<std::string> argumente;
    std::istringstream text(leseDatei(fall / "optionen.txt"));
    for (std::string wort; std::getline(text, wort);) {
        if (!wort.empty() && wort.back() == '\r') wort.pop_back();
        argumente.push_back(wort);
    }
    const std::filesystem::path konfig = std::filesystem::absolute(fall / "valdrome.cfg");
    argumente.push_back(std::filesystem::exists(konfig) ? "--konfig=" + alsUtf8(konfig)
                                                        : "--ohne-konfig");
    argumente.push_back(alsUtf8(std::filesystem::absolute(fall / "liste.txt")));
    argumente.push_back(alsUtf8(dxf));
    return argumente;
}

}  // namespace valdrome::test
