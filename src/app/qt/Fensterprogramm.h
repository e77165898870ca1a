#pragma once

namespace valdrome {

// The Qt window as a program of its own, in the folder of the command-line
// program valdrome, which starts it when called without arguments. Both read
// valdrome.cfg from that one folder.
inline constexpr char fensterprogramm[] = "valdrome-fenster";

}  // namespace valdrome
