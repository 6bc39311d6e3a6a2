/*
 * Checks that WAV encoding and decoding preserve a clip exactly, and that bytes which are not a
 * complete 16-bit WAV are refused with an error text.
 */
#include <gtest/gtest.h>

#include "platform/audio/WavFile.h"

using namespace brivex;

TEST(WavFile, RoundTripKeepsEverySample) {
    // Includes both ends of the 16-bit range; eight samples in two channels make the four frames
    // expected below.
    const AudioClip clip("HornSFX", {0, 1, -1, 32767, -32768, 1234, -4321, 7}, 2, 22050);
    std::string error;
    const auto back = WavFile::Decode("HornSFX", WavFile::Encode(clip), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Samples(), clip.Samples());
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Rate(), 22050);
    EXPECT_EQ(back->Frames(), 4u);
    EXPECT_DOUBLE_EQ(back->Duration(), 4.0 / 22050);
}

TEST(WavFile, RejectsWhatIsNotA16BitWav) {
    const AudioClip clip("BeepSFX", {1, 2, 3, 4}, 2, 44100);
    std::vector<uint8_t> eightBit = WavFile::Encode(clip);
    eightBit[34] = 8;  // bits per sample
    std::vector<uint8_t> truncated = WavFile::Encode(clip);
    // The header still declares the full data size, so the decoder must notice that the bytes run
    // out.
    truncated.resize(truncated.size() - 3);
    const std::vector<std::vector<uint8_t>> cases = {{}, {'R', 'I', 'F', 'F'}, eightBit, truncated,
        std::vector<uint8_t>(64, 0)};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Decode("BeepSFX", bytes, error));
        EXPECT_FALSE(error.empty());
    }
}
