#include "win32/Konsole.h"

#include <array>
#include <cstring>
#include <streambuf>

#include "win32/Text.h"
#include "win32/Win32api.h"

namespace valdrome::win32 {

namespace {

bool gueltig(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

bool istKonsole(HANDLE handle) {
    DWORD modus = 0;
    return gueltig(handle) && GetConsoleMode(handle, &modus) != FALSE;
}

HANDLE konsolenausgabe() {
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

std::vector<std::string> aufrufargumente() {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    std::vector<std::string> liste;
    if (argumente == nullptr) return liste;
    for (int i = 1; i < anzahl; ++i) liste.push_back(utf8(argumente[i]));
    LocalFree(argumente);
    return liste;
}

// Collects text and writes it out line by line, and whatever is left at the
// end: never in the middle of a character, since a line ends with one.
class Konsolenausgabe::Puffer : public std::streambuf {
public:
    // Text goes to a console as UTF-16; roh, bytes are written as they are.
    Puffer(HANDLE handle, bool eigenes, bool roh = false)
        : handle_(handle), eigenes_(eigenes), konsole_(!roh && istKonsole(handle)) {}
    ~Puffer() override {
        schreibe();
        if (eigenes_) CloseHandle(handle_);
    }
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;

protected:
    int_type overflow(int_type zeichen) override {
        if (traits_type::eq_int_type(zeichen, traits_type::eof())) {
            return traits_type::not_eof(zeichen);
        }
        text_.push_back(traits_type::to_char_type(zeichen));
        if (zeichen == '\n') schreibe();
        return zeichen;
    }

    std::streamsize xsputn(const char* zeichen, std::streamsize anzahl) override {
        text_.append(zeichen, static_cast<std::size_t>(anzahl));
        if (std::memchr(zeichen, '\n', static_cast<std::size_t>(anzahl)) != nullptr) schreibe();
        return anzahl;
    }

    int sync() override {
        schreibe();
        return 0;
    }

private:
    void schreibe() {
        if (text_.empty() || !gueltig(handle_)) {
            text_.clear();
            return;
        }
        if (konsole_) {
            const std::wstring breiterText = breit(text_);
            DWORD geschrieben = 0;
            WriteConsoleW(handle_, breiterText.data(), static_cast<DWORD>(breiterText.size()),
                          &geschrieben, nullptr);
        } else {
            std::size_t stelle = 0;
            while (stelle < text_.size()) {
                DWORD geschrieben = 0;
                const auto rest = static_cast<DWORD>(text_.size() - stelle);
                if (WriteFile(handle_, text_.data() + stelle, rest, &geschrieben, nullptr) == FALSE ||
                    geschrieben == 0) {
                    break;  // a closed pipe: nobody reads any more
                }
                stelle += geschrieben;
            }
        }
        text_.clear();
    }

    HANDLE handle_;
    bool eigenes_;
    bool konsole_;
    std::string text_;
};

// Reads standard input with ReadFile, which passes every byte: no CR LF is
// shortened and no Ctrl+Z ends the text. A closed pipe or no input at all is
// the end.
class Konsolenausgabe::Eingabe : public std::streambuf {
public:
    explicit Eingabe(HANDLE handle) : handle_(handle) {}

protected:
    int_type underflow() override {
        if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
        DWORD gelesen = 0;
        if (!gueltig(handle_) ||
            ReadFile(handle_, block_.data(), static_cast<DWORD>(block_.size()), &gelesen, nullptr) ==
                FALSE ||
            gelesen == 0) {
            return traits_type::eof();
        }
        setg(block_.data(), block_.data(), block_.data() + gelesen);
        return traits_type::to_int_type(*gptr());
    }

private:
    HANDLE handle_;
    std::array<char, 65536> block_;
};

Konsolenausgabe::Konsolenausgabe() {
    HANDLE aus = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE fehler = GetStdHandle(STD_ERROR_HANDLE);
    const bool ausEigenes = !gueltig(aus);
    const bool fehlerEigenes = !gueltig(fehler);
    // Started from a console without redirection: a windowed program has no
    // handles then, so the text goes to that console.
    if ((ausEigenes || fehlerEigenes) && AttachConsole(ATTACH_PARENT_PROCESS) != FALSE) {
        if (ausEigenes) aus = konsolenausgabe();
        if (fehlerEigenes) fehler = konsolenausgabe();
    }
    einPuffer_ = std::make_unique<Eingabe>(GetStdHandle(STD_INPUT_HANDLE));
    ausPuffer_ = std::make_unique<Puffer>(aus, ausEigenes && gueltig(aus));
    fehlerPuffer_ = std::make_unique<Puffer>(fehler, fehlerEigenes && gueltig(fehler));
    // The same handle as aus, owned by ausPuffer_; only one of the two is used in a run.
    dxfPuffer_ = std::make_unique<Puffer>(aus, false, true);
    ein_ = std::make_unique<std::istream>(einPuffer_.get());
    aus_ = std::make_unique<std::ostream>(ausPuffer_.get());
    fehler_ = std::make_unique<std::ostream>(fehlerPuffer_.get());
    dxf_ = std::make_unique<std::ostream>(dxfPuffer_.get());
}

Konsolenausgabe::~Konsolenausgabe() {
    dxf_->flush();
    aus_->flush();
    fehler_->flush();
}

std::istream& Konsolenausgabe::ein() { return *ein_; }
std::ostream& Konsolenausgabe::dxf() { return *dxf_; }
std::ostream& Konsolenausgabe::aus() { return *aus_; }
std::ostream& Konsolenausgabe::fehler() { return *fehler_; }

}  // namespace valdrome::win32
