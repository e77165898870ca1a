#pragma once

#ifdef _WIN32

#include <string>

#include "plattform/Windows.h"

namespace valdrome::test {

// CreateProcessW for the tests' child processes. Wine, while its own services
// are still starting, may refuse a start with an internal error that Windows
// never gives; such a start is tried again. False with GetLastError() set when
// the process did not start.
inline bool starteProzess(const wchar_t* programm, std::wstring& befehl, bool erben,
                          STARTUPINFOW& start, PROCESS_INFORMATION& prozess) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (versuch > 0) Sleep(500);
        if (CreateProcessW(programm, befehl.data(), nullptr, nullptr, erben ? TRUE : FALSE, 0,
                           nullptr, nullptr, &start, &prozess)) {
            return true;
        }
        if (GetLastError() != ERROR_INTERNAL_ERROR) break;
    }
    return false;
}

}  // namespace valdrome::test

#endif
