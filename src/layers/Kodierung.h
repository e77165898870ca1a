#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace valdrome {

// How a text file of an office is encoded: in the DOS code page, one byte a
// character, as Allplan exports a layer list; or saved again by an editor, in
// UTF-8 (with or without a byte order mark) or UTF-16 (Windows' "Unicode",
// with one).
enum class Kodierung : unsigned char { Dos, Utf8, Utf8MitBom, Utf16LE, Utf16BE };

// The encoding of the text in the stream, which it reads to its end: a byte
// order mark of UTF-8, UTF-16 LE or UTF-16 BE says it; text that is valid
// UTF-8 and holds at least one character of more than one byte is UTF-8; any
// other is the DOS code page. (Text in the DOS code page with a letter beyond
// ASCII is practically never valid UTF-8.)
Kodierung erkenneKodierung(std::streambuf& quelle);

// A character that code page 1252 does not hold, and its line, from 1.
struct Fremdzeichen {
    std::size_t zeile = 0;
    char32_t zeichen = 0;

    bool operator==(const Fremdzeichen&) const = default;
};

// How a file was read: in which encoding, and which characters code page 1252
// does not hold (the first few, and how many in all).
struct Kodierungsbefund {
    Kodierung kodierung = Kodierung::Dos;
    std::vector<Fremdzeichen> fremdzeichen;
    std::size_t ersetzt = 0;
};

// Text in UTF-8 or UTF-16 as code page 1252, one byte a character, so that
// its columns count characters as those of the DOS code page do; without the
// byte order mark. A character that code page 1252 does not hold (or a broken
// sequence) becomes "_", and the first of them are kept with their lines.
class Cp1252Leser : public std::streambuf {
public:
    Cp1252Leser(std::streambuf& quelle, Kodierung kodierung);

    static constexpr std::size_t gemerkteFremdzeichen = 5;
    // The first characters replaced, and how many were replaced in all.
    const std::vector<Fremdzeichen>& fremdzeichen() const { return fremdzeichen_; }
    std::size_t ersetzt() const { return ersetzt_; }

protected:
    int_type underflow() override;

private:
    bool fuelle();
    void schreibe(char32_t zeichen);

    std::streambuf& quelle_;
    Kodierung kodierung_;
    bool bomGelesen_ = false;
    bool quelleAmEnde_ = false;
    // On the heap: a run reads on the window's thread, whose stack is small on Windows.
    std::vector<char> roh_ = std::vector<char>(65536);
    std::size_t rohAnfang_ = 0;
    std::size_t rohEnde_ = 0;
    std::vector<char> text_ = std::vector<char>(65536);
    std::size_t textEnde_ = 0;
    std::size_t zeile_ = 1;
    bool nachCR_ = false;
    std::vector<Fremdzeichen> fremdzeichen_;
    std::size_t ersetzt_ = 0;
};

}  // namespace valdrome
