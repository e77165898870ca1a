#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace valdrome::dxf {

// One code/value pair of the fixed text. A text value is written exactly as it
// stands; an integer value is aligned by the formatting rule of its group code.
struct Gruppe {
    int code;
    std::string_view text;
    long zahl = 0;
    bool istZahl = false;

    constexpr Gruppe(int c, std::string_view t) : code(c), text(t) {}
    constexpr Gruppe(int c, int z) : code(c), zahl(z), istZahl(true) {}
};

// The output channel of a run: every write is one whole line followed by CR LF.
// Bytes pass unchanged; the list and the DXF file share code page 1252.
class DxfAusgabe {
public:
    explicit DxfAusgabe(std::ostream& ziel) : ziel_(ziel) {}

    void zeile(std::string_view text);

    // Fixed text: group code right-aligned in three columns, integers aligned.
    void fest(const Gruppe& gruppe);
    void fest(std::initializer_list<Gruppe> gruppen);

    // Generated records: code and value exactly as they are, no alignment.
    struct Paar {
        int code;
        std::string_view wert;
    };
    void schlicht(int code, std::string_view wert);
    // A whole record in one write, as a run writes thousands of them.
    void schlicht(std::initializer_list<Paar> paare);

private:
    void schreibe(std::string_view bytes);

    std::ostream& ziel_;
    std::string satz_;  // the record being put together, kept for its memory
};

// Width to which the formatting rule right-aligns an integer value of this
// group code; 0 where the value is written as it stands.
int ganzzahlBreite(int code);

}  // namespace valdrome::dxf
