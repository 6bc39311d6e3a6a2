// The thumb buttons against the road ahead: on every screen shape, with and without a notch, no
// button of any control scheme covers the strip where items come in from the right, and every
// button stays on the safe area at a thumb's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RaceTestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiQuery.h"
#include "race/GameplayCommandsScheme.h"
#include "race/GameplayControlsLayout.h"

using namespace brivex;

namespace {

struct ScreenShape {
    const char* name;
    int width, height;
    int left, top, right, bottom; // safe-area insets, pixels
    float pixelsPerPoint = 1;
};

const ScreenShape kShapes[] = {
    {"16:9", 1920, 1080, 0, 0, 0, 0},          {"4:3", 1600, 1200, 0, 0, 0, 0},
    {"21:9", 2520, 1080, 0, 0, 0, 0},          {"16:9 notch", 1920, 1080, 88, 0, 88, 40},
    {"21:9 notch", 2520, 1080, 110, 0, 110, 0}, {"small 16:9", 1280, 720, 0, 0, 0, 0},
};

bool Overlap(const PixelRect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.w && a.y < b.y + b.height && b.y < a.y + a.h;
}

class ControlsOverTheRoadTest : public test::RaceTestWorld {
protected:
    void LoadRace(const ScreenShape& shape, int scheme) {
        LoadRaceScene(shape.width, shape.height, scheme,
                      {static_cast<float>(shape.left), static_cast<float>(shape.top), static_cast<float>(shape.right),
                       static_cast<float>(shape.bottom)});
        world->Service<Screen>()->pixelsPerPoint = shape.pixelsPerPoint;
        Run(0.5f);
    }
    // Where items come in, measured from the lanes the spawner fills and the vehicle's nose.
    Rect IncomingStrip() const {
        const Camera* camera = Camera::main();
        const GameplayPlayerController* vehicle = GameplayManager::Instance()->_playerController.Get();
        const float laneHalf = (ItemsSpawnerController::LANES_ITEM_Y[1] - ItemsSpawnerController::LANES_ITEM_Y[0]) / 2;
        const float nose = vehicle->transform().position().x + 1.3f;
        const Vector2 top = camera->WorldToScreenPoint({nose, ItemsSpawnerController::LANES_ITEM_Y[4] + laneHalf, 0});
        const Vector2 bottom = camera->WorldToScreenPoint({nose, ItemsSpawnerController::LANES_ITEM_Y[0] - laneHalf, 0});
        return {top.x, top.y, static_cast<float>(world->Service<Screen>()->width) - top.x, bottom.y - top.y};
    }
    // Every visible control of the shown scheme: its buttons and any picture drawn over the road.
    std::vector<GameObject*> ShownControls(int scheme) const {
        std::vector<GameObject*> shown;
        GameObject* panel = world->Find("CommandsSchemePanel");
        if (!panel) return shown;
        GameObject& chosen = panel->transform().GetChild(scheme - 1)->gameObject();
        std::vector<Image*> images;
        chosen.GetComponentsInChildren<Image>(images, false);
        for (Image* image : images) {
            if (image->color.a > 0 && image->gameObject().activeInHierarchy()) shown.push_back(&image->gameObject());
        }
        return shown;
    }
};

TEST_F(ControlsOverTheRoadTest, NoSchemeCoversTheRoadAheadOnAnyScreen) {
    for (const ScreenShape& shape : kShapes) {
        for (int scheme = 1; scheme <= GameplayCommandsScheme::SCHEME_COUNT; ++scheme) {
            LoadRace(shape, scheme);
            const Rect strip = IncomingStrip();
            const float minThumb = shape.height * 120.0f / 1080.0f;
            const std::vector<GameObject*> controls = ShownControls(scheme);
            EXPECT_GE(controls.size(), 2u) << shape.name << " scheme " << scheme;
            for (GameObject* control : controls) {
                const auto rect = ui::ScreenRectOf(*control);
                ASSERT_TRUE(rect.has_value()) << control->name();
                const std::string where = std::string(shape.name) + " scheme " + std::to_string(scheme) + " " + control->name();
                EXPECT_FALSE(Overlap(*rect, strip)) << where << " covers the road ahead at " << rect->x << "," << rect->y << " "
                                                    << rect->w << "x" << rect->h;
                if (!control->GetComponent<Button>()) continue;
                EXPECT_GE(rect->x, shape.left - 0.5f) << where;
                EXPECT_LE(rect->x + rect->w, shape.width - shape.right + 0.5f) << where;
                EXPECT_LE(rect->y + rect->h, shape.height - shape.bottom + 0.5f) << where;
                EXPECT_GE(std::min(rect->w, rect->h), minThumb) << where << " is too small for a thumb";
            }
        }
    }
}

// A phone's page with the address bar showing is low and dense: 844x330 points at 3 pixels a point
// (2 or 1 once the page lowers its resolution). No button gets under a thumb's 44 points.
TEST_F(ControlsOverTheRoadTest, ButtonsKeepAThumbsSizeOnALowDensePage) {
    for (const ScreenShape& shape : {ScreenShape{"844x330 at 3x", 2532, 990, 0, 0, 0, 0, 3},
                                     ScreenShape{"844x330 at 2x", 1688, 660, 0, 0, 0, 0, 2}}) {
        for (int scheme = 1; scheme <= GameplayCommandsScheme::SCHEME_COUNT; ++scheme) {
            LoadRace(shape, scheme);
            for (GameObject* control : ShownControls(scheme)) {
                if (!control->GetComponent<Button>()) continue;
                const auto rect = ui::ScreenRectOf(*control);
                ASSERT_TRUE(rect.has_value()) << control->name();
                EXPECT_GE(std::min(rect->w, rect->h), GameplayControlsLayout::THUMB_POINTS * shape.pixelsPerPoint - 0.5f)
                    << shape.name << " scheme " << scheme << " " << control->name();
            }
        }
    }
}

TEST_F(ControlsOverTheRoadTest, TwoButtonsOfOneSchemeNeverOverlap) {
    for (const ScreenShape& shape : kShapes) {
        for (int scheme = 1; scheme <= GameplayCommandsScheme::SCHEME_COUNT; ++scheme) {
            LoadRace(shape, scheme);
            std::vector<PixelRect> buttons;
            for (GameObject* control : ShownControls(scheme)) {
                if (control->GetComponent<Button>()) buttons.push_back(*ui::ScreenRectOf(*control));
            }
            for (size_t i = 0; i < buttons.size(); ++i) {
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const Rect other{buttons[j].x, buttons[j].y, buttons[j].w, buttons[j].h};
                    EXPECT_FALSE(Overlap(buttons[i], other)) << shape.name << " scheme " << scheme << " buttons " << i << "," << j;
                }
            }
        }
    }
}

