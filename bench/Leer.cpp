// A program that does nothing but load what valdrome loads (the C++ runtime,
// no toolkit) and is linked with the same flags: the cost of starting any such
// process, beside which the command line's own cost is measured.
#include <iostream>

int main() { return std::cout.good() ? 0 : 1; }
