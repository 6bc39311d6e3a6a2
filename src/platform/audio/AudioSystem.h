#pragma once
// The world's sound: the output device (SDL mixer, or the recording device when headless) and the
// library of clips by name.
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/World.h"

namespace brivex {

class AudioSystem : public WorldService {
public:
    AudioSystem(std::unique_ptr<AudioDevice> device, std::unique_ptr<SoundLibrary> library)
        : device_(std::move(device)), library_(std::move(library)) {
        library_->SetHandOver([this](const AudioClip& clip) { return device_->Prepare(clip); });
    }
    AudioDevice& device() { return *device_; }
    SoundLibrary& library() { return *library_; }
    // Sounds waiting to be synthesised are made a few milliseconds each frame (none wait on the
    // desktop).
    static constexpr double kSynthesisSecondsPerFrame = 0.004;
    void BeginFrame() override {
        library_->SynthesiseFor(kSynthesisSecondsPerFrame);
        device_->Update();
    }

    // Lets a clip of the library leave memory until it is found again (the device's copy too).
    void Release(const std::string& name) {
        if (const AudioClip* clip = library_->Peek(name)) device_->Forget(*clip);
        library_->Release(name);
    }

    static AudioSystem* Get() { return World::HasCurrent() ? World::Current().Service<AudioSystem>() : nullptr; }

private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<SoundLibrary> library_;
};

} // namespace brivex
