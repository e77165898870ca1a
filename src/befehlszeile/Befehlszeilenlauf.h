#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace valdrome {

// The standard streams of a run on the command line.
struct Standardstroeme {
    std::istream& ein;     // the layer list given as "-"
    std::ostream& aus;     // the help, the version, the line on success
    std::ostream& fehler;  // every message
    // The DXF file given as "-": its bytes unchanged, CR LF as CR LF. The same
    // stream as aus where text needs no translation.
    std::ostream& dxf;
};

// The program run from its command line, without a window: one conversion, the
// help or the version. Returns the exit status: 0 done, 1 the conversion
// failed, 2 a usage error. Call it only with arguments; without any the
// program opens its window.
int befehlszeilenlauf(const std::vector<std::string>& argumente, const Standardstroeme& stroeme);

// The program started for its window where there is no display: says so on
// fehler, and how to convert without a window. Returns the status of a usage
// error.
int ohneBildschirm(std::ostream& fehler);

}  // namespace valdrome
