// Academy rewards waiting for the home, granted at its start from a save that repeats them: each
// new code is granted once with its experience, what is owned or unknown brings nothing, and the
// disk holds the result.
#include <string>
#include <vector>

#include "menu/MenuSceneFixture.h"
#include "support/SaveOnDisk.h"

using namespace brivex;

namespace {

class AcademyRewardGrantTest : public test::MenuSceneFixture {};

std::string Repeated(const std::string& entry, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) list += (list.empty() ? "" : ";") + entry;
    return list;
}

TEST_F(AcademyRewardGrantTest, RepeatedAndOwnedRewardsAreGrantedOnceOrNotAtAll) {
    struct Case {
        const char* name;
        std::string waiting;
        const char* level;
        const char* exp;
        const char* helmets;
        const char* pilots;
        int shown; // reward panels, one a new reward
    };
    // A helmet is worth 50, a pilot 100; level 1 takes 100, level 2 another 100.
    const Case cases[] = {
        {"a thousand copies of a new helmet, an owned one, a new pilot twice and unknown entries",
         Repeated("helmet^h2", 1000) + ";helmet^h4;helmet^h4;helmet^h4;pilot^pilot_model_9;pilot^pilot_model_9;helmet^h99;cape^c1",
         "2", "50", "h1;h4;h2", "pilot_model_2;pilot_model_9", 2},
        {"only what is owned", Repeated("helmet^h4", 500) + ";helmet^h1;pilot^pilot_model_2", "1", "0", "h1;h4", "pilot_model_2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveManager::SaveKeyToFile("player.level", 1);
        GameSaveManager::SaveKeyToFile("player.exp", 0);
        GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string("h1;h4"));
        GameSaveManager::SaveKeyToFile("player.unlockedPilots", std::string("pilot_model_2"));
        GameSaveManager::SaveKeyToFile("player.academy.unlockablesToGet", c.waiting);
        ASSERT_TRUE(GameSaveManager::SyncFile());
        ASSERT_NE(OpenMenu(), nullptr);
        const nlohmann::json save = test::ReadSave(folder);
        ASSERT_FALSE(save.is_discarded());
        EXPECT_EQ(save.value("player.level", std::string()), c.level);
        EXPECT_EQ(save.value("player.exp", std::string()), c.exp);
        EXPECT_EQ(save.value("player.unlockedHelmets", std::string()), c.helmets);
        EXPECT_EQ(save.value("player.unlockedPilots", std::string()), c.pilots);
        EXPECT_EQ(save.value("player.academy.unlockablesToGet", std::string("<none>")), "");
        int panels = 0;
        world->ForEachObject([&](GameObject& o) { panels += o.name() == "HomeRewardPanel" && !o.isDestroyed() ? 1 : 0; });
        EXPECT_EQ(panels, c.shown);
    }
}

} // namespace
