#include "layers/Zeilenleser.h"

#include <algorithm>
#include <cstring>

namespace valdrome {

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';

// The first CR or LF, else the end; searched with memchr, which takes many
// bytes at a time.
const char* zeilenende(const char* von, const char* bis) {
    const void* lf = std::memchr(von, LF, static_cast<std::size_t>(bis - von));
    const char* ende = lf != nullptr ? static_cast<const char*>(lf) : bis;
    const void* cr = std::memchr(von, CR, static_cast<std::size_t>(ende - von));
    return cr != nullptr ? static_cast<const char*>(cr) : ende;
}
}  // namespace

Zeilenleser::Zeilenleser(std::istream& ein, std::size_t anfangsbytes, std::size_t endbytes)
    : ein_(*ein.rdbuf()), anfangsbytes_(anfangsbytes), endbytes_(endbytes) {}

// Takes only what the stream already holds, so that the stream reads from the
// file at the same bytes as it would byte by byte, and a read error comes at
// the same place. A stream without a buffer of its own gives one byte at a time.
bool Zeilenleser::blockDa() {
    if (pos_ != blockende_) return true;
    if (ein_.sgetc() == std::char_traits<char>::eof()) return false;
    const auto bereit = std::clamp<std::streamsize>(ein_.in_avail(), 1, block_.size());
    pos_ = block_.data();
    blockende_ = pos_ + ein_.sgetn(block_.data(), bereit);
    return pos_ != blockende_;
}

bool Zeilenleser::amEnde() { return !blockDa(); }

void Zeilenleser::behalte(Zeilenstueck& zeile, std::string_view stueck) const {
    // Stops looking at the first other byte, which is mostly the line's first.
    if (zeile.nurBlanks) zeile.nurBlanks = stueck.find_first_not_of(' ') == std::string_view::npos;
    zeile.anfang.append(stueck.substr(0, anfangsbytes_ - zeile.anfang.size()));
    if (endbytes_ == 0) return;
    zeile.ende.append(stueck.substr(stueck.size() - std::min(stueck.size(), endbytes_)));
    if (zeile.ende.size() > endbytes_) zeile.ende.erase(0, zeile.ende.size() - endbytes_);
}

// CR LF, LF or a lone CR.
void Zeilenleser::ueberspringeZeilenende() {
    const char zeichen = *pos_++;
    if (zeichen == CR && blockDa() && *pos_ == LF) ++pos_;
}

void Zeilenleser::naechsteZeile(Zeilenstueck& zeile) {
    zeile.anfang.clear();
    zeile.ende.clear();
    zeile.nurBlanks = true;
    while (blockDa()) {
        const char* ende = zeilenende(pos_, blockende_);
        behalte(zeile, {pos_, static_cast<std::size_t>(ende - pos_)});
        pos_ = ende;
        if (ende != blockende_) {
            ueberspringeZeilenende();
            break;
        }
    }
}

std::string_view Zeilenleser::naechsterAnfang(Zeilenstueck& zeile) {
    if (endbytes_ == 0 && blockDa()) {
        const char* ende = zeilenende(pos_, blockende_);
        // A CR as the block's last byte would need the next block to see
        // whether an LF follows, which would overwrite the line.
        if (ende != blockende_ && (*ende == LF || ende + 1 != blockende_)) {
            const std::string_view ganz(pos_, static_cast<std::size_t>(ende - pos_));
            zeile.anfang.clear();
            zeile.ende.clear();
            zeile.nurBlanks = ganz.find_first_not_of(' ') == std::string_view::npos;
            pos_ = ende;
            ueberspringeZeilenende();
            return ganz.substr(0, anfangsbytes_);
        }
    }
    naechsteZeile(zeile);
    return zeile.anfang;
}

}  // namespace valdrome
