#pragma once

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
// in any code page.
class Konsolenausgabe {
public:
    Konsolenausgabe();
    ~Konsolenausgabe();
    Konsolenausgabe(const Konsolenausgabe&) = delete;
    Konsolenausgabe& operator=(const Konsolenausgabe&) = delete;

    std::ostream& aus();
    std::ostream& fehler();

private:
    class Puffer;
    std::unique_ptr<Puffer> ausPuffer_;
    std::unique_ptr<Puffer> fehlerPuffer_;
    std::unique_ptr<std::ostream> aus_;
    std::unique_ptr<std::ostream> fehler_;
};

}  // namespace valdrome::win32
