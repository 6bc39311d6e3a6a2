/*
 * Runs an audio source against a recording device, to check how volume, looping, pausing, stopping
 * and destruction reach the voices it starts. The fixture owns that device and two silent clips,
 * and each test builds its own source on them. Tests find a voice's number in the device's event
 * record, then ask the device about that voice or count what still plays. Time moves only through
 * Advance, so no test has to wait.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"

using namespace brivex;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    static AudioClip ClipOf(const std::string& name, double seconds) {
        // The cast comes before the doubling, so the samples always form whole stereo frames: 2.0
        // s gives 88200 frames and 176400 samples.
        return AudioClip(name, std::vector<int16_t>(static_cast<std::size_t>(seconds * 44100) * 2, 0), 2, 44100);
    }
    int LastVoice(AudioOp op) const {
        // Searching from the newest event means a call made right after Play or PlayOneShot gets
        // the voice just started, not an earlier one.
        for (auto it = device.Events().rbegin(); it != device.Events().rend(); ++it) {
            if (it->op == op) return it->voice;
        }
        return -1;
    }

    RecordingAudioDevice device;
    AudioClip engine = ClipOf("GameplayVehicleMoveSFX", 2.0);
    AudioClip coin = ClipOf("GameplayCoinSFX", 0.3);
};

} // namespace

TEST_F(AudioSourceTest, VolumeAppliesToWhatIsPlaying) {
    AudioSource source(device);
    source.SetClip(&engine);
    source.SetLoop(true);
    source.SetVolume(0.3f);
    source.Play();
    const int loop = LastVoice(AudioOp::Play);
    source.PlayOneShot(coin, 0.5f);
    const int shot = LastVoice(AudioOp::Play);
    // The one-shot's own scale multiplies the source volume: 0.3 * 0.5 = 0.15, and 0.8 * 0.5 = 0.4
    // after the change below.
    EXPECT_FLOAT_EQ(device.Volume(shot), 0.15f);
    source.SetVolume(0.8f);
    EXPECT_FLOAT_EQ(device.Volume(loop), 0.8f);
    EXPECT_FLOAT_EQ(device.Volume(shot), 0.4f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    AudioSource source(device);
    source.SetClip(&engine);
    source.Play();
    const int first = LastVoice(AudioOp::Play);
    source.Play();
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 1u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource source(device);
    source.SetClip(&engine);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(coin);
    source.PlayOneShot(coin);
    EXPECT_EQ(device.PlayingCount(), 3u);
    source.Stop();
    EXPECT_EQ(device.PlayingCount(), 0u);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausedIsNotPlayingAndUnPauseCarriesOn) {
    AudioSource source(device);
    source.SetClip(&engine);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(coin);
    const int shot = LastVoice(AudioOp::Play);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    device.Advance(5);
    EXPECT_TRUE(device.IsPlaying(shot)) << "a paused one-shot must not run out";
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // Half a second outlasts the whole 0.3 s coin, wherever it was paused.
    device.Advance(0.5);
    EXPECT_FALSE(device.IsPlaying(shot));
}

TEST_F(AudioSourceTest, NothingToPlayWithoutAClip) {
    AudioSource source(device);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.Events().empty());
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesIt) {
    {
        AudioSource source(device);
        source.SetClip(&engine);
        source.SetLoop(true);
        source.Play();
    }
    EXPECT_EQ(device.PlayingCount(), 0u);
}
