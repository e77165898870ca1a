#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace valdrome {

// The program run from its command line, without a window: one conversion, the
// help or the version. Messages go to fehler, the line on success to aus.
// Returns the exit status: 0 done, 1 the conversion failed, 2 a usage error.
// Call it only with arguments; without any the program opens its window.
int stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace valdrome
