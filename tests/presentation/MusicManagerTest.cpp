/*
 * Plays music, effects and engine loops through a MusicManager and judges them by what a recording
 * audio device logged. A test stores the preferences it needs, calls Build to wire the manager
 * into a world with silent clips, triggers sounds, then steps the world at 60 frames a second and
 * reads the device's events or the current volume of a voice. The order matters, because
 * preferences stored after Build count only once the manager is told to load them again. Level-up
 * panel and screen fade tests use the same manager to check that other components reach it.
 */
#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Vibration.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "core/GameCatalogue.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/ILevelUpPanel.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "scenes/PresentationTemplates.h"
#include "presentation/MusicManager.h"
#include "presentation/MusicManagerLoader.h"
#include "presentation/ScreenFadeFx.h"

using namespace brivex;

namespace {
class MusicManagerTest : public test::TempDataFolderTest {
protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        world = MakeWorld(); // holds the preferences a test stores before Build
    }
    // Wires the manager by hand: one clip for each name it publishes, four children, a loader
    // holding the clip lists and five audio sources on the shared device. Preferences must be
    // stored before this call.
    void Build() {
        clips.clear();
        for (const auto* names : {&MusicManager::SoundtrackNames(), &MusicManager::VehicleEffectNames(),
                                  &MusicManager::EffectNames()}) {
            for (const auto& n : *names) {
                // Two channels at 44100 Hz with 44100 * 2 zero samples make one second of silence.
                // Tests tell clips apart by name, so the content doesn't matter.
                clips.push_back(std::make_unique<AudioClip>(n, std::vector<int16_t>(44100 * 2, 0), 2, 44100));
            }
        }
        GameObject* root = world->CreateObject("MusicManager");
        // The root stays inactive until its lists and sources are filled in, so that nothing on it
        // starts half wired.
        root->SetActive(false);
        for (const char* n : {"Soundtrack", "VehicleEffects", "Effects", "Loader"}) world->CreateObject(n, &root->transform());
        // Index 3 is "Loader", the last name in the list above; reordering that list would put the
        // component on another child.
        auto* loader = root->transform().GetChild(3)->gameObject().AddComponent<MusicManagerLoader>();
        // One index runs through all three loops, because clips holds the three name lists back to
        // back. With 3 soundtracks and 4 vehicle effects, for instance, the effects would begin at
        // clips[7].
        size_t i = 0;
        for (; i < MusicManager::SoundtrackNames().size(); ++i) loader->soundtracksToLoad.push_back(clips[i].get());
        for (std::size_t v = 0; v < MusicManager::VehicleEffectNames().size(); ++v) loader->vehicleEffectsToLoad.push_back(clips[i++].get());
        for (; i < clips.size(); ++i) loader->effectsToLoad.push_back(clips[i].get());
        music = root->AddComponent<MusicManager>();
        music->soundtrackSource = std::make_unique<AudioSource>(device);
        music->vehicleEffectsSource = std::make_unique<AudioSource>(device);
        music->effectsSource = std::make_unique<AudioSource>(device);
        music->vehicleIdleSource = std::make_unique<AudioSource>(device);
        music->vehicleTurboSource = std::make_unique<AudioSource>(device);
        root->SetActive(true);
    }
    void TearDown() override {
        // The world goes first, while the clips and the device that its audio sources use are
        // still alive.
        world.reset();
        TempDataFolderTest::TearDown();
    }
    // Counts the starts of a clip over the device's whole log, so a voice that has since stopped
    // still counts.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : device.Events()) n += e.op == AudioOp::Play && e.clip == clip;
        return n;
    }
    // The volume the device plays the last voice of that clip at (-1 when it is not playing).
    float VolumeOf(const std::string& clip) const {
        for (auto e = device.Events().rbegin(); e != device.Events().rend(); ++e) {
            if (e->op == AudioOp::Play && e->clip == clip) return device.Volume(e->voice);
        }
        return -1;
    }
    // Steps whole frames and drops a fraction: 0.25 s gives 15 steps.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->Step(1.0f / 60);
    }
    // Members are destroyed in reverse order, so the device and the clips, declared first, outlast
    // the world.
    RecordingAudioDevice device;
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::unique_ptr<World> world;
    // Owned by the world: null until Build and not to be used after TearDown.
    MusicManager* music = nullptr;
};
} // namespace

// Asking for the soundtrack already active starts nothing. Stopping clears the active name, so the
// same request then counts as new and the total rises to 2.
TEST_F(MusicManagerTest, SoundtrackIsNotRestartedAndStopForgetsIt) {
    Build();
    music->PlayMusic("MenuST");
    music->PlayMusic("MenuST");
    EXPECT_EQ(Plays("MenuST"), 1);
    music->StopMusic();
    EXPECT_EQ(music->activeSoundtrack(), "");
    music->PlayMusic("MenuST");
    EXPECT_EQ(Plays("MenuST"), 2);
}

