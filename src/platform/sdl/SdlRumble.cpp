/*
 * Plays rumble on SDL haptic device 0; an object exists only once that device is open and ready
 * for rumble, so Rumble does no check of its own.
 */
#include "platform/sdl/SdlRumble.h"

#include <SDL2/SDL.h>

namespace brivex {

std::unique_ptr<SdlRumble> SdlRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (haptic && SDL_HapticRumbleInit(haptic) == 0) return std::unique_ptr<SdlRumble>(new SdlRumble(haptic));
    if (haptic) SDL_HapticClose(haptic);
    // No object was made, so no destructor will balance SDL_InitSubSystem.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::~SdlRumble() {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlRumble::Rumble(float strength, int milliseconds) {
    SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds));
}

} // namespace brivex
