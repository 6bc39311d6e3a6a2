#pragma once
// A bar of the race screen shown as a fill fraction (the fuel gauge).
namespace brivex {

class IRaceFillBar {
public:
    virtual ~IRaceFillBar() = default;
    // 0..1; values below 0 (a tank emptied by a road block) show an empty bar.
    virtual void SetFill(float fraction) = 0;
};

} // namespace brivex
