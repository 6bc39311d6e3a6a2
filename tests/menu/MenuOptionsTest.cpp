// The options of the home: control scheme, language, vibration and the two volume sliders, with
// damaged stored values that must never stop the home from opening.
#include "menu/MenuSceneFixture.h"

#include <algorithm>
#include <set>

#include "menu/MusicSlider.h"
#include "platform/PreferenceStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "presentation/MusicManager.h"

using namespace brivex;

namespace {

class MenuOptionsTest : public test::MenuSceneFixture {
protected:
    bool TickShown(const std::string& button) {
        GameObject* object = FindAny(button);
        return object && object->transform().GetChild(1)->gameObject().activeSelf();
    }
    std::vector<int> TickedSchemes() {
        std::vector<int> ticked;
        for (int i = 1; i <= 5; ++i) {
            if (TickShown("ControlsScheme" + std::to_string(i) + "Button")) ticked.push_back(i);
        }
        return ticked;
    }
    void OpenCommands() {
        Tap("OptionsButton");
        Tap("ShowCommandsButton");
    }
    Slider* SliderNamed(const char* name) {
        GameObject* object = FindAny(name);
        return object ? object->GetComponent<Slider>() : nullptr;
    }
    bool VibrationTick(const char* button) {
        GameObject* object = FindAny(button);
        Transform* tick = object ? object->transform().Find("Tick") : nullptr;
        return tick && tick->gameObject().activeSelf();
    }
    bool Interactable(const char* name) {
        GameObject* object = FindAny(name);
        return object && object->GetComponent<Button>()->interactable();
    }
};

class MenuSchemeChoice : public MenuOptionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuSchemeChoice, ShowsOnlyItsTickAndStoresIt) {
    ASSERT_NE(OpenMenu(), nullptr);
    OpenCommands();
    const int scheme = GetParam();
    Tap("ControlsScheme" + std::to_string(scheme) + "Button");
    // The braces make a vector with the scheme as its single element; parentheses would make one
    // of that many zeros.
    EXPECT_EQ(TickedSchemes(), std::vector<int>{scheme});
    GameSaveManager::Open(); // what the disk holds
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.controls.scheme", 0), scheme);
}

INSTANTIATE_TEST_SUITE_P(Schemes, MenuSchemeChoice, ::testing::Values(1, 2, 3, 4, 5));

// A stored text and the ticks it must lead to. An empty list means that no scheme is ticked.
struct BadScheme {
    const char* stored;
    std::vector<int> ticked;
};

class MenuStoredScheme : public MenuOptionsTest, public ::testing::WithParamInterface<BadScheme> {};

TEST_P(MenuStoredScheme, OnlyASchemeFromOneToFiveIsTicked) {
    // The capture has to begin before the home opens, because the stored scheme is read while it
    // opens.
    test::LogCapture log;
    GameSaveManager::SaveKeyToFile("player.controls.scheme", std::string(GetParam().stored));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(TickedSchemes(), GetParam().ticked) << GetParam().stored;
    // The warning is required only where nothing is ticked; for the other rows the log is left
    // unchecked.
    if (GetParam().ticked.empty()) {
        EXPECT_GT(log.Count(LogLevel::Warning), 0u);
    }
    // The damaged value is left for the player to mend by choosing a scheme.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.controls.scheme", std::string()), GetParam().stored);
}

// Numbers outside 1 to 5 are read but match no button, so nothing is ticked. A text that is no
// number at all, such as "two", falls back to scheme 1.
INSTANTIATE_TEST_SUITE_P(Stored, MenuStoredScheme,
                         ::testing::Values(BadScheme{"4", {4}}, BadScheme{"7", {}}, BadScheme{"0", {}},
                                           BadScheme{"-2", {}}, BadScheme{"two", {1}}));

