#pragma once

namespace valdrome {

// The Qt window as a program of its own, in the folder of the command-line
// program valdrome, which starts it when called without arguments. Both read
// valdrome.cfg from that one folder. Its file's name comes from the build
// (src/app/qt/Qt.cmake), which names the program.
inline constexpr char fensterprogramm[] = VALDROME_FENSTERPROGRAMM;

}  // namespace valdrome
