#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace valdrome::win32 {

// The arguments after the program's name, as UTF-8: Windows passes them as
// UTF-16, and the command line reads UTF-8 on Windows.
std::vector<std::string> aufrufargumente();

// Standard output and error for a program built for the window, which has no
// console of its own: what the handles it was given lead to (a file, a pipe),
// else the console of the program that started it (cmd, PowerShell), else
// nowhere. Text is UTF-8; a console gets it as UTF-16, so that umlauts show
// in any code page. Standard input, and standard output for the bytes of a
// DXF file, pass unchanged: binary, so that CR LF stays CR LF.
class Konsolenausgabe {
public:
    Konsolenausgabe();
    ~Konsolenausgabe();
    Konsolenausgabe(const Konsolenausgabe&) = delete;
    Konsolenausgabe& operator=(const Konsolenausgabe&) = delete;

    std::istream& ein();
    std::ostream& aus();
    std::ostream& fehler();
    // Standard output without translation, for bytes that are no text.
    std::ostream& dxf();

private:
    class Puffer;
    class Eingabe;
    std::unique_ptr<Eingabe> einPuffer_;
    std::unique_ptr<Puffer> ausPuffer_;
    std::unique_ptr<Puffer> fehlerPuffer_;
    std::unique_ptr<Puffer> dxfPuffer_;
    std::unique_ptr<std::istream> ein_;
    std::unique_ptr<std::ostream> aus_;
    std::unique_ptr<std::ostream> fehler_;
    std::unique_ptr<std::ostream> dxf_;
};

}  // namespace valdrome::win32
