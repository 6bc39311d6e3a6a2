#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/Log.h"
#include "platform/audio/MasterLimiter.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/audio/SdlMixerAudioDevice.h"

using namespace brivex;

namespace {

// Runs with the named SDL audio driver, restoring the one the tests were started with.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (_old.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }

private:
    std::string _old;
};

AudioClip Tone() {
    std::vector<int16_t> samples(44100 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i / 2) % 100 * 100 - 5000);
    return AudioClip("ToneSFX", std::move(samples), 2, 44100);
}

} // namespace

TEST(SdlMixerAudioDevice, PlaysAndStopsOnTheDummyDriver) {
    AudioDriver driver("dummy");
    auto device = SdlMixerAudioDevice::Open();
    ASSERT_NE(dynamic_cast<SdlMixerAudioDevice*>(device.get()), nullptr);
    const AudioClip tone = Tone();
    const int a = device->Play(tone, 0.5f, true);
    const int b = device->Play(tone, 0.5f, true);
    ASSERT_GE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->IsPlaying(a));
    device->Pause(a);
    EXPECT_TRUE(device->IsPlaying(a));
    device->Stop(a);
    device->Update();
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    device->Stop(a);  // stopping twice, or an unknown voice, is harmless
    device->SetVolume(12345, 1.0f);
}

TEST(SdlMixerAudioDevice, NoSoundDeviceFallsBackToSilence) {
    AudioDriver driver("no-such-driver");
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    auto device = SdlMixerAudioDevice::Open();
    Log::SetSink(previous);
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    const AudioClip tone = Tone();
    EXPECT_GE(device->Play(tone, 1.0f, false), 0);
}

// A clip in the device's format is played from its own samples; the device keeps them alive, so a
// clip dropped while it still plays is never read after it was freed (the sanitizers would say so).
TEST(SdlMixerAudioDevice, AClipDroppedWhileItPlaysKeepsPlayingSafely) {
    AudioDriver driver("dummy");
    auto device = SdlMixerAudioDevice::Open();
    ASSERT_NE(dynamic_cast<SdlMixerAudioDevice*>(device.get()), nullptr);
    int voice = -1;
    {
        const AudioClip tone = Tone();
        voice = device->Play(tone, 0.5f, true);
    }
    ASSERT_GE(voice, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the mixer thread mixes some of it meanwhile
    device->Update();
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
}

// Forgetting a clip that a voice plays leaves that voice playing; once stopped, it can go.
TEST(SdlMixerAudioDevice, ForgettingAPlayingClipKeepsItPlaying) {
    AudioDriver driver("dummy");
    auto device = SdlMixerAudioDevice::Open();
    ASSERT_NE(dynamic_cast<SdlMixerAudioDevice*>(device.get()), nullptr);
    const AudioClip tone = Tone();
    const int voice = device->Play(tone, 0.5f, true);
    ASSERT_GE(voice, 0);
    device->Forget(tone);
    device->Update();
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
    device->Forget(tone);
    const int again = device->Play(tone, 0.5f, false);
    EXPECT_GE(again, 0);
    device->Stop(again);
}

// What the sound card is given, recorded by SDL's disk driver: two loud loops in step (their sum
// twice full scale) start, play and stop. The limiter holds the sum under its ceiling and no
// moment jumps: the loops fade in and out instead of starting and stopping dead.
TEST(SdlMixerAudioDevice, TheCardHearsNoClipAndNoStepWhenLoudLoopsStartAndStop) {
    AudioDriver driver("disk");
    const auto raw = std::filesystem::temp_directory_path() / ("brivex-disk-audio-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    constexpr double kAmplitude = 0.95, kHz = 440;
    std::vector<int16_t> samples(44100 * 2);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        samples[2 * i] = samples[2 * i + 1] = static_cast<int16_t>(std::lround(32767 * kAmplitude * std::sin(2 * M_PI * kHz * static_cast<double>(i) / 44100)));
    }
    const AudioClip loud("LoudSFX", std::move(samples), 2, 44100);
    {
        auto device = SdlMixerAudioDevice::Open();
        ASSERT_NE(dynamic_cast<SdlMixerAudioDevice*>(device.get()), nullptr);
        const int a = device->Play(loud, 1.0f, true);
        const int b = device->Play(loud, 1.0f, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        device->Stop(a);
        device->Stop(b);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> heard((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(raw);
    std::vector<int16_t> mix(heard.size() / 2);
    std::memcpy(mix.data(), heard.data(), mix.size() * sizeof(int16_t));
    ASSERT_GT(mix.size(), 44100u / 2) << "the disk driver recorded the mix";
    double peak = 0, largestStep = 0;
    for (std::size_t i = 2; i < mix.size(); ++i) {
        peak = std::max(peak, std::fabs(mix[i] / 32768.0));
        largestStep = std::max(largestStep, std::fabs((mix[i] - mix[i - 2]) / 32768.0));
    }
    EXPECT_LE(peak, MasterLimiter::kCeiling + 0.001);
    EXPECT_GT(peak, MasterLimiter::kCeiling - 0.05) << "it was loud, and heard";
    EXPECT_LT(largestStep, 2 * M_PI * kHz / 44100 * MasterLimiter::kCeiling * 1.1) << "no step beyond the sine's own";
    EXPECT_EQ(mix[mix.size() - 2], 0) << "silent after the stop";
}
