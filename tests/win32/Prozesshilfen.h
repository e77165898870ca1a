#pragma once

#include <filesystem>
#include <string>

#include "win32/Griffe.h"
#include "win32/Win32api.h"

namespace valdrome::test {

// This test program's own file.
inline std::filesystem::path eigenerPfad() {
    std::wstring pfad(32768, L'\0');
    pfad.resize(GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size())));
    return pfad;
}

// valdrome.exe, which lies in the build folder, one above the tests.
inline std::filesystem::path programm() {
    return eigenerPfad().parent_path().parent_path() / "valdrome.exe";
}

inline void schliesseHandle(HANDLE handle) { CloseHandle(handle); }
// A process's, a thread's or a file's handle, closed when it goes.
using Handle = win32::Griff<HANDLE, schliesseHandle>;

}  // namespace valdrome::test
