#pragma once

#include <stdexcept>
#include <string>

namespace valdrome {

// A failure of a conversion run. The text names the file and what went wrong,
// so that the window can show it to the user as the cause.
class Umwandlungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the 16-bit limits of the drawing was reached: too many records or labels.
class Ueberlauf : public Umwandlungsfehler {
public:
    using Umwandlungsfehler::Umwandlungsfehler;
};

}  // namespace valdrome
