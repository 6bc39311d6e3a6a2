#pragma once
// The device's vibration. Every call is counted (tests read the count); where the SDL backend
// has enabled haptics and a rumble device exists, it also gives a short rumble.
namespace brivex {

class Vibration {
public:
    static void Vibrate();
    static int Count();
    static void Reset();

    // Called by the SDL backend; headless runs and tests never rumble.
    static void EnableHaptics();
    static void Shutdown();
};

} // namespace brivex
