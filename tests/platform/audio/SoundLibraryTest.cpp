/*
 * Checks how a sound name becomes a clip: a rendered WAV file is read when there is one, otherwise
 * the clip is synthesised from its JSON description, at once or later in slices. The fixture gives
 * each test its own temporary folder with one description, BeepSFX, and collects the warnings
 * logged. Callers keep the pointer Find returns, so the tests check that it stays the same while
 * samples are filled in, released or handed over. Where work is to be deferred, SetSynthesiseLater
 * is called before the first Find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

using namespace brivex;

namespace {

class SoundLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share files.
        // The folder is removed first because a run that was cut short may have left one behind.
        _root = std::filesystem::temp_directory_path() /
                ("brivex-sounds-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "rendered");
        std::filesystem::create_directories(_root / "descriptions");
        std::ofstream(_root / "descriptions" / "BeepSFX.json")
            << R"({"layers": [{"note": "A5", "length": 0.1, "voice": {"wave": "square"}}]})";
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) _warnings.emplace_back(m);
        });
    }
    // The sink captures this fixture, so it has to go before _warnings does.
    void TearDown() override {
        Log::SetSink(_previousSink);
        std::filesystem::remove_all(_root);
    }
    // Each test builds its library only after writing the files it needs.
    SoundLibrary Library() const { return SoundLibrary(_root / "rendered", _root / "descriptions"); }

    std::filesystem::path _root;
    std::vector<std::string> _warnings;
    Log::Sink _previousSink;
};

} // namespace

TEST_F(SoundLibraryTest, LoadsTheRenderedFileWhenThereIsOne) {
    // Four samples that synthesis would not produce, so equal samples prove that the clip came
    // from the file.
    const AudioClip marker("BeepSFX", {5, 6, 7, 8}, 2, 44100);
    std::string error;
    ASSERT_TRUE(WavFile::Save(marker, _root / "rendered" / "BeepSFX.wav", error)) << error;
    SoundLibrary library = Library();
    const AudioClip* clip = library.Find("BeepSFX");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), marker.Samples());
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(SoundLibraryTest, SynthesisesAMissingFileOnceWithOneWarning) {
    SoundLibrary library = Library();
    const AudioClip* clip = library.Find("BeepSFX");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "BeepSFX");
    EXPECT_GT(clip->Duration(), 0.09);
    // The second Find must return the same clip, and the single warning below shows that it did
    // not synthesise again.
    EXPECT_EQ(library.Find("BeepSFX"), clip);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("BeepSFX"), std::string::npos);
}

// Told to synthesise later, the library gives the same clip at once, silent, and fills it in
// when its turn comes; a rendered file is still read at once, and an unknown name stays null.
TEST_F(SoundLibraryTest, SynthesisingLaterFillsTheSameClipOnItsTurn) {
    std::string error;
    ASSERT_TRUE(WavFile::Save(AudioClip("RenderedSFX", {1, 2, 3, 4}, 2, 22050), _root / "rendered" / "RenderedSFX.wav",
                              error))
        << error;
    SoundLibrary library = Library();
    library.SetSynthesiseLater(true);
    const AudioClip* beep = library.Find("BeepSFX");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Frames(), 0u);
    // Four samples over two channels are two frames, there at once although synthesis is put off.
    EXPECT_EQ(library.Find("RenderedSFX")->Frames(), 2u);
    EXPECT_EQ(library.Find("NoSuchSFX"), nullptr);
    // Only the beep waits: the rendered file needed no synthesis and the unknown name has nothing
    // to make.
    EXPECT_EQ(library.waiting(), 1u);
    EXPECT_TRUE(library.SynthesiseNext());
    EXPECT_EQ(library.Find("BeepSFX"), beep);
    EXPECT_GT(beep->Frames(), 0u);
    EXPECT_FALSE(library.SynthesiseNext());
    // Other warnings may be there, for instance for the unknown name; only the wording that claims
    // immediate synthesis would be wrong here.
    for (const auto& w : _warnings) EXPECT_EQ(w.find("synthesising it now"), std::string::npos) << w;
}

TEST_F(SoundLibraryTest, DamagedFileFallsBackToSynthesis) {
    std::ofstream(_root / "rendered" / "BeepSFX.wav") << "not a wav";
    SoundLibrary library = Library();
    const AudioClip* clip = library.Find("BeepSFX");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Frames(), 0u);
}

TEST_F(SoundLibraryTest, UnknownOrUnsafeNameGivesNullAndOneWarning) {
    SoundLibrary library = Library();
    // The second name leads back to a description that does exist, so null shows that the name
    // itself is refused, not that a file was not found.
    for (const char* name : {"NoSuchSFX", "../descriptions/BeepSFX", ""}) {
        _warnings.clear();
        EXPECT_EQ(library.Find(name), nullptr) << name;
        EXPECT_EQ(library.Find(name), nullptr) << name;
        // Two lookups and one warning: a failed name is remembered, so asking again stays quiet.
        EXPECT_EQ(_warnings.size(), 1u) << name;
    }
}

TEST_F(SoundLibraryTest, BrokenDescriptionGivesNullNotACrash) {
    std::ofstream(_root / "descriptions" / "BadSFX.json") << R"({"layers": [{"voice": {"wave": "kazoo"}}]})";
    SoundLibrary library = Library();
    EXPECT_EQ(library.Find("BadSFX"), nullptr);
    // Names lists what has a description, even one that cannot be rendered, in alphabetical order.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"BadSFX", "BeepSFX"}));
}

TEST(SoundLibrary, TheBuildRenderedEveryDescription) {
    SoundLibrary library;
    for (const std::string& name : library.Names()) {
        EXPECT_TRUE(std::filesystem::exists(SoundLibrary::DefaultRenderedDir() / (name + ".wav"))) << name;
    }
}

// Music is let go of while another soundtrack plays: the clip stays at its address, silent, and
// comes back with its samples at the next Find; a clip never found is left alone.
TEST_F(SoundLibraryTest, AReleasedClipIsSilentInPlaceUntilFoundAgain) {
    const AudioClip marker("BeepSFX", {5, 6, 7, 8}, 2, 44100);
    std::string error;
    ASSERT_TRUE(WavFile::Save(marker, _root / "rendered" / "BeepSFX.wav", error)) << error;
    SoundLibrary library = Library();
    library.Release("BeepSFX");
    // Peek only looks: it is null because neither it nor Release loads a clip that was never
    // found.
    EXPECT_EQ(library.Peek("BeepSFX"), nullptr);
    const AudioClip* clip = library.Find("BeepSFX");
    library.Release("BeepSFX");
    EXPECT_EQ(library.Peek("BeepSFX"), clip);
    // Same address, no samples: a caller still holding the pointer sees an empty clip, never a
    // freed one.
    EXPECT_EQ(clip->Frames(), 0u);
    EXPECT_EQ(library.Find("BeepSFX"), clip);
    EXPECT_EQ(clip->Samples(), marker.Samples());
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(SoundLibraryTest, WhereSoundsAreSynthesisedLaterNothingIsReleased) {
    SoundLibrary library = Library();
    library.SetSynthesiseLater(true);
    const AudioClip* clip = library.Find("BeepSFX");
    while (library.SynthesiseNext()) {}
    ASSERT_GT(clip->Frames(), 0u);
    // This clip has no rendered file to be read back from, so Release leaves its samples in place.
    library.Release("BeepSFX");
    EXPECT_GT(clip->Frames(), 0u);
}

TEST_F(SoundLibraryTest, WhereStreamsPlayALongSoundStaysInItsFile) {
    // A stereo frame of 16-bit samples takes 4 bytes, so kStreamBytes / 4 frames fill the size
    // exactly and 1000 more go 4000 bytes over it.
    const std::size_t longFrames = SoundLibrary::kStreamBytes / 4 + 1000;  // just over the size
    std::string error;
    ASSERT_TRUE(WavFile::Save(AudioClip("LongST", std::vector<int16_t>(longFrames * 2, 3), 2, 44100), _root / "rendered" / "LongST.wav", error));
    ASSERT_TRUE(WavFile::Save(AudioClip("BeepSFX", {5, 6, 7, 8}, 2, 44100), _root / "rendered" / "BeepSFX.wav", error));
    for (bool stream : {false, true}) {
        SCOPED_TRACE(stream ? "streaming" : "not streaming");
        SoundLibrary library = Library();
        library.SetStreamLongSounds(stream);
        const AudioClip* music = library.Find("LongST");
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->IsStreamed(), stream);
        EXPECT_EQ(music->Frames(), longFrames);
        // A streamed clip knows its length but holds no samples; a clip read whole holds two for
        // each frame.
        EXPECT_EQ(music->Samples().size(), stream ? 0u : longFrames * 2);
        library.Release("LongST");
        // Finding it after a release gives the full length again in both modes.
        EXPECT_EQ(library.Find("LongST")->Frames(), longFrames);
        EXPECT_FALSE(library.Find("BeepSFX")->IsStreamed()) << "a short sound is read whole";
    }
}

// The page makes its sounds between frames: a song is made over many short slices, the short
// effect asked for after it is ready first, and the slices add up to the very same samples.
TEST_F(SoundLibraryTest, SynthesisingLaterWorksInSlicesShortestFirst) {
    std::ofstream(_root / "descriptions" / "SongST.json") << R"({"loop": true, "song": {"tempo": 140,
        "patterns": {"a": "C4 E4 G4 C5 | G4 E4 C4 . | A3 C4 E4 A4 | E4 C4 A3 ."},
        "tracks": [{"instrument": "lead", "patterns": ["a", "a", "a", "a"]}]},
        "instruments": {"lead": {"wave": "saw", "filter": {"type": "lowpass", "cutoff": 1800}}}})";
    SoundLibrary library = Library();
    library.SetSynthesiseLater(true);
    const AudioClip* song = library.Find("SongST");
    const AudioClip* beep = library.Find("BeepSFX");
    ASSERT_TRUE(song && beep);
    int slices = 0;
    // With no time to spend, each call still gets a little done, or this loop would not end; false
    // means that nothing is left.
    while (library.SynthesiseFor(0.0)) {
        ++slices;
        // Checked from the very first call on, so the beep, though asked for second, must be whole
        // after one slice. The song shows no frames until it is finished.
        if (song->Frames() == 0) EXPECT_GT(beep->Frames(), 0u) << "the short sound comes first";
    }
    EXPECT_GT(slices, 10) << "the song was made a little at a time";
    // The reference is rendered in one go, so state lost between two slices, such as that of the
    // filter, would show as different samples.
    EXPECT_EQ(song->Samples(), SoundSynth::RenderFile(_root / "descriptions" / "SongST.json").Samples());
}

TEST_F(SoundLibraryTest, AStepOfASoundIsMadeFromItsDescription) {
    std::ofstream(_root / "descriptions" / "PingSFX.json") << R"({"steps": [0, 7], "layers": [{"note": "A5", "length": 0.1, "voice": {}}]})";
    SoundLibrary library = Library();
    // The description lists two steps, so _1 is the last one there is and _2 is past the end.
    const AudioClip* step = library.Find("PingSFX_1");
    ASSERT_NE(step, nullptr);
    EXPECT_GT(step->Frames(), 0u);
    EXPECT_EQ(library.Find("PingSFX_2"), nullptr) << "a step it does not have";
    EXPECT_EQ(library.Find("BeepSFX_1"), nullptr) << "a sound without steps";
}

// In the page the device turns a finished sound into its own buffer: the clip then lets its
// samples go (one copy of a minute of music, not two) and keeps its length.
TEST_F(SoundLibraryTest, AFinishedSoundTheDeviceKeepsLetsItsSamplesGo) {
    for (bool deviceKeepsIt : {true, false}) {
        SCOPED_TRACE(deviceKeepsIt ? "the device keeps it" : "the device does not");
        SoundLibrary library = Library();
        library.SetSynthesiseLater(true);
        std::size_t handedSamples = 0;
        library.SetHandOver([&](const AudioClip& clip) {
            // The count is taken inside the callback because the samples may be gone once it
            // returns true.
            handedSamples = clip.Samples().size();
            return deviceKeepsIt;
        });
        const AudioClip* beep = library.Find("BeepSFX");
        while (library.SynthesiseFor(0.01)) {}
        EXPECT_GT(handedSamples, 0u) << "the device saw the samples";
        // Two samples make a frame, so the length still matches what was handed over, even when
        // the clip no longer holds any samples.
        EXPECT_EQ(beep->Frames() * 2, handedSamples);
        EXPECT_EQ(beep->Samples().empty(), deviceKeepsIt);
        EXPECT_EQ(library.Find("BeepSFX"), beep);
    }
}
