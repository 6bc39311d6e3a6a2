/*
 * Checks that clips left on disk are mixed from their file, block by block and sample for sample.
 * The fixture writes a known ramp to a temporary WAV file, keeps the original in memory and
 * returns only the probed clip, so a mix can be compared with what was saved. Around that the
 * tests cover looping, fades, overlapping streams and the clips a mixer refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "../../support/TempFolder.h"
#include "platform/audio/AudioStreamMixer.h"
#include "platform/audio/WavFile.h"

using namespace brivex;

namespace {

constexpr int kStreamRate = 44100;

// A stereo ramp that never repeats inside the clip (so a frame tells where it came from), saved
// and probed as a streamed clip.
class AudioStreamMixerTest : public testing::Test {
protected:
    AudioClip Streamed(std::size_t frames) {
        std::vector<int16_t> samples(frames * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            samples[2 * i] = static_cast<int16_t>(i % 20000);
            // The right channel is the left one negated, so swapped or merged channels would show.
            samples[2 * i + 1] = static_cast<int16_t>(-static_cast<int>(i % 20000));
        }
        whole = AudioClip("Music", samples, 2, kStreamRate);
        std::string error;
        const auto file = folder.path() / "Music.wav";
        EXPECT_TRUE(WavFile::Save(whole, file, error)) << error;
        auto probed = WavFile::Probe("Music", file, error);
        EXPECT_TRUE(probed.has_value()) << error;
        return *probed;
    }
    // Asks for the sound in blocks, as a device would, with the last one cut to what is left:
    // 75000 frames in blocks of 777 are 96 full blocks and one of 408. Offsets are doubled because
    // a frame holds two samples.
    std::vector<int16_t> MixFor(AudioStreamMixer& mixer, std::size_t frames, std::size_t block = 1024) {
        std::vector<int16_t> out(frames * 2);
        for (std::size_t at = 0; at < frames; at += block) mixer.Mix(out.data() + at * 2, std::min(block, frames - at));
        return out;
    }
    test::TempFolder folder;
    AudioClip whole;
};

} // namespace

TEST_F(AudioStreamMixerTest, AProbedFileHoldsNoSamplesYetKnowsItsLength) {
    const AudioClip clip = Streamed(30000);
    EXPECT_TRUE(clip.IsStreamed());
    EXPECT_TRUE(clip.Samples().empty());
    EXPECT_EQ(clip.Frames(), 30000u);
    EXPECT_NEAR(clip.Duration(), 30000.0 / kStreamRate, 1e-9);
}

TEST_F(AudioStreamMixerTest, PlaysTheFileAsWrittenAndLoopsWithoutASeam) {
    const AudioClip clip = Streamed(30000);
    AudioStreamMixer mixer(kStreamRate, 2);
    ASSERT_TRUE(mixer.Start(1, clip, 1.0f, true, 0.0));
    // The first seam, at frame 30000, falls 474 frames into the block that starts at 29526, so one
    // Mix call must both end the file and begin it again.
    const std::vector<int16_t> out = MixFor(mixer, 75000, 777);  // blocks that straddle the seam
    for (std::size_t f = 0; f < 75000; ++f) {
        ASSERT_EQ(out[2 * f], whole.Samples()[2 * (f % 30000)]) << "frame " << f;
        ASSERT_EQ(out[2 * f + 1], whole.Samples()[2 * (f % 30000) + 1]) << "frame " << f;
    }
    EXPECT_TRUE(mixer.IsPlaying(1));
}

TEST_F(AudioStreamMixerTest, FadesInAndOutAndEnds) {
    const AudioClip clip = Streamed(44100);
    AudioStreamMixer mixer(kStreamRate, 2);
    // 0.05 seconds are 2205 frames at this rate: frame 1000 lies before the middle of the fade,
    // frame 4000 well after its end.
    ASSERT_TRUE(mixer.Start(1, clip, 1.0f, true, 0.05));
    const std::vector<int16_t> in = MixFor(mixer, 4410);
    // At the start, a share of the sound: no step from silence to the full waveform.
    EXPECT_LT(std::abs(in[2 * 1000]), whole.Samples()[2 * 1000] / 2 + 2);
    EXPECT_EQ(in[2 * 4000], whole.Samples()[2 * 4000]) << "in full after the fade";
    mixer.FadeOut(1, 0.05);
    EXPECT_FALSE(mixer.IsPlaying(1)) << "for the game it has stopped";
    const std::vector<int16_t> out = MixFor(mixer, 4410);
    double largestStep = 0;
    for (std::size_t f = 1; f < 4410; ++f) largestStep = std::max(largestStep, std::fabs(out[2 * f] - static_cast<double>(out[2 * f - 2])));
    EXPECT_LT(largestStep, 10) << "it glides down (the ramp itself rises by one a frame)";
    EXPECT_EQ(out[2 * 4409], 0);
    EXPECT_EQ(mixer.StreamCount(), 0u) << "and closes its file once silent";
}

TEST_F(AudioStreamMixerTest, AOneShotEndsAndTwoStreamsOverlapWhileOneFadesOut) {
    const AudioClip clip = Streamed(5000);
    AudioStreamMixer mixer(kStreamRate, 2);
    ASSERT_TRUE(mixer.Start(1, clip, 1.0f, false, 0.0));
    MixFor(mixer, 6000);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(mixer.StreamCount(), 0u);

    ASSERT_TRUE(mixer.Start(2, clip, 0.5f, true, 0.0));
    MixFor(mixer, 100);
    mixer.FadeOut(2, 0.5);
    ASSERT_TRUE(mixer.Start(3, clip, 0.5f, true, 0.0));
    EXPECT_EQ(mixer.StreamCount(), 2u);
    // The fade of stream 2 takes 22050 frames, so one second is enough to end it, while stream 3
    // loops on.
    MixFor(mixer, 44100);
    EXPECT_EQ(mixer.StreamCount(), 1u);
    EXPECT_TRUE(mixer.IsPlaying(3));
}

TEST_F(AudioStreamMixerTest, RefusesWhatItCannotStream) {
    AudioStreamMixer mixer(kStreamRate, 2);
    const AudioClip inMemory("Beep", std::vector<int16_t>(200), 2, kStreamRate);
    EXPECT_FALSE(mixer.Start(1, inMemory, 1.0f, false, 0));
    AudioClip gone = Streamed(1000);
    // Removed after probing, so the clip still counts as streamed and Start meets the missing
    // file.
    std::filesystem::remove(gone.Stream().file);
    EXPECT_FALSE(mixer.Start(2, gone, 1.0f, false, 0));
    AudioStreamMixer mono(kStreamRate, 1);
    EXPECT_FALSE(mono.CanPlay(Streamed(1000)));
}
