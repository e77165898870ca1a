#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace valdrome {

// The parts of one line that a reader needs: its first and its last bytes.
struct Zeilenstueck {
    std::string anfang;  // the first bytes, as many as were asked for
    std::string ende;    // the last bytes, as many as were asked for
};

// Reads text line by line, one byte per character. A line ends at CR LF, LF or
// a lone CR; the line end is not part of the line, and a last line without one
// is read too. Only the asked-for bytes of each line are kept, so a line of any
// length takes little memory.
class Zeilenleser {
public:
    Zeilenleser(std::istream& ein, std::size_t anfangsbytes, std::size_t endbytes = 0);

    // True when no further line is there.
    bool amEnde();

    Zeilenstueck naechsteZeile();

private:
    std::streambuf& ein_;
    std::size_t anfangsbytes_;
    std::size_t endbytes_;
};

}  // namespace valdrome
