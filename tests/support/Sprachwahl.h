#pragma once

#include "wortlaut/Sprache.h"

namespace valdrome::test {

// The language of the run for one test; German again afterwards, as the other
// tests expect it.
class Sprachwahl {
public:
    explicit Sprachwahl(Sprache sprache) { setzeSprache(sprache); }
    ~Sprachwahl() { setzeSprache(Sprache::Deutsch); }
    Sprachwahl(const Sprachwahl&) = delete;
    Sprachwahl& operator=(const Sprachwahl&) = delete;
};

}  // namespace valdrome::test
