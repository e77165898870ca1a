#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#ifdef _WIN32
#include "plattform/Windows.h"
#endif

namespace valdrome::test {

// The variable in which the system looks first for its temporary folder.
#ifdef _WIN32
inline constexpr const char* tempordnerVariable = "TMP";
#else
inline constexpr const char* tempordnerVariable = "TMPDIR";
#endif

// Sets an environment variable of this process for as long as it lives, then
// gives it back its earlier value, or none.
class Umgebungsvariable {
public:
    Umgebungsvariable(std::string name, const std::string& wert) : name_(std::move(name)) {
        if (const char* vorher = std::getenv(name_.c_str())) vorher_ = vorher;
        setze(wert.c_str());
    }
    ~Umgebungsvariable() { setze(vorher_ ? vorher_->c_str() : nullptr); }
    Umgebungsvariable(const Umgebungsvariable&) = delete;
    Umgebungsvariable& operator=(const Umgebungsvariable&) = delete;

private:
    void setze(const char* wert) const {
#ifdef _WIN32
        // The system's own block, which GetTempPathW reads; the C runtime's copy
        // is kept in step for getenv.
        SetEnvironmentVariableA(name_.c_str(), wert);
        _putenv_s(name_.c_str(), wert != nullptr ? wert : "");
#else
        if (wert != nullptr) {
            ::setenv(name_.c_str(), wert, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
#endif
    }

    std::string name_;
    std::optional<std::string> vorher_;
};

}  // namespace valdrome::test
