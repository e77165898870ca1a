#include "layers/Zeilenleser.h"

namespace valdrome {

namespace {
constexpr int CR = '\r';
constexpr int LF = '\n';
}  // namespace

Zeilenleser::Zeilenleser(std::istream& ein, std::size_t anfangsbytes, std::size_t endbytes)
    : ein_(*ein.rdbuf()), anfangsbytes_(anfangsbytes), endbytes_(endbytes) {}

bool Zeilenleser::amEnde() {
    return ein_.sgetc() == std::char_traits<char>::eof();
}

Zeilenstueck Zeilenleser::naechsteZeile() {
    using traits = std::char_traits<char>;
    Zeilenstueck zeile;
    for (int zeichen = ein_.sbumpc(); zeichen != traits::eof(); zeichen = ein_.sbumpc()) {
        if (zeichen == LF) break;
        if (zeichen == CR) {
            if (ein_.sgetc() == LF) ein_.sbumpc();
            break;
        }
        const char c = traits::to_char_type(zeichen);
        if (zeile.anfang.size() < anfangsbytes_) zeile.anfang.push_back(c);
        if (endbytes_ > 0) {
            // Drop the front only now and then, so that each byte costs little.
            if (zeile.ende.size() == 2 * endbytes_) zeile.ende.erase(0, endbytes_);
            zeile.ende.push_back(c);
        }
    }
    if (zeile.ende.size() > endbytes_) zeile.ende.erase(0, zeile.ende.size() - endbytes_);
    return zeile;
}

}  // namespace valdrome
