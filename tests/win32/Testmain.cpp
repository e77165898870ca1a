// The window tests' main: common controls as the program has them, the
// language VALDROME_TESTSPRACHE gives, and a crash that ends the run with
// status 70, since under Wine a crashed program may otherwise end with status 0.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/Testsprache.h"
#include "win32/Win32api.h"

namespace {

LONG WINAPI absturz(EXCEPTION_POINTERS* ausnahme) {
    std::fprintf(stderr, "crash: exception 0x%08lx at %p\n",
                 ausnahme->ExceptionRecord->ExceptionCode,
                 ausnahme->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 70);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(absturz);
    INITCOMMONCONTROLSEX steuerelemente{sizeof(steuerelemente),
                                        ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&steuerelemente);
    valdrome::test::setzeTestsprache();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
