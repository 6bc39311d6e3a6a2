#pragma once
// The world's list of objects drawn between fixed steps (InterpolatedMotion). The frame records
// their places around every step, moves them to the in-between place just for the drawing and
// puts them back at once, so logic, triggers and saved results only ever see stepped places.
#include <vector>

namespace brivex {

class InterpolatedMotion;

class FixedStepPoses {
public:
    void Add(InterpolatedMotion& motion);
    void Remove(InterpolatedMotion& motion);

    void BeforeStep();
    void AfterStep();
    // fraction: the part of a fixed step that has gone by since the last one, 0..1.
    void ShowBetweenSteps(float fraction);
    void ShowStepped();

private:
    std::vector<InterpolatedMotion*> _motions;
};

} // namespace brivex
