/*
 * Detects how a text file is encoded and turns UTF-8 or UTF-16 into code page 1252 bytes for
 * readers that count one byte a character. erkenneKodierung reads the stream block by block: it
 * looks for a byte order mark in the first block, then checks the UTF-8 that follows, carrying a
 * sequence cut off by a block's end to the next block. Cp1252Leser is a streambuf. Its underflow
 * calls fuelle, which refills the raw buffer, strips the mark once, and decodes into text_ through
 * schreibe. schreibe maps each character, replaces and counts the ones it cannot map, and counts
 * lines.
 */
#include "layers/Kodierung.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "layers/Codepage1252.h"

namespace valdrome {

namespace {

constexpr std::string_view bomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view bomUtf16LE = "\xFF\xFE";
constexpr std::string_view bomUtf16BE = "\xFE\xFF";

// Empty for the encodings without a mark: fuelle then waits for no bytes and strips none.
std::string_view bomVon(Kodierung kodierung) {
    switch (kodierung) {
        case Kodierung::Utf8MitBom: return bomUtf8;
        case Kodierung::Utf16LE: return bomUtf16LE;
        case Kodierung::Utf16BE: return bomUtf16BE;
        case Kodierung::Dos:
        case Kodierung::Utf8: break;
    }
    return {};
}

// Past the bytes below 0x80 at the start, eight at a time: a list is mostly
// ASCII, and this keeps the look at a whole list before reading it cheap.
void ueberspringeAscii(std::string_view& daten) {
    // A word is non-zero under the mask as soon as any of its eight bytes has its top bit set;
    // memcpy reads the word whatever the alignment.
    while (daten.size() >= 8) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, daten.data(), 8);
        if ((acht & 0x8080808080808080ULL) != 0) break;
        daten.remove_prefix(8);
    }
    while (!daten.empty() && static_cast<unsigned char>(daten.front()) < 0x80) daten.remove_prefix(1);
}

}  // namespace

Kodierung erkenneKodierung(std::streambuf& quelle) {
    std::vector<char> block(65536);
    std::size_t rest = 0;  // the start of a sequence that the last block cut off
    bool erster = true;
    bool mehrbyte = false;
    while (true) {
        const std::streamsize gelesen =
            quelle.sgetn(block.data() + rest, static_cast<std::streamsize>(block.size() - rest));
        const bool amEnde = gelesen <= 0;
        std::string_view daten(block.data(), rest + (amEnde ? 0 : static_cast<std::size_t>(gelesen)));
        if (erster) {
            erster = false;
            for (const Kodierung k : {Kodierung::Utf8MitBom, Kodierung::Utf16LE, Kodierung::Utf16BE}) {
                if (daten.starts_with(bomVon(k))) return k;
            }
        }
        while (true) {
            ueberspringeAscii(daten);
            // A multi-byte sequence cut by the block's end is left for the next block, unless the
            // source has ended. Example: a block ending in a lone 0xC3 needs 2 bytes, has 1, and
            // carries it over.
            if (daten.empty() || (!amEnde && daten.size() < utf8Laenge(daten.front()))) break;
            // One invalid sequence decides Dos at once, without reading on.
            if (!naechstesUtf8Zeichen(daten)) return Kodierung::Dos;
            mehrbyte = true;
        }
        // Here daten is empty unless an invalid sequence returned earlier, so mehrbyte decides:
        // text without a byte above 0x7F is reported as Dos.
        if (amEnde) return daten.empty() && mehrbyte ? Kodierung::Utf8 : Kodierung::Dos;
        rest = daten.size();
        // The cut-off start moves to the front, so the next read lands right behind it.
        std::memmove(block.data(), daten.data(), rest);
    }
}

Cp1252Leser::Cp1252Leser(std::streambuf& quelle, Kodierung kodierung)
    : quelle_(quelle), kodierung_(kodierung) {}

Cp1252Leser::int_type Cp1252Leser::underflow() {
    if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
    textEnde_ = 0;
    // fuelle can succeed without decoding anything while it waits for the bytes of a mark or a cut
    // sequence, so it is called until text comes or the source ends.
    while (textEnde_ == 0) {
        if (!fuelle()) return traits_type::eof();
    }
    setg(text_.data(), text_.data(), text_.data() + textEnde_);
    return traits_type::to_int_type(text_.front());
}

