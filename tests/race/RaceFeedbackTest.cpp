// What the race shows of the player's inputs and of its hits: the tail lamp and the pressed
// pedals while the brake is held, by any input; the flat tyres after a spike strip; captions on
// the end buttons that keep clear of their icons and of the buttons' gloss.
#include <gtest/gtest.h>

#include <string>

#include "RaceTestWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiQuery.h"
#include "race/VehicleBrakeLights.h"
#include "race/VehicleFlatTyres.h"

using namespace brivex;

namespace {

// Loads the race scene and finds the parts that show feedback by their names and paths. Loading
// again replaces the scene, so the vehicle pointer is renewed with each start, and pointers taken
// from an earlier scene must not be used afterwards.
class RaceFeedbackTest : public test::RaceTestWorld {
protected:
    void StartOn(int scheme) {
        LoadRaceScene(1920, 1080, scheme);
        // Waits at most 600 frames for the start. The manager is asked for on each pass, because
        // it may not exist in the first frames.
        for (int i = 0; i < 600 && !(GameplayManager::Instance() && GameplayManager::Instance()->isPlaying()); ++i) {
            world->Step(kFrame);
        }
        ASSERT_TRUE(GameplayManager::Instance()->isPlaying());
        vehicle = GameplayManager::Instance()->_playerController.Get();
        ASSERT_NE(vehicle->body(), nullptr);
    }
    // Gives null when the body has no lamp under that name, so a test can assert on it.
    GameObject* Lamp() const {
        Transform* lamp = vehicle->body()->transform().Find(VehicleBrakeLights::LAMP);
        return lamp ? &lamp->gameObject() : nullptr;
    }
    Button* Pedal(int scheme, int n) const {
        GameObject* pedal = world->FindByPath("MainCanvas/SafeArea/CommandsSchemePanel/Scheme" + std::to_string(scheme) +
                                              "/BrakeButton" + std::to_string(n));
        return pedal ? pedal->GetComponent<Button>() : nullptr;
    }
    Vector2 CentreOf(const Button& button) const {
        const auto rect = ui::ScreenRectOf(button.gameObject());
        // A rectangle at x 100 with width 40 gives 120. Without a rectangle the point lies off the
        // screen, where it meets no pedal.
        return rect ? Vector2{rect->x + rect->w / 2, rect->y + rect->h / 2} : Vector2{-1, -1};
    }
    static bool LooksPressed(const Button& button) {
        // Both pointers are tested first. Otherwise a button with neither a pressed sprite nor an
        // override would compare null with null and pass for pressed.
        return button.targetGraphic && button.pressedSprite && button.targetGraphic->overrideSprite == button.pressedSprite;
    }
    GameplayPlayerController* vehicle = nullptr;
};

TEST_F(RaceFeedbackTest, TheTailLampAndBothPedalsShowTheBrakeWhicheverInputHoldsIt) {
    enum class Hold { Key, FirstPedal, SecondPedal };
    struct Case {
        int scheme;
        Hold hold;
    };
    const Case cases[] = {{1, Hold::Key}, {1, Hold::FirstPedal}, {1, Hold::SecondPedal},
                          {3, Hold::SecondPedal}, {5, Hold::Key}, {5, Hold::FirstPedal}};
    // Each case loads the scene afresh, so no input held in one case reaches the next.
    for (const Case& c : cases) {
        StartOn(c.scheme);
        Button* first = Pedal(c.scheme, 1);
        Button* second = Pedal(c.scheme, 2);
        ASSERT_TRUE(first && second);
        ASSERT_NE(Lamp(), nullptr);
        const std::string where = "scheme " + std::to_string(c.scheme) + " input " + std::to_string(static_cast<int>(c.hold));
        EXPECT_FALSE(Lamp()->activeSelf()) << where;
        // For the key this point is worked out but not used.
        const Vector2 at = c.hold == Hold::FirstPedal ? CentreOf(*first) : CentreOf(*second);
        // Held, then let go: the brake, its lamps and both pedals follow.
        for (const bool down : {true, false}) {
            if (c.hold == Hold::Key) {
                down ? input->QueueKeyDown("Space") : input->QueueKeyUp("Space");
            } else {
                // Down and up carry the same pointer number and the same place, so they form one
                // press of one finger.
                input->QueuePointer({1, down ? PointerPhase::Down : PointerPhase::Up, at});
            }
            Run(0.1f);
            const std::string now = where + (down ? ", held" : ", let go");
            EXPECT_EQ(vehicle->isBraking(), down) << now;
            EXPECT_EQ(Lamp()->activeSelf(), down) << now;
            // Both pedals are checked in each case: pressing one, or holding the key, has to show
            // on the pair.
            EXPECT_EQ(LooksPressed(*first), down) << now;
            EXPECT_EQ(LooksPressed(*second), down) << now;
        }
    }
}

TEST_F(RaceFeedbackTest, ASpikeStripFlattensTheTyresWithSparksUntilTheRaceGoesOn) {
    StartOn(1);
    GameObject* wheels = vehicle->wheelsGroup();
    ASSERT_NE(wheels, nullptr);
    Transform* wheel = wheels->transform().GetChild(0);
    // Taken before the strip is hit, as the measure for both the sagging and the recovery.
    const float wholeHeight = wheels->transform().localScale().y;
    // Heights against the body, which bobs as it drives.
    const float hubBefore = wheel->position().y - vehicle->body()->transform().position().y;
    // Half the sprite's height, scaled as it appears in the world: a sprite 1 unit high at scale
    // 0.8 has a radius of 0.4. It must be measured while the tyres are whole.
    const float radius = wheel->gameObject().GetComponent<SpriteRenderer>()->sprite->WorldSize().y / 2 * wheel->lossyScale().y;
    const float groundBefore = hubBefore - radius;

    vehicle->ActivateDeathEffect();
    Run(0.2f);
    EXPECT_NEAR(wheels->transform().localScale().y, wholeHeight * VehicleFlatTyres::SAG, 1e-4);
    const float hubFlat = wheel->position().y - vehicle->body()->transform().position().y;
    EXPECT_LT(hubFlat, hubBefore - 0.05f);                                       // the rims come down
    // The tyre is flattened by the factor SAG, so the hub has to drop by what the radius loses. If
    // the wheels merely shrank around their centres, the lower edge would lift off the road and
    // this would fail.
    EXPECT_NEAR(hubFlat - radius * VehicleFlatTyres::SAG, groundBefore, 0.01f); // the tyres stay on the road
    std::vector<Transform*> sparks;
    for (Transform* child : vehicle->body()->transform().children()) {
        // The name alone is not enough, as sparks that are switched off would be counted too.
        if (child->gameObject().name() == VehicleFlatTyres::SPARKS && child->gameObject().activeInHierarchy()) sparks.push_back(child);
    }
    EXPECT_EQ(sparks.size(), 2u); // one at each wheel

    Run(4); // coasted to a halt: the continue offer is up
    ASSERT_TRUE(GameplayManager::Instance()->canContinue());
    // The sparks are switched off at the halt but still exist, so the pointers gathered above can
    // be used here. After the restart they are looked up by name instead.
    for (Transform* s : sparks) EXPECT_FALSE(s->gameObject().activeInHierarchy());
    GameplayManager::Instance()->RefillFuelAfterAd();
    // The refill leads through the start sequence again, and the vehicle drives only once that is
    // over.
    Run(kStartSequence + 0.1f);
    ASSERT_TRUE(vehicle->isPlaying());
    EXPECT_FLOAT_EQ(wheels->transform().localScale().y, wholeHeight);
    // The hub has to be back at its old height as well, since restoring the scale alone would
    // leave the wheels hanging too low.
    EXPECT_NEAR(wheel->position().y - vehicle->body()->transform().position().y, hubBefore, 0.01f);
    EXPECT_EQ(vehicle->body()->transform().Find(VehicleFlatTyres::SPARKS), nullptr);
}

TEST_F(RaceFeedbackTest, ASpikeStripUnderAShieldLeavesTheTyresWhole) {
    StartOn(1);
    // The shield must be up before the strip is hit, because the order of these two calls is what
    // the test is about.
    vehicle->ActivateImmunityEffect();
    vehicle->ActivateDeathEffect();
    Run(0.2f);
    EXPECT_TRUE(vehicle->isPlaying());
    // The component is on the vehicle in any case, so it is its state that is asked for and not
    // its presence.
    EXPECT_FALSE(vehicle->gameObject().GetComponent<VehicleFlatTyres>()->isFlat());
    EXPECT_EQ(vehicle->body()->transform().Find(VehicleFlatTyres::SPARKS), nullptr);
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10 and
// another starting at 10 are clear of each other. They must overlap on both axes to count.
bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(RaceFeedbackTest, EndButtonCaptionsKeepClearOfTheirIconsAndTheGloss) {
    LoadRaceScene(1920, 1080, 1);
    Run(0.5f);
    // The panels are opened directly, without driving a race to its end. The half second that
    // follows lets their layout settle before it is measured.
    for (const char* panel : {"MainCanvas/SafeArea/ContinuePanel", "MainCanvas/SafeArea/EndGamePanel"}) {
        world->FindByPath(panel)->SetActive(true);
    }
    Run(0.5f);
    constexpr float kGlossEnd = 47; // canvas units under a kit button's top, at 1080 lines
    struct Case {
        const char* button;
        const char* icon; // "" when it has none
    };
    const std::string cont = "MainCanvas/SafeArea/ContinuePanel/Window/";
    const std::string end = "MainCanvas/SafeArea/EndGamePanel/Window/";
    const Case cases[] = {{"ContinueVideoButton", "Icon"}, {"ContinueEndButton", ""}, {"DoubleCoinsButton", "Icon"}, {"ExitButton", ""}};
    for (const Case& c : cases) {
        // The prefix of the name picks the panel: ContinueEndButton is sought in the continue
        // panel, ExitButton in the end panel.
        const std::string base = (std::string(c.button).rfind("Continue", 0) == 0 ? cont : end) + c.button;
        GameObject* button = world->FindByPath(base);
        GameObject* label = world->FindByPath(base + "/Text");
        ASSERT_TRUE(button && label) << base;
        const PixelRect face = *ui::ScreenRectOf(*button);
        const PixelRect caption = *ui::ScreenRectOf(*label);
        // Screen y grows downwards, so the caption has to start at least 47 below the button's
        // top, less half a pixel for rounding. With the top at 500 that is 546.5.
        EXPECT_GE(caption.y, face.y + kGlossEnd - 0.5f) << base << ": the caption sits on the gloss";
        if (*c.icon) EXPECT_FALSE(Overlaps(caption, *ui::ScreenRectOf(*world->FindByPath(base + "/" + c.icon)))) << base;
        // A second caption rides on a tag over the top edge, never on the face.
        if (GameObject* tag = world->FindByPath(base + "/Tag")) {
            const PixelRect plate = *ui::ScreenRectOf(*tag);
            // The tag has to start above the button's top and finish within the gloss. With the
            // top at 500 it may begin at 490 and end at 547 at the latest, which keeps it off the
            // caption.
            EXPECT_LT(plate.y, face.y) << base;
            EXPECT_LE(plate.y + plate.h, face.y + kGlossEnd) << base;
        }
    }
}

} // namespace