TEST(GameplayControlsLayoutTest, EachCornerTakesTheFirstPlaceWithRoomForAThumb) {
    using Layout = GameplayControlsLayout;
    using P = Layout::Placement;
    struct Case {
        Layout::Room room;
        int side;
        P placement;
        float size;
    };
    const Case cases[] = {
        {{320, 300, 300, 700}, 0, P::BelowRoad, 210},    // a tall screen: the grass takes full-size buttons
        {{203, 200, 260, 700}, 1, P::BelowRoad, 183},    // 16:9: a little smaller, still below the road
        {{97, 166, 340, 900}, 0, P::BehindVehicle, 210}, // 21:9: the left corner stands behind the vehicle
        {{97, 166, 340, 900}, 1, P::AboveRoad, 146},     // ... the right one moves up under the heads-up bar
        {{97, 100, 120, 900}, 0, P::OverRoad, 130},      // no room anywhere: the smallest size, over the road
        {{97, 100, 900, 900}, 1, P::OverRoad, 130},      // behind the vehicle is no place for the right corner
        {{164, 100, 120, 900, 144}, 0, P::BelowRoad, 144}, // a dense low screen: never under its thumb size
        {{150, 100, 120, 900, 144}, 1, P::OverRoad, 144},  // ... over the road rather than smaller
    };
    for (const Case& c : cases) {
        const Layout::Spot spot = Layout::SpotFor(c.room, c.side);
        EXPECT_EQ(spot.placement, c.placement) << c.room.below << " side " << c.side;
        EXPECT_FLOAT_EQ(spot.size, c.size) << c.room.below << " side " << c.side;
    }
}

} // namespace
