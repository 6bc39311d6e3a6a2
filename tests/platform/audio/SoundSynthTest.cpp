/*
 * Checks the sound pipeline from JSON description to rendered samples, mostly through numeric
 * measures instead of stored reference audio. The game's own sounds go through Rendered and
 * LevelsOf, which share one library and one cache of measures, so the parameterised suite and the
 * mix test work on the same clips. Special cases go through RenderJson, which parses an inline
 * description and renders it without touching that library. The remaining tests cover note names,
 * the errors for broken descriptions, and the measuring code that the other checks rely on.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/audio/ClipLevels.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundSynth.h"

using namespace brivex;

namespace {

// Every sound the game plays by name (the coin's steps are made from its description).
const std::vector<std::string> kGameSounds = {
    "GameplayST", "MenuST", "GameplayVehicleMoveSFX", "GameplayVehicleIdleSFX", "GameplayVehicleTurboSFX",
    "GameplayCoinSFX", "GameplayFuelSFX", "GameplayOilSFX",
    "GameplayOilP2SFX", "GameplayRoadBlockSFX1", "GameplayRoadBlockSFX2", "GameplayShieldSFX", "GameplayStartSFX",
    "GameplayTurboSFX1", "GameplayTurboSFX2", "GameplayTrafficLightSFX", "MenuBackButtonSFX", "MenuButtonSFX",
    "MenuChangeHelmetButtonSFX", "MenuOptionsSFX", "MenuShopButtonSFX", "MenuBuyObjectSFX", "MenuLevelUpSFX",
    "MenuHomeSceneSFX", "MenuWheelTickSFX", "GameplayFuelLowSFX", "GameplayTrafficLightGoSFX"};
// Numbering starts at 1 because step 0 of a description keeps the plain name, so the unstepped
// coin is already in the list above.
const std::vector<std::string> kCoinSteps = {"GameplayCoinSFX_1", "GameplayCoinSFX_2", "GameplayCoinSFX_3", "GameplayCoinSFX_4",
                                             "GameplayCoinSFX_5", "GameplayCoinSFX_6", "GameplayCoinSFX_7"};

// Gives the 27 named sounds followed by the 7 coin steps, so the parameterised suite covers 34
// sounds. The steps stay in a separate list because the library's Names() is expected to match the
// named sounds alone.
std::vector<std::string> EverySoundPlayed() {
    std::vector<std::string> all = kGameSounds;
    all.insert(all.end(), kCoinSteps.begin(), kCoinSteps.end());
    return all;
}

std::filesystem::path DescriptionFile(const std::string& name) {
    return SoundLibrary::DefaultDescriptionDir() / (name + ".json");
}

// The sounds as the build rendered them (synthesised here only where a file is missing), and
// their measures, made once for all the checks.
const AudioClip& Rendered(const std::string& name) {
    // Static, so the library outlives the references this function hands out and its sounds are
    // not loaded afresh for each check.
    static SoundLibrary library;
    const AudioClip* clip = library.Find(name);
    // Throwing makes GoogleTest report a failure that names the sound, where dereferencing the
    // null pointer would bring down the whole run.
    if (!clip) throw std::runtime_error("no sound " + name);
    return *clip;
}

const ClipLevels& LevelsOf(const std::string& name) {
    // A std::map keeps its elements in place when others are added, so a reference returned
    // earlier stays valid. Callers depend on this when they compare the levels of two sounds in
    // one expression.
    static std::map<std::string, ClipLevels> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, ClipLevels::Measure(Rendered(name))).first;
    return it->second;
}

// Goes straight from text to samples. The name matters little to the result here, but FromJson
// needs one for the sound and for its error messages.
AudioClip RenderJson(const char* text, const std::string& name = "TestSFX") {
    return SoundSynth::Render(SoundDescription::FromJson(name, nlohmann::json::parse(text)));
}

struct Expected {
    bool loop;
    double minSeconds;
    double maxSeconds;
};

// Picks the limits from the name alone, and the first match wins. "MenuST" gets 60 to 90 s as a
// loop, "GameplayVehicleIdleSFX" 1 to 10 s as a loop, and "GameplayCoinSFX_3" falls through to a
// one-shot of 0.03 to 1.5 s. A new loop whose name fits neither pattern would be checked as a
// one-shot.
Expected ExpectedShape(const std::string& name) {
    if (name.ends_with("ST")) return {true, 60, 90};           // soundtracks: a minute or more before they repeat
    if (name.starts_with("GameplayVehicle")) return {true, 1, 10};
    if (name == "MenuLevelUpSFX") return {false, 1, 3.5};       // the fanfare may take its time
    return {false, 0.03, 1.5};
}

} // namespace

TEST(SoundSynth, EveryGameSoundHasADescription) {
    const std::vector<std::string> names = SoundLibrary().Names();
    for (const std::string& sound : kGameSounds) {
        EXPECT_NE(std::find(names.begin(), names.end(), sound), names.end()) << sound;
    }
    // The loop above proves that no sound lacks a description; equal counts then rule out extra
    // ones. A sound added to the game therefore needs both a description and an entry in
    // kGameSounds.
    EXPECT_EQ(names.size(), kGameSounds.size()) << "a description that no part of the game plays";
}

class EverySound : public testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsAudibleUnclippedAndOfSensibleLength) {
    const AudioClip& clip = Rendered(GetParam());
    const ClipLevels& levels = LevelsOf(GetParam());
    const Expected shape = ExpectedShape(GetParam());
    // Tests further down turn times into sample indexes by assuming two interleaved channels at
    // 44100 Hz, so a change of format here would affect them too.
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.Rate(), 44100);
    EXPECT_GE(clip.Duration(), shape.minSeconds);
    EXPECT_LE(clip.Duration(), shape.maxSeconds);
    // With the usual 20·log10 scale, these limits are about 0.025 and 0.5 of full scale for the
    // RMS level, and about 0.89 for the peak.
    EXPECT_GT(ClipLevels::Decibels(levels.rms), -32.0) << "too quiet to hear";
    EXPECT_LT(ClipLevels::Decibels(levels.rms), -6.0) << "painfully loud";
    EXPECT_LE(ClipLevels::Decibels(levels.peak), -1.0) << "no sound peaks above -1 dBFS";
}

TEST_P(EverySound, LoopsJoinWithoutAClickAndEffectsEndInSilence) {
    const AudioClip& clip = Rendered(GetParam());
    const ClipLevels& levels = LevelsOf(GetParam());
    if (ExpectedShape(GetParam()).loop) {
        // The seam is no rougher than the sound itself and far from the jump of a cut waveform.
        EXPECT_LE(levels.seamJump, levels.largestStep);
        // The first limit alone would let a harsh sound with large steps hide a jump. This one
        // ties the seam to the peak: at a peak of 0.8 the jump may be 0.04 at most.
        EXPECT_LE(levels.seamJump, 0.05 * levels.peak);
    } else {
        // Samples are interleaved, so the last one belongs to the right channel and the first to
        // the left. The end is held to 64/32768, about 0.2% of full scale, while a sharp attack
        // may start as high as 2048/32768, or 6.25%.
        const auto& s = clip.Samples();
        EXPECT_LE(std::abs(s[s.size() - 1]), 64) << "ends with a click";
        EXPECT_LE(std::abs(s[0]), 2048) << "starts with a click";
    }
}

// The sound's name becomes the test's name, so one sound can be picked with a filter. GoogleTest
// accepts only letters, digits and underscores there and needs the names to be unique, which
// limits what a sound can be called.
INSTANTIATE_TEST_SUITE_P(GameSounds, EverySound, testing::ValuesIn(EverySoundPlayed()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// What a player on a phone hears: music as loud as other games', an engine and effects a small
// speaker can play, menu buttons of one loudness, the sounds that tell apart what happens.
TEST(SoundSynth, TheMixIsBalancedForAPhone) {
    for (const char* music : {"GameplayST", "MenuST"}) {
        EXPECT_NEAR(LevelsOf(music).loudness, -14.0, 1.0) << music << " is mastered near -14 LUFS";
    }
    for (const char* engine : {"GameplayVehicleIdleSFX", "GameplayVehicleMoveSFX", "GameplayVehicleTurboSFX"}) {
        EXPECT_LE(LevelsOf(engine).lowShare, 0.5) << engine << ": most of it above 300 Hz";
    }
    EXPECT_LE(LevelsOf("GameplayOilP2SFX").lowShare, 0.3);
    // The starting values lie at the far ends of the range, so the first button replaces both.
    // This relies on the readings falling between -200 and 0.
    double quietest = 0, loudest = -200;
    for (const char* button : {"MenuButtonSFX", "MenuBackButtonSFX", "MenuOptionsSFX", "MenuShopButtonSFX", "MenuChangeHelmetButtonSFX"}) {
        quietest = std::min(quietest, LevelsOf(button).momentary);
        loudest = std::max(loudest, LevelsOf(button).momentary);
    }
    EXPECT_LE(loudest - quietest, 3.0) << "the menu's buttons sound equally loud";
    // The turbo hits at once: its first 30 ms already reach half its peak.
    const auto& turbo = Rendered("GameplayTurboSFX1").Samples();
    double start = 0;
    // 30 ms at 44100 Hz is 1323 frames, doubled for the two channels. Dividing by 32768 puts the
    // samples on the same 0 to 1 scale as the measured peak.
    for (std::size_t i = 0; i < 2 * 1323; ++i) start = std::max(start, std::fabs(turbo[i] / 32768.0));
    EXPECT_GE(start, 0.5 * LevelsOf("GameplayTurboSFX1").peak);
    // The coin climbs: every step is higher than the one before; "go" is higher and longer than a light.
    double previous = LevelsOf("GameplayCoinSFX").brightness;
    // The comparison begins at the unstepped coin and moves up with each step, so two equal
    // neighbours fail as well as a falling one.
    for (const std::string& step : kCoinSteps) {
        EXPECT_GT(LevelsOf(step).brightness, previous) << step;
        previous = LevelsOf(step).brightness;
    }
    EXPECT_GT(LevelsOf("GameplayTrafficLightGoSFX").brightness, 1.5 * LevelsOf("GameplayTrafficLightSFX").brightness);
    EXPECT_GT(Rendered("GameplayTrafficLightGoSFX").Duration(), Rendered("GameplayTrafficLightSFX").Duration());
}

TEST(SoundSynth, AMasteredLoopReachesItsLoudnessUnderItsCeilingWithACleanSeam) {
    // The loud, sliding kick stands out above the saw lead, so the loudness target and the 0.8
    // ceiling pull against each other and both have to hold in the same clip. The kick on the
    // first beat also puts a strong attack right at the seam.
    const AudioClip clip = RenderJson(R"({"loop": true, "loudness": -12, "peak": 0.8,
        "instruments": {"lead": {"wave": "saw", "filter": {"type": "lowpass", "cutoff": 3000}},
                        "kick": {"wave": "sine", "freq": 150, "gain": 3, "slide": -24, "slideTime": 0.08,
                                 "envelope": {"attack": 0.001, "decay": 0.12, "sustain": 0, "release": 0.04}}},
        "song": {"tempo": 150, "patterns": {"m": "A4 - - - C5 - - - E5 - - - C5 - - -", "k": "X . . . X . . . X . . . X . . X"},
                 "tracks": [{"instrument": "lead", "patterns": ["m", "m"]}, {"instrument": "kick", "patterns": ["k", "k"]}]}})",
                                      "MasteredST");
    const ClipLevels levels = ClipLevels::Measure(clip);
    EXPECT_NEAR(levels.loudness, -12.0, 1.0);
    // The allowance of 0.001 is about 33 steps of a 16-bit sample, enough for rounding but not for
    // a peak that really passes the ceiling.
    EXPECT_LE(levels.peak, 0.8 + 1e-3);
    EXPECT_LE(levels.seamJump, levels.largestStep);
}

TEST(SoundDescription, AStepIsTheSoundTransposedUnderItsOwnName) {
    // The entries of "steps" are semitones and Step takes an index into them, so Step(1) here
    // means 12 semitones up, not one.
    const SoundDescription d = SoundDescription::FromJson("PingSFX", nlohmann::json::parse(R"({"steps": [0, 12],
        "layers": [{"note": "A4", "length": 0.3, "voice": {}}]})"));
    const SoundDescription up = d.Step(1);
    EXPECT_EQ(up.name, "PingSFX_1");
    // Brightness follows the zero crossings per second: a 440 Hz sine gives about 880 and the
    // octave above about 1760. The margin of 40 absorbs the effect of the clip's ends.
    EXPECT_NEAR(ClipLevels::Measure(SoundSynth::Render(up)).brightness, 2 * ClipLevels::Measure(SoundSynth::Render(d)).brightness, 40);
    EXPECT_EQ(d.Step(0).name, "PingSFX");
}

TEST(SoundSynth, RendersTheSameSamplesEveryTime) {
    for (const char* name : {"GameplayRoadBlockSFX2", "GameplayVehicleMoveSFX"}) {
        // Renders anew from the description and compares sample by sample with the library's clip,
        // with no tolerance. Any randomness in the synthesis therefore has to repeat exactly, and
        // a clip that the library read from a file must hold the very same 16-bit values.
        EXPECT_EQ(SoundSynth::RenderFile(DescriptionFile(name)).Samples(), Rendered(name).Samples()) << name;
    }
}

// The note runs from 0.4 to 0.7 s in a loop of 0.5 s, so its last 0.2 s have to be mixed into the
// beginning. Nothing else plays there, so any sound in the first 0.1 s (4410 frames) is that tail.
TEST(SoundSynth, NoteRingingPastTheLoopEndSoundsAtItsStart) {
    const AudioClip clip = RenderJson(R"({"loop": true, "length": 0.5, "layers": [
        {"start": 0.4, "length": 0.3, "note": "A4", "voice": {"envelope": {"attack": 0.01, "sustain": 1, "release": 0.01}}}]})");
    // 0.5 s at 44100 Hz: the ringing note must not lengthen the loop. This is an ASSERT because
    // the scan below reads a fixed number of samples.
    ASSERT_EQ(clip.Frames(), 22050u);
    const auto& s = clip.Samples();
    double head = 0;
    for (std::size_t i = 0; i < 2 * 4410; ++i) head = std::max(head, std::fabs(s[i] / 32768.0));
    EXPECT_GT(head, 0.5) << "the tail of the note was dropped instead of folded into the start";
}

// In 0.1 s the tone makes 44.33 cycles and the vibrato 0.77, so neither comes back to its starting
// phase and a plain cut would leave a jump.
TEST(SoundSynth, WholeLayerJoinsEvenAtAnAwkwardPitch) {
    const AudioClip clip = RenderJson(R"({"loop": true, "length": 0.1, "layers": [{"whole": true, "freq": 443.3,
        "voice": {"wave": "saw", "vibrato": {"rate": 7.7, "depth": 0.5}, "filter": {"type": "lowpass", "cutoff": 2000}}}]})");
    const ClipLevels levels = ClipLevels::Measure(clip);
    EXPECT_LE(levels.seamJump, levels.largestStep);
    // Silence would have a perfect seam, so this makes sure that there is something to join.
    EXPECT_GT(levels.rms, 0.1);
}

TEST(SoundSynth, PitchComesFromTheNoteTheFrequencyOrTheVoice) {
    // The third case shows which setting wins: the voice's own 1000 Hz overrides the layer's A3.
    // In the fourth, 12 semitones double 100 Hz to 200. The last takes the separate path of a
    // layer that fills a whole loop.
    const std::vector<std::pair<const char*, double>> cases = {
        {R"({"layers": [{"note": "A3", "length": 1, "voice": {}}]})", 220},
        {R"({"layers": [{"freq": 55, "length": 1, "voice": {}}]})", 55},
        {R"({"layers": [{"note": "A3", "length": 1, "voice": {"freq": 1000}}]})", 1000},
        {R"({"layers": [{"freq": 100, "length": 1, "voice": {"transpose": 12}}]})", 200},
        {R"({"loop": true, "length": 1, "layers": [{"whole": true, "freq": 80, "voice": {}}]})", 80},
    };
    // The margin grows with the pitch: 220 Hz must measure 440 give or take 15, and 1000 Hz must
    // measure 2000 give or take 54.
    for (const auto& [text, hz] : cases) {
        // A sine crosses zero twice a cycle.
        EXPECT_NEAR(ClipLevels::Measure(RenderJson(text)).brightness, 2 * hz, 0.05 * hz + 4) << text;
    }
}

TEST(SoundSynth, SongLengthFollowsTempoAndBars) {
    // No length is given, so it has to come from the song. Each pattern has 16 steps, which make
    // one bar, and the trailing dots count in full although no new note starts on them.
    const AudioClip clip = RenderJson(R"({"loop": true, "instruments": {"i": {"wave": "sine"}},
        "song": {"tempo": 120, "patterns": {"p": "C4 . . . E4 . . . G4 . . . . . . ."},
                 "tracks": [{"instrument": "i", "patterns": ["p", "p"]}]}})");
    EXPECT_NEAR(clip.Duration(), 4.0, 1.0 / 44100);  // two bars of four beats at two beats a second
}

TEST(SoundSynth, ScalesToTheRequestedPeak) {
    // A gain of 40 drives the square wave far past full scale. The peak must still land at 0.5, so
    // scaling has to come before the samples are squeezed into 16 bits.
    const AudioClip clip = RenderJson(R"({"peak": 0.5, "layers": [{"note": "A4", "length": 0.2,
        "voice": {"wave": "square", "gain": 40}}]})");
    EXPECT_NEAR(ClipLevels::Measure(clip).peak, 0.5, 0.01);
}

TEST(SoundDescription, NamesNotesLikeAKeyboard) {
    // Equal temperament from A4 = 440 Hz, with the octave number changing at C: C4 lies nine
    // semitones below A4, so 440 · 2^(-9/12) = 261.626.
    const std::vector<std::pair<std::string, double>> notes = {
        {"A4", 440.0}, {"A3", 220.0}, {"C4", 261.626}, {"C#5", 554.365}, {"Eb3", 155.563}, {"B0", 30.868}};
    for (const auto& [note, hz] : notes) {
        // Has to be an ASSERT, since the next line dereferences the optional and an empty one
        // would be undefined behaviour.
        ASSERT_TRUE(SoundDescription::NoteFrequency(note).has_value()) << note;
        EXPECT_NEAR(*SoundDescription::NoteFrequency(note), hz, 0.01) << note;
    }
    // Names need a capital letter from A to G and a single-digit octave. "Cb" already fails for
    // want of an octave, so it says nothing about flats on C.
    for (const char* bad : {"H2", "A", "A#", "C10", "c4", "Cb", ""}) {
        EXPECT_FALSE(SoundDescription::NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(SoundDescription, RejectsBrokenDescriptionsWithTheSoundsName) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"layers": [{"voice": {"wave": "kazoo"}}]})", "unknown wave"},
        {R"({"layers": [{"instrument": "missing"}]})", "unknown instrument"},
        {R"({"layers": [{"whole": true, "voice": {}}]})", "only a loop"},
        {R"({"loop": true, "layers": [{"voice": {}}]})", "needs a length"},
        {R"({"layers": [{"note": "Q9", "voice": {}}]})", "bad note"},
        {R"({"instruments": {"i": {}}, "song": {"patterns": {"p": "C4 . ."},
            "tracks": [{"instrument": "i", "patterns": ["p"]}]}})", "not whole bars"},
        {R"({"instruments": {"i": {}}, "song": {"patterns": {"p": "C4 . . . . . . . . . . . . . . .", "q": "x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x"},
            "tracks": [{"instrument": "i", "patterns": ["p"]}, {"instrument": "i", "patterns": ["q"]}]}})", "as long as the song"},
        {R"({"layers": [{"voice": {"gain": "loud"}}]})", "must be a number"},
        {R"({})", "nothing to play"},
        {R"({"loop": true, "length": 1e9, "layers": [{"voice": {}}]})", "longer than 300 s"},
        {R"({"layers": [{"start": 1e12, "voice": {}}]})", "runs past 300 s"},
        {R"({"instruments": {"i": {}}, "song": {"tempo": 20, "beatsPerBar": 1e12, "patterns": {"p": "C4"},
            "tracks": [{"instrument": "i", "patterns": ["p"]}]}})", "not whole bars"},
    };
    // Only FromJson runs here, so it has to find each of these faults itself, including the
    // enormous lengths, before anything is rendered. The JSON library's own exceptions do not
    // derive from std::runtime_error, so a wrong type such as a gain of "loud" must be turned into
    // one that names the sound.
    for (const auto& [text, reason] : cases) {
        try {
            SoundDescription::FromJson("BrokenSFX", nlohmann::json::parse(text));
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("BrokenSFX"), std::string::npos) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

TEST(ClipLevels, SeesAClickAtALoopSeam) {
    std::vector<int16_t> samples;
    for (int i = 0; i < 1000; ++i) samples.push_back(static_cast<int16_t>(i * 10));  // a ramp that jumps back
    const ClipLevels levels = ClipLevels::Measure(AudioClip("Ramp", samples, 1, 44100));
    // The ramp climbs by 10 a sample up to 9990 and wraps to 0, so the seam jumps by 9990/32768,
    // about 0.305, which equals the peak. That is twenty times the 5% limit the loop check uses,
    // proof that the check would notice such a click.
    EXPECT_NEAR(levels.seamJump, 9990 / 32768.0, 1e-6);
    EXPECT_GT(levels.seamJump, 0.05 * levels.peak);
}
