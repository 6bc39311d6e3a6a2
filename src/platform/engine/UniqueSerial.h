#pragma once
// A number no other holder has had in this run; a copy takes a fresh one. Caches key on it where
// an address could be reused by a later object.
#include <cstdint>

namespace brivex {

class UniqueSerial {
public:
    UniqueSerial();
    UniqueSerial(const UniqueSerial&) : UniqueSerial() {}
    UniqueSerial& operator=(const UniqueSerial&) { return *this; }
    uint64_t value() const { return value_; }

private:
    uint64_t value_;
};

} // namespace brivex
