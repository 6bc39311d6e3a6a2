#pragma once
// When may the main loop stop drawing and wait: once the picture has stayed the same for a few
// frames and nothing is loading, until input comes or the next timer is due. A menu at rest, the
// pause panel or a panel waiting for a tap then costs next to nothing instead of 60 frames a
// second of the same picture. Anything that moves (an animation, a countdown that ticks, a race)
// changes the picture, so it keeps every frame.
#include "platform/engine/World.h"

namespace brivex {

class IdleRest {
public:
    // Frames in a row with nothing new before the loop rests.
    static constexpr int kUnchangedFramesBeforeRest = 3;
    // The longest rest: what the game only looks at now and then (a countdown read from the clock,
    // a condition a routine waits for) is looked at again this often. Under the world's largest
    // frame time, so no game time is lost.
    static constexpr double kLongestRest = 0.09;

    // Seconds the loop may wait for input before the next frame; 0 when it must not rest.
    static double SecondsToRest(const World& world);
};

} // namespace brivex