TEST_F(MenuOptionsTest, EnglishRelabelsTheHomeAtOnceAndRewritesTheTexts) {
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(TextOf("PlayButton/Text"), "gioca");
    Tap("OptionsButton");
    Tap("EnglishButton");
    EXPECT_TRUE(TickShown("EnglishButton"));
    EXPECT_FALSE(TickShown("ItalianButton"));
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.options.language", std::string()), "en");
    // Reopening the save drops what is held in memory, so the English texts below must have
    // reached the disk.
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadLocalizedString("home.buttons.play.1", "?"), "play");
    // Compared with the stored text and not with a fixed word, so this checks the link between
    // label and key and survives a new translation.
    EXPECT_EQ(TextOf("ShowCommandsButton/Text"), GameSaveManager::LoadLocalizedString("home.options.scheme", "?"));
    Tap("CloseOptionsButton");
    // The home's own labels are read after the options close; the change of language needs no new
    // opening of the home.
    EXPECT_EQ(TextOf("PlayButton/Text"), "play");
    EXPECT_EQ(TextOf("SelectModeButton1/DescrText"), "academy");
}

TEST_F(MenuOptionsTest, AnUnknownLanguageShowsEnglishTickedAndSaysSo) {
    test::LogCapture log;
    GameSaveManager::SaveKeyToFile("player.options.language", std::string("fr"));
    ASSERT_NE(OpenMenu(), nullptr);
    // The ticks are checked without opening the options, since they are already set when the home
    // opens.
    EXPECT_TRUE(TickShown("EnglishButton"));
    EXPECT_FALSE(TickShown("ItalianButton"));
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.options.language"));
}

TEST_F(MenuOptionsTest, VibrationChoiceIsStoredAndHeardAtOnce) {
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_FALSE(Interactable("VibrationOnButton"));
    EXPECT_TRUE(Interactable("VibrationOffButton"));
    // The choice that is on carries the tick, as the language does.
    EXPECT_TRUE(VibrationTick("VibrationOnButton"));
    EXPECT_FALSE(VibrationTick("VibrationOffButton"));
    Tap("OptionsButton");
    Tap("VibrationOffButton");
    EXPECT_TRUE(Interactable("VibrationOnButton"));
    EXPECT_FALSE(Interactable("VibrationOffButton"));
    EXPECT_FALSE(VibrationTick("VibrationOnButton"));
    EXPECT_TRUE(VibrationTick("VibrationOffButton"));
    EXPECT_FALSE(MusicManager::Instance()->vibrationOn());
    PreferenceStore::Reset(); // read back from the disk
    EXPECT_EQ(PreferenceStore::GetFloat("OptionsVibration", -1), 0.0f);
    ASSERT_NE(OpenMenu(), nullptr); // the next home start shows it too
    EXPECT_FALSE(VibrationTick("VibrationOnButton"));
    EXPECT_TRUE(VibrationTick("VibrationOffButton"));
}

TEST_F(MenuOptionsTest, SlidersShowTheVolumesThePlayerHears) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("OptionsButton");
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider")->value(), 0.4f);
    EXPECT_FLOAT_EQ(SliderNamed("SfxSlider")->value(), 1.0f);
    // The slider and the music manager must agree, or the handle would show a volume other than
    // the one heard.
    EXPECT_FLOAT_EQ(MusicManager::Instance()->musicVolumeScale(), 0.4f);
}

TEST_F(MenuOptionsTest, AStoredVolumeOutOfRangeIsShownWithinIt) {
    // 7.5 lies above the slider's top and is shown as 1.0.
    PreferenceStore::SetFloat("OptionsMusic", 7.5f);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider")->value(), 1.0f);
}

