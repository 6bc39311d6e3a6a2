#pragma once
// The physics layers of a race scene. Only the player's vehicle touches the items; the trash
// collector sweeps items and track elements that the camera has left behind; the academy teacher
// meets only its change-lane spots (which lie on the item layer too).
namespace brivex {

class Physics2D;

class RaceLayers {
public:
    static constexpr int Vehicle = 8;
    static constexpr int Items = 9;
    static constexpr int Trash = 10;
    static constexpr int Teacher = 11;
    static constexpr int TrackElements = 12;

    // Sets the contact matrix of the race layers (every other pair of them is ignored).
    static void ConfigureContacts(Physics2D& physics);
};

} // namespace brivex
