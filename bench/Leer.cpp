// A program that does nothing, linked as valdrome is (C++ runtime, no
// toolkit): the cost of starting any such process, beside which the command
// line's own cost is measured.
int main() { return 0; }
