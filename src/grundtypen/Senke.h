#pragma once

#include <string>
#include <string_view>

namespace valdrome {

// Where the bytes of an output go. A write takes all of its bytes or throws an
// exception with the reason (an output file throws Umwandlungsfehler), so there is no
// state to ask afterwards.
class Senke {
public:
    virtual void schreibe(std::string_view bytes) = 0;

protected:
    ~Senke() = default;
};

// Keeps in memory what is written to it.
class Speicher final : public Senke {
public:
    void schreibe(std::string_view bytes) override { bytes_.append(bytes); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace valdrome
