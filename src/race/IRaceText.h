#pragma once
// A text element of the race screen that the race controller writes (counters, labels, alerts).
// The scene wires it to a UI label; tests wire a plain recorder.
#include <string>

namespace brivex {

class IRaceText {
public:
    virtual ~IRaceText() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace brivex
