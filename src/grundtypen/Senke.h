#pragma once

#include <string_view>

namespace valdrome {

// Where the bytes of an output go. A write takes all of its bytes or throws an
// exception with the reason (an output file throws Dateifehler), so there is no
// state to ask afterwards.
class Senke {
public:
    virtual void schreibe(std::string_view bytes) = 0;

protected:
    ~Senke() = default;
};

}  // namespace valdrome
