#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "plattform/Pfadtext.h"
#include "plattform/Windows.h"

namespace valdrome::test {

// Sets a file's attributes (hidden, system, read-only), as Explorer does.
inline void setzeAttribute(const std::filesystem::path& pfad, DWORD attribute) {
    ASSERT_NE(SetFileAttributesW(pfad.c_str(), attribute), 0)
        << alsUtf8(pfad) << ": error " << GetLastError();
}

}  // namespace valdrome::test
