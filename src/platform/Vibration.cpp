#include "platform/Vibration.h"

#include <SDL.h>

#include <atomic>

namespace brivex {
namespace {

constexpr float kStrength = 0.6f;
constexpr Uint32 kMilliseconds = 120;

std::atomic<int> g_count{0};
bool g_hapticsEnabled = false;
bool g_hapticsTried = false;
SDL_Haptic* g_haptic = nullptr;

SDL_Haptic* OpenRumble() {
    if (g_hapticsTried) return g_haptic;
    g_hapticsTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    g_haptic = SDL_HapticOpen(0);
    if (g_haptic && SDL_HapticRumbleInit(g_haptic) != 0) {
        SDL_HapticClose(g_haptic);
        g_haptic = nullptr;
    }
    return g_haptic;
}

} // namespace

void Vibration::Vibrate() {
    ++g_count;
    if (!g_hapticsEnabled) return;
    if (SDL_Haptic* haptic = OpenRumble()) SDL_HapticRumblePlay(haptic, kStrength, kMilliseconds);
}

int Vibration::Count() { return g_count; }

void Vibration::Reset() { g_count = 0; }

void Vibration::EnableHaptics() { g_hapticsEnabled = true; }

void Vibration::Shutdown() {
    if (g_haptic) SDL_HapticClose(g_haptic);
    if (g_hapticsTried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    g_haptic = nullptr;
    g_hapticsEnabled = g_hapticsTried = false;
}

} // namespace brivex