TEST_F(MusicManagerTest, OptionsGateMusicEffectsAndVibration) {
    PreferenceStore::SetFloat("OptionsMusic", 0);
    PreferenceStore::SetFloat("OptionsSfx", 0.5f);
    PreferenceStore::SetFloat("OptionsVibration", 0);
    Build();
    music->PlayMusic("GameplayST");
    EXPECT_EQ(Plays("GameplayST"), 0) << "music volume 0 starts no soundtrack";
    music->PlayEffect("MenuButtonSFX", 0.6f);
    ASSERT_EQ(Plays("MenuButtonSFX"), 1);
    // The requested volume is scaled by the effects option: 0.6 * 0.5 = 0.3. The play must be the
    // newest event for back() to find it.
    EXPECT_NEAR(device.Events().back().volume, 0.3f, 1e-6);
    music->Vibrate();
    EXPECT_EQ(Vibration::Of(*world).count(), 0);

    PreferenceStore::SetFloat("OptionsMusic", 0.7f);
    PreferenceStore::SetFloat("OptionsVibration", 1);
    // The manager is already running, so the changed options are loaded explicitly before the next
    // sounds.
    music->LoadOptionsAudioPrefs();
    music->PlayMusic("GameplayST");
    EXPECT_EQ(Plays("GameplayST"), 1);
    EXPECT_NEAR(device.Events().back().volume, 0.7f, 1e-6);
    music->Vibrate();
    EXPECT_EQ(Vibration::Of(*world).count(), 1);
}

TEST_F(MusicManagerTest, OnlyTheFirstManagerSurvives) {
    Build();
    MusicManager* first = music;
    GameObject* copy = world->CreateObject("MusicManager2");
    copy->AddComponent<MusicManager>();
    // The step gives the second manager's object time to be removed before the lookup by name.
    world->Step(1.0f / 60);
    EXPECT_EQ(MusicManager::Instance(), first);
    EXPECT_EQ(world->Find("MusicManager2"), nullptr);
}

TEST_F(MusicManagerTest, LevelUpPanelShowsBothLevelsAndTanksAndChimesAfterOnePointSixSeconds) {
    // The panel shows fuel capacities from the catalogue, so its data must exist before the panel
    // is filled.
    GameCatalogue::GenerateDataInfo();
    Build();
    TemplateRegistry templates;
    RegisterPresentationTemplates(templates);
    GameObject* canvas = ui::CreateCanvas(*world, "MainCanvas");
    GameObject* panel = templates.Find(kLevelUpPanelTemplate)->Instantiate(*world, &canvas->transform());
    auto* levelUp = panel->GetComponent<ILevelUpPanel>();
    ASSERT_NE(levelUp, nullptr) << "the template brings its own controller";
    levelUp->SetPlayerLevel(4, 5);
    // A label that isn't visible reads as empty text and so fails the comparison. The path itself
    // must exist, since the result of Find is dereferenced.
    auto text = [&](const char* path) { return ui::VisibleTextOf(panel->transform().Find(path)->gameObject()).value_or(""); };
    EXPECT_EQ(text("Header/Levels/OldLevel"), "4");
    EXPECT_EQ(text("Header/Levels/NewLevel"), "5");
    // The old capacity is read with the old level, 4, in its key and formatted like the panel's
    // text; the new one is pinned to a literal.
    EXPECT_EQ(text("Fuel/OldFuel"), GameManagerScript::NumericFormat(GameSaveManager::LoadValueFromFile("data.fuel.capacity.4", 0)));
    EXPECT_EQ(text("Fuel/NewFuel"), "70");
    for (int i = 0; i < 90; ++i) world->Step(1.0f / 60); // 1.5 s
    EXPECT_EQ(Plays("MenuLevelUpSFX"), 0);
    // Twelve more frames reach 102 / 60 = 1.7 s, so the chime has to fall between 1.5 and 1.7 s.
    for (int i = 0; i < 12; ++i) world->Step(1.0f / 60);
    EXPECT_EQ(Plays("MenuLevelUpSFX"), 1);
}

TEST_F(MusicManagerTest, TheMusicFadesOutWithTheScreenGoingBlack) {
    Build();
    music->PlayMusic("MenuST");
    GameObject* cover = world->CreateObject("ScreenFade");
    auto* fade = cover->AddComponent<ScreenFadeFx>();
    bool loaded = false;
    fade->StartFadeInFx([&] { loaded = true; }, false);
    // Copied, because later events may move the device's log in memory. No frame has been stepped
    // yet, so the music fade has to begin within the call itself.
    const AudioEvent last = device.Events().back();
    EXPECT_EQ(last.op, AudioOp::FadeOut);
    EXPECT_EQ(last.clip, "MenuST");
    // For a FadeOut event the volume field carries the duration in seconds.
    EXPECT_FLOAT_EQ(last.volume, ScreenFadeFx::kFadeSeconds) << "over the fade's own time";
    EXPECT_EQ(music->activeSoundtrack(), "");
    // Stops as soon as the callback has run, and gives up after 40 frames, about 0.67 s.
    for (int i = 0; i < 40 && !loaded; ++i) world->Step(1.0f / 60);
    EXPECT_TRUE(loaded);
    music->PlayMusic("MenuST");
    EXPECT_EQ(Plays("MenuST"), 2) << "the next scene starts its soundtrack anew";
}

