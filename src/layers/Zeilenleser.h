#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace valdrome {

// The parts of one line that a reader needs: its first and its last bytes.
struct Zeilenstueck {
    std::string anfang;  // the first bytes, as many as were asked for
    std::string ende;    // the last bytes, as many as were asked for
    bool nurBlanks = true;  // empty, or blanks only, however long the line
};

// Reads text line by line, one byte per character. A line ends at CR LF, LF or
// a lone CR; the line end is not part of the line, and a last line without one
// is read too. Only the asked-for bytes of each line are kept, so a line of any
// length takes little memory.
class Zeilenleser {
public:
    Zeilenleser(std::istream& ein, std::size_t anfangsbytes, std::size_t endbytes = 0);
    Zeilenleser(const Zeilenleser&) = delete;
    Zeilenleser& operator=(const Zeilenleser&) = delete;

    // True when no further line is there.
    bool amEnde();

    // The next line into zeile, every part of which it sets anew: a reader
    // keeps one Zeilenstueck for all the lines.
    void naechsteZeile(Zeilenstueck& zeile);

    // The next line as naechsteZeile reads it, for a reader that keeps no last
    // bytes, with its first bytes as a view, valid until the next line is
    // read: of the reader's own block where the whole line and its end lie in
    // it (zeile.anfang is then left empty), else of zeile.anfang. Copying
    // every line made a conversion of 28,671 layers (bench/, built-in tables)
    // take 2.5% more instructions (callgrind).
    std::string_view naechsterAnfang(Zeilenstueck& zeile);

private:
    bool blockDa();
    void behalte(Zeilenstueck& zeile, std::string_view stueck) const;
    void ueberspringeZeilenende();

    std::streambuf& ein_;
    std::size_t anfangsbytes_;
    std::size_t endbytes_;
    // The bytes that the stream holds ready, taken in blocks so that a line is
    // searched as a whole rather than byte by byte.
    std::array<char, 4096> block_;
    const char* pos_ = block_.data();
    const char* blockende_ = block_.data();
};

}  // namespace valdrome
