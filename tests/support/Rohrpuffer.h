#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <streambuf>
#include <string>

namespace valdrome::test {

// Standard input as a pipe gives it: the bytes as they come, a few at a time,
// with nothing held ready in advance, no way back to the beginning, and nothing
// more once its end was reached. A reader that needs the list twice gets
// nothing the second time.
class Rohrpuffer : public std::streambuf {
public:
    explicit Rohrpuffer(std::string inhalt) : inhalt_(std::move(inhalt)) {}

protected:
    int_type underflow() override {
        if (pos_ == inhalt_.size()) return traits_type::eof();
        const std::size_t stueck = std::min(sizeof block_, inhalt_.size() - pos_);
        std::memcpy(block_, inhalt_.data() + pos_, stueck);
        pos_ += stueck;
        setg(block_, block_, block_ + stueck);
        return traits_type::to_int_type(block_[0]);
    }
    // Seeking fails, as the defaults of std::streambuf have it.

private:
    std::string inhalt_;
    std::size_t pos_ = 0;
    char block_[7];
};

}  // namespace valdrome::test
