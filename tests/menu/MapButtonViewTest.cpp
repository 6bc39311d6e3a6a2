#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/MapButtonView.h"
#include "support/TempDataFolder.h"

using namespace brivex;

namespace {

using Kind = MapButtonView::Kind;

// The progress lists trophies held, trophies needed, the three targets, the three counts reached,
// then the master target and its count. In one_short_of_unlock, 1 trophy against 2 needed keeps
// the map locked.
struct ViewCase {
    const char* name;
    MapButtonView::Progress progress;
    Kind view;
    bool done[3];
    bool master;
};

class MapButtonViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(MapButtonViews, ViewAndTrophiesFollowTheStoredProgress) {
    const auto& c = GetParam();
    EXPECT_EQ(MapButtonView::ViewOf(c.progress), c.view);
    // The marks do not depend on the view: one_short_of_unlock has its first challenge done, 10 of
    // 10, while the map is still locked.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(MapButtonView::ChallengeDone(c.progress, k), c.done[k]) << "challenge " << k + 1;
    EXPECT_EQ(MapButtonView::MasterDone(c.progress), c.master);
}

// The number of trophies needed is enough by itself, so 2 of 2 opens the map. The master view
// needs all three equalities: with 21 against 20 the button stays on the challenges.
INSTANTIATE_TEST_SUITE_P(
    Table, MapButtonViews,
    ::testing::Values(ViewCase{"fresh_map1", {0, 0, {5, 20, 3000}, {0, 0, 0}, 11, 0}, Kind::Challenges, {}, false},
                      ViewCase{"fresh_map2_locked", {0, 2, {10, 30, 5000}, {0, 0, 0}, 22, 0}, Kind::Locked, {}, false},
                      ViewCase{"one_short_of_unlock", {1, 2, {10, 30, 5000}, {10, 0, 0}, 22, 0}, Kind::Locked, {true}, false},
                      ViewCase{"exactly_enough", {2, 2, {10, 30, 5000}, {0, 0, 0}, 22, 0}, Kind::Challenges, {}, false},
                      ViewCase{"two_done", {2, 0, {5, 20, 3000}, {5, 20, 700}, 11, 0}, Kind::Challenges, {true, true, false},
                               false},
                      // done is an equality: progress past the target (a damaged save) is not done
                      ViewCase{"over_target", {3, 0, {5, 20, 3000}, {5, 21, 3000}, 11, 0}, Kind::Challenges,
                               {true, false, true}, false},
                      ViewCase{"master_open", {3, 0, {5, 20, 3000}, {5, 20, 3000}, 11, 0}, Kind::Master, {true, true, true},
                               false},
                      ViewCase{"master_done", {3, 0, {5, 20, 3000}, {5, 20, 3000}, 11, 11}, Kind::Master,
                               {true, true, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class MapButtonViewStored : public test::TempDataWorldTest {};

TEST_F(MapButtonViewStored, AFreshSaveOpensMap1AndAsksTwoFiveAndEightTrophiesForTheOthers) {
    GameCatalogue::GenerateDataInfo();
    EXPECT_EQ(MapButtonView::ViewOf(MapButtonView::Load("Map1")), Kind::Challenges);
    // Map1 is left out because it needs no trophies and is open from the start.
    const std::vector<std::pair<const char*, int>> locked{{"Map2", 2}, {"Map3", 5}, {"Map4", 8}};
    for (const auto& [map, needed] : locked) {
        const auto p = MapButtonView::Load(map);
        EXPECT_EQ(MapButtonView::ViewOf(p), Kind::Locked) << map;
        EXPECT_EQ(p.neededTrophies, needed) << map;
    }
}

TEST_F(MapButtonViewStored, ANonNumericTrophyCountReadsAsNoneAndIsKept) {
    GameCatalogue::GenerateDataInfo();
    GameSaveManager::SaveKeyToFile(SaveKeys::Trophies.name, std::string("lots"));
    test::LogCapture log;
    const auto p = MapButtonView::Load("Map2");
    EXPECT_EQ(p.trophies, 0);
    EXPECT_EQ(MapButtonView::ViewOf(p), Kind::Locked);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, SaveKeys::Trophies.name));
    EXPECT_EQ(GameSaveManager::LoadValueFromFile(SaveKeys::Trophies.name, std::string()), "lots");
}

} // namespace