TEST_F(MenuOptionsTest, MovingASliderIsHeardAtOnceAndStoredWhenTheOptionsClose) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("OptionsButton");
    // Moving to 0 and back up to 0.8 passes through silence, and MenuST must still be the active
    // soundtrack afterwards.
    SliderNamed("MusicSlider")->SetValue(0);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->musicVolumeScale(), 0.0f);
    // While the options are open, a new volume lives only in the music manager; the preference is
    // written when they close.
    EXPECT_FALSE(PreferenceStore::HasKey("OptionsMusic"));
    SliderNamed("MusicSlider")->SetValue(0.8f);
    EXPECT_FLOAT_EQ(MusicManager::Instance()->musicVolumeScale(), 0.8f);
    EXPECT_EQ(MusicManager::Instance()->activeSoundtrack(), "MenuST");
    Tap("CloseOptionsButton");
    EXPECT_FALSE(Visible("OptionsPanel"));
    // Drops the values held in memory, so the 0.8 read next comes from the disk.
    PreferenceStore::Reset();
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsMusic", -1), 0.8f);
    // The effects slider was never moved: nothing is written for it.
    EXPECT_FALSE(PreferenceStore::HasKey("OptionsSfx"));
}

TEST_F(MenuOptionsTest, AnEffectPlaysAtTheEffectsVolumeTimesItsOwnScale) {
    // What the device is given, not the manager's fields: after the stored options load, while
    // the slider moves (its preview), once the panel closes, and in the next scene.
    struct Case {
        const char* name;
        float stored;  // < 0: nothing stored
        float moved;   // < 0: the slider is left alone
        float heard;   // the effects volume every effect is scaled by
    };
    const Case cases[] = {{"defaults", -1, -1, 1.0f},
                          {"stored 0.5", 0.5f, -1, 0.5f},
                          {"moved to 0.5", -1, 0.5f, 0.5f},
                          {"stored 0.5, moved to 0.8", 0.5f, 0.8f, 0.8f}};
    auto& device = static_cast<RecordingAudioDevice&>(world->Service<AudioSystem>()->device());
    auto lastVolumeOf = [&](const std::string& clip) {
        for (auto e = device.Events().rbegin(); e != device.Events().rend(); ++e) {
            if (e->op == AudioOp::Play && e->clip == clip) return e->volume;
        }
        return -1.0f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::Reset();
        if (c.stored >= 0) PreferenceStore::SetFloat("OptionsSfx", c.stored);
        MusicManager::Instance()->LoadOptionsAudioPrefs();
        ASSERT_NE(OpenMenu(), nullptr);
        Tap("OptionsButton");
        EXPECT_NEAR(lastVolumeOf("MenuOptionsSFX"), 0.6f * (c.stored >= 0 ? c.stored : 1.0f), 1e-4);
        if (c.moved >= 0) {
            Run(0.3f);  // past the preview's gap
            SliderNamed("SfxSlider")->SetValue(c.moved);
            EXPECT_NEAR(lastVolumeOf("MenuButtonSFX"), 0.6f * c.moved, 1e-4) << "the slider's preview";
        }
        Tap("CloseOptionsButton");
        EXPECT_NEAR(lastVolumeOf("MenuOptionsSFX"), 0.6f * c.heard, 1e-4) << "closing the options";
        ASSERT_NE(OpenMenu(), nullptr);
        Tap("PlayButton");
        EXPECT_NEAR(lastVolumeOf("MenuButtonSFX"), 0.6f * c.heard, 1e-4) << "a button in the next scene";
    }
}

TEST_F(MenuOptionsTest, FromSilenceTheMusicSliderStartsTheSoundtrack) {
    // The order matters: the stored 0 is set first, the manager then takes it in, and stopping the
    // music clears the soundtrack. The home thus opens in silence and must not start MenuST by
    // itself.
    PreferenceStore::SetFloat("OptionsMusic", 0);
    MusicManager::Instance()->LoadOptionsAudioPrefs();
    MusicManager::Instance()->StopMusic();
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(MusicManager::Instance()->activeSoundtrack(), "");
    Tap("OptionsButton");
    // Leaving 0 has to start the soundtrack and not just raise the volume, as nothing is playing
    // yet.
    SliderNamed("MusicSlider")->SetValue(0.5f);
    EXPECT_EQ(MusicManager::Instance()->activeSoundtrack(), "MenuST");
}