// Decodes what the raw bytes hold into text_, reading more of them when a
// character needs them; false at the end of the source.
bool Cp1252Leser::fuelle() {
    // Reads only while the raw buffer has room; first moves the unread bytes to its front.
    if (!quelleAmEnde_ && rohEnde_ - rohAnfang_ < roh_.size()) {
        std::memmove(roh_.data(), roh_.data() + rohAnfang_, rohEnde_ - rohAnfang_);
        rohEnde_ -= rohAnfang_;
        rohAnfang_ = 0;
        const std::streamsize gelesen = quelle_.sgetn(
            roh_.data() + rohEnde_, static_cast<std::streamsize>(roh_.size() - rohEnde_));
        if (gelesen <= 0) {
            quelleAmEnde_ = true;
        } else {
            rohEnde_ += static_cast<std::size_t>(gelesen);
        }
    }
    std::string_view roh(roh_.data() + rohAnfang_, rohEnde_ - rohAnfang_);
    if (!bomGelesen_) {
        const std::string_view bom = bomVon(kodierung_);
        // Until the whole mark can be there, nothing is decoded: true lets underflow call again.
        if (roh.size() < bom.size() && !quelleAmEnde_) return true;
        if (roh.starts_with(bom)) roh.remove_prefix(bom.size());
        bomGelesen_ = true;
    }
    if (roh.empty() && quelleAmEnde_) return false;
    const bool utf16 = kodierung_ == Kodierung::Utf16LE || kodierung_ == Kodierung::Utf16BE;
    // Two bytes as one UTF-16 unit in the file's byte order, for example 0x41 0x00 in LE is
    // 0x0041.
    const auto einheit = [this](std::string_view bytes) {
        const auto erstes = static_cast<unsigned char>(bytes[0]);
        const auto zweites = static_cast<unsigned char>(bytes[1]);
        return kodierung_ == Kodierung::Utf16LE ? char32_t(erstes | zweites << 8)
                                                 : char32_t(erstes << 8 | zweites);
    };
    while (!roh.empty() && textEnde_ < text_.size()) {
        if (!utf16) {
            // A cut sequence waits for more bytes; at the end it fails and becomes one
            // replacement.
            if (roh.size() < utf8Laenge(roh.front()) && !quelleAmEnde_) break;
            const std::optional<char32_t> zeichen = naechstesUtf8Zeichen(roh);
            // A broken sequence skips one byte and gives U+FFFD, which code page 1252 lacks, so it
            // is written as "_" and counted.
            if (!zeichen) roh.remove_prefix(1);
            schreibe(zeichen.value_or(U'\uFFFD'));
            continue;
        }
        // An odd last byte at the end becomes one replacement.
        if (roh.size() < 2) {
            if (!quelleAmEnde_) break;
            roh.remove_prefix(roh.size());
            schreibe(U'\uFFFD');
            continue;
        }
        const char32_t erste = einheit(roh);
        const bool hoch = erste >= 0xD800 && erste <= 0xDBFF;
        // A high surrogate waits for its low one unless the source has ended.
        if (hoch && roh.size() < 4 && !quelleAmEnde_) break;
        const char32_t zweite = hoch && roh.size() >= 4 ? einheit(roh.substr(2)) : 0;
        if (hoch && zweite >= 0xDC00 && zweite <= 0xDFFF) {
            roh.remove_prefix(4);
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            schreibe(0x10000 + ((erste - 0xD800) << 10) + (zweite - 0xDC00));
        } else {
            roh.remove_prefix(2);
            // A lone surrogate takes only its own two bytes, so the unit after it is read by
            // itself.
            schreibe(erste >= 0xD800 && erste <= 0xDFFF ? U'\uFFFD' : erste);
        }
    }
    // Keeps the place where decoding stopped, whether the text was full or bytes were missing.
    rohAnfang_ = static_cast<std::size_t>(roh.data() - roh_.data());
    return true;
}

// One character as its byte of code page 1252, or "_", noted with its line.
void Cp1252Leser::schreibe(char32_t zeichen) {
    const std::optional<char> byte = alsCp1252(zeichen);
    text_[textEnde_++] = byte.value_or('_');
    if (!byte) {
        // Only the first gemerkteFremdzeichen are kept with their lines; ersetzt_ counts all.
        if (fremdzeichen_.size() < gemerkteFremdzeichen) fremdzeichen_.push_back({zeile_, zeichen});
        ++ersetzt_;
    }
    // A line ends at CR LF, LF or a lone CR, as the reader of the lines has it.
    if (zeichen == U'\r') {
        ++zeile_;
    } else if (zeichen == U'\n' && !nachCR_) {
        ++zeile_;
    }
    // Kept across calls, so a CR LF split between two fills still counts as one line end.
    nachCR_ = zeichen == U'\r';
}

}  // namespace valdrome
