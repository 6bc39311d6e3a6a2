#pragma once
// Holds the clips the music manager takes once at creation, in the order that names them.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace brivex {

class MusicManagerLoader : public Component {
public:
    std::vector<const AudioClip*> soundtracksToLoad;
    std::vector<const AudioClip*> vehicleEffectsToLoad;
    std::vector<const AudioClip*> effectsToLoad;

    const std::vector<const AudioClip*>& GetSoundtracks() const { return soundtracksToLoad; }
    const std::vector<const AudioClip*>& GetVehicleEffects() const { return vehicleEffectsToLoad; }
    const std::vector<const AudioClip*>& GetEffects() const { return effectsToLoad; }
};

} // namespace brivex
