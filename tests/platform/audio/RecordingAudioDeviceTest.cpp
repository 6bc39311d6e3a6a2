/*
 * Pins down the recording device's behaviour: which events it writes, when voices end, and how
 * pausing one voice differs from pausing them all. Each test owns a fresh device, starts voices
 * with Play and uses the returned number to control or query them. Advance and Update move the
 * device's clock, so timings are checked without real delays. The last test checks that the event
 * record stays bounded while the counts stay complete.
 */
#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioDevice.h"

using namespace brivex;

namespace {
AudioClip ClipOf(const std::string& name, double seconds) {
    return AudioClip(name, std::vector<int16_t>(static_cast<std::size_t>(seconds * 44100) * 2, 0), 2, 44100);
}
} // namespace

TEST(RecordingAudioDevice, RecordsEveryCall) {
    RecordingAudioDevice device;
    const AudioClip music = ClipOf("MenuST", 2.0);
    const int voice = device.Play(music, 0.4f, true);
    device.SetVolume(voice, 1.5f);
    device.Pause(voice);
    device.Resume(voice);
    device.Stop(voice);
    device.Stop(voice);
    const std::vector<AudioEvent> expected = {
        {AudioOp::Play, "MenuST", 0.4f, true, voice},
        {AudioOp::SetVolume, "MenuST", 1.0f, true, voice},  // volumes are clamped to 0..1
        {AudioOp::Pause, "MenuST", 1.0f, true, voice},
        {AudioOp::Resume, "MenuST", 1.0f, true, voice},
        {AudioOp::Stop, "MenuST", 1.0f, true, voice},
        {AudioOp::Stop, "", 0.0f, false, voice},  // a second stop names no voice any more
    };
    EXPECT_EQ(device.Events(), expected);
}

TEST(RecordingAudioDevice, OneShotEndsAfterItsLengthLoopNever) {
    RecordingAudioDevice device;
    const AudioClip coin = ClipOf("GameplayCoinSFX", 0.25);
    const int shot = device.Play(coin, 0.4f, false);
    const int loop = device.Play(coin, 0.4f, true);
    EXPECT_NE(shot, loop);
    // This leaves 0.05 s of the 0.25 s clip. Four frames add about 0.067 s and pass the end,
    // whereas three would land right on it.
    device.Advance(0.2);
    EXPECT_TRUE(device.IsPlaying(shot));
    for (int frame = 0; frame < 4; ++frame) device.Update();  // 4/60 s more
    EXPECT_FALSE(device.IsPlaying(shot));
    EXPECT_TRUE(device.IsPlaying(loop));
    // The natural end is recorded as Finish rather than Stop, and still carries the clip, volume
    // and voice of the shot that ran out.
    EXPECT_EQ(device.Events().back(), (AudioEvent{AudioOp::Finish, "GameplayCoinSFX", 0.4f, false, shot}));
    device.Advance(100);
    EXPECT_TRUE(device.IsPlaying(loop));
}

TEST(RecordingAudioDevice, PausedVoiceHoldsItsPlace) {
    RecordingAudioDevice device;
    const AudioClip horn = ClipOf("GameplayStartSFX", 1.0);
    const int voice = device.Play(horn, 1.0f, false);
    device.Advance(0.5);
    device.Pause(voice);
    device.Advance(10);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Resume(voice);
    // Played time is now 0.5 + 0.4 = 0.9 s of a 1.0 s clip, as the 10 s spent paused do not count;
    // the next 0.2 s ends it.
    device.Advance(0.4);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Advance(0.2);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST(RecordingAudioDevice, ResumeAllWakesOnlyWhatPauseAllStopped) {
    RecordingAudioDevice device;
    const AudioClip clip = ClipOf("GameplayST", 1.0);
    const int music = device.Play(clip, 1.0f, true);
    const int engine = device.Play(clip, 1.0f, true);
    device.Pause(music);  // the player paused it before the app left the screen
    device.PauseAll();
    EXPECT_TRUE(device.IsPaused(engine));
    device.ResumeAll();
    EXPECT_FALSE(device.IsPaused(engine));
    EXPECT_TRUE(device.IsPaused(music));
}

TEST(RecordingAudioDevice, EmptyClipDoesNotPlay) {
    RecordingAudioDevice device;
    // A refused clip yields -1 instead of a voice number and leaves no Play event behind.
    EXPECT_EQ(device.Play(AudioClip("Empty", {}, 2, 44100), 1.0f, false), -1);
    EXPECT_TRUE(device.Events().empty());
}

// A headless soak plays sounds for hours: the record keeps the recent calls and counts the rest.
TEST(RecordingAudioDevice, KeepsTheRecentCallsAndCountsThemAll) {
    RecordingAudioDevice device;
    const AudioClip coin = ClipOf("GameplayCoinSFX", 0.1);
    const std::size_t plays = 10 * RecordingAudioDevice::kKeptEvents + 7;
    int last = -1;
    for (std::size_t i = 0; i < plays; ++i) last = device.Play(coin, 0.5f, false);
    // No time has been advanced, so the last voice is still playing and its Stop event can name
    // the clip and volume.
    device.Stop(last);

    EXPECT_EQ(device.Count(AudioOp::Play), plays);
    EXPECT_EQ(device.Count(AudioOp::Stop), 1u);
    // The two bounds let the record grow to just under twice kKeptEvents before it is cut, so old
    // events may go in batches rather than one at each call.
    EXPECT_GE(device.Events().size(), RecordingAudioDevice::kKeptEvents);
    EXPECT_LT(device.Events().size(), 2 * RecordingAudioDevice::kKeptEvents);
    EXPECT_EQ(device.Events().back(), (AudioEvent{AudioOp::Stop, "GameplayCoinSFX", 0.5f, false, last}));
    // The Play just before the Stop must belong to the same voice, which shows that trimming keeps
    // the newest events in order.
    EXPECT_EQ(device.Events()[device.Events().size() - 2].voice, last);
}