// Three loops, idle, cruise and turbo, run together and share the volume given at the start, 0.3.
// Driving state only shifts that volume between them, and pausing lowers it.
TEST_F(MusicManagerTest, TheEngineFollowsTheVehicleAndGoesQuietUnderThePause) {
    Build();
    music->PlayVehicleEffect("GameplayVehicleMoveSFX", 0.3f, true);
    const char* idle = "GameplayVehicleIdleSFX";
    const char* cruise = "GameplayVehicleMoveSFX";
    const char* turbo = "GameplayVehicleTurboSFX";
    EXPECT_FLOAT_EQ(VolumeOf(cruise), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(idle), 0.0f) << "its other loops start with it, silent";
    EXPECT_FLOAT_EQ(VolumeOf(turbo), 0.0f);
    struct Case {
        const char* name;
        float speedShare;
        bool turbo, braking;
        // The clip expected to be at least as loud as the other two once the mix has settled.
        const char* loudest;
    };
    const Case cases[] = {{"slowest", 0, false, false, idle},
                          {"top speed", 1, false, false, cruise},
                          {"turbo", 0.8f, true, false, turbo},
                          {"braking", 0.8f, false, true, idle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        music->SetVehicleSound(c.speedShare, c.turbo, c.braking);
        // Volumes glide towards their new mix, so a second passes before they are compared.
        Run(1.0f);
        const float heard[] = {VolumeOf(idle), VolumeOf(cruise), VolumeOf(turbo)};
        const float loudest = VolumeOf(c.loudest);
        for (float v : heard) EXPECT_LE(v, loudest);
        // 0.15 is half of the 0.3 base, so the leading loop must carry more than half of the full
        // volume.
        EXPECT_GT(loudest, 0.15f);
        EXPECT_LE(heard[0] + heard[1] + heard[2], 0.3f + 1e-4f) << "crossfaded, never louder than the one loop";
    }
    music->SetVehicleSound(1, false, false);
    Run(1.0f);
    Time::SetTimeScale(0);  // the pause panel stops the game's clock, not the engine's glide
    music->DuckVehicle(true);
    Run(1.0f);
    EXPECT_NEAR(VolumeOf(cruise), 0.3f * MusicManager::kVehicleDuck, 0.01f);
    // The time scale is global and must return to 1, or the clock would stay stopped for whatever
    // runs next.
    Time::SetTimeScale(1);
    music->DuckVehicle(false);
    Run(1.0f);
    EXPECT_NEAR(VolumeOf(cruise), 0.3f, 0.01f);
    music->StopVehicleEffects();
    // Stopped voices report -1, which tells them apart from loops that are merely silent at 0.
    for (const char* clip : {idle, cruise, turbo}) EXPECT_FLOAT_EQ(VolumeOf(clip), -1.0f) << clip;
}

TEST_F(MusicManagerTest, CoinsCloseTogetherClimbAScaleAndAPauseStartsItAgain) {
    Build();
    // Reads the newest event of whatever kind, so it must be called right after PlayEffect.
    auto lastPlayed = [&] { return device.Events().back().clip; };
    std::vector<std::string> streak;
    for (int coin = 0; coin < 10; ++coin) {
        music->PlayEffect("GameplayCoinSFX", 0.4f);
        streak.push_back(lastPlayed());
        Run(0.25f);
    }
    // The first coin plays the plain clip, the second _1 and so on to _7 at the eighth; coins nine
    // and ten repeat _7.
    const std::vector<std::string> expected = {"GameplayCoinSFX",   "GameplayCoinSFX_1", "GameplayCoinSFX_2", "GameplayCoinSFX_3",
                                               "GameplayCoinSFX_4", "GameplayCoinSFX_5", "GameplayCoinSFX_6", "GameplayCoinSFX_7",
                                               "GameplayCoinSFX_7", "GameplayCoinSFX_7"};
    EXPECT_EQ(streak, expected) << "a step a coin, staying on the top note";
    // With the 0.25 s already run after the tenth coin, the gap is 1.25 s, long enough to end the
    // streak.
    Run(1.0f);
    music->PlayEffect("GameplayCoinSFX", 0.4f);
    EXPECT_EQ(lastPlayed(), "GameplayCoinSFX");
}