TEST_F(MenuOptionsTest, CreditsOpenAndCloseOverTheOptions) {
    ASSERT_NE(OpenMenu(), nullptr);
    Tap("OptionsButton");
    Tap("CreditsButton");
    EXPECT_TRUE(Visible("CreditsPanel"));
    Tap("CloseCreditsButton");
    EXPECT_FALSE(Visible("CreditsPanel"));
    // Closing the credits goes back one level and leaves the options open beneath.
    EXPECT_TRUE(Visible("OptionsPanel"));
}

// One save key with an unusable value, and the coins and level the home must show in spite of it.
struct DamagedValue {
    const char* key;
    const char* value;
    const char* coinsShown;
    const char* levelShown;
};

class MenuDamagedSave : public MenuOptionsTest, public ::testing::WithParamInterface<DamagedValue> {};

TEST_P(MenuDamagedSave, TheHomeStillOpensWithTheDefault) {
    GameSaveManager::SaveKeyToFile(GetParam().key, std::string(GetParam().value));
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_TRUE(Visible("HomePanel"));
    EXPECT_EQ(TextOf("PlayerCoinsText"), GetParam().coinsShown);
    EXPECT_EQ(TextOf("PlayerLevelText"), GetParam().levelShown);
    // Reading as text gives back exactly what was stored, so opening the home has not replaced the
    // damaged value with the default.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile(GetParam().key, std::string()), GetParam().value);
}

// The rows cover texts where a number belongs, numbers out of range, codes that match nothing and
// an empty code. All expect 0 coins and level 1, so one bad key must not disturb the other values
// on show.
INSTANTIATE_TEST_SUITE_P(Values, MenuDamagedSave,
                         ::testing::Values(DamagedValue{"player.currency.coins", "lots", "0", "1"},
                                           DamagedValue{"player.level", "x", "0", "1"},
                                           DamagedValue{"data.level.expNeeded.1", "0", "0", "1"},
                                           DamagedValue{"player.exp", "-40", "0", "1"},
                                           DamagedValue{"player.pilot.model", "pilot_model_99", "0", "1"},
                                           DamagedValue{"player.vehicle.model", "", "0", "1"},
                                           DamagedValue{"player.pilot.helmet", "h99", "0", "1"}));

} // namespace

// Each scheme shows a small picture of its buttons, and no two schemes show the same one.
TEST_F(MenuOptionsTest, EachControlSchemeShowsAPictureOfItsOwnButtons) {
    ASSERT_NE(OpenMenu(), nullptr);
    OpenCommands();
    std::set<std::string> pictures;
    for (int scheme = 1; scheme <= 5; ++scheme) {
        GameObject* picture = FindAny("ControlsScheme" + std::to_string(scheme) + "Button/SchemePicture");
        ASSERT_NE(picture, nullptr) << scheme;
        EXPECT_TRUE(picture->activeInHierarchy()) << scheme;
        std::vector<std::pair<float, std::string>> parts;
        for (Transform* part : picture->transform().children()) {
            const Image* image = part->gameObject().GetComponent<Image>();
            ASSERT_TRUE(image && image->sprite) << scheme;
            parts.push_back({part->localPosition().x * 100 - part->localPosition().y, image->sprite->address});
        }
        std::sort(parts.begin(), parts.end());
        std::string layout;
        for (const auto& [at, sprite] : parts) layout += sprite + " ";
        EXPECT_NE(layout.find("ui_brake_pedal"), std::string::npos) << scheme;
        EXPECT_NE(layout.find("ui_arrow_up"), std::string::npos) << scheme;
        EXPECT_TRUE(pictures.insert(layout).second) << "scheme " << scheme << " shows another's picture: " << layout;
    }
}
