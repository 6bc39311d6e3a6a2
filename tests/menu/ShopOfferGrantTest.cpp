/*
 * Checks what a player receives from shop offers, both fixed bundles and flash offers. Each case
 * writes the starting save, parses an offer text into parts, grants them and reads the save back;
 * for bundles the returned result is checked too. The main concern is a helmet the player already
 * has: it must not be listed twice, and its value is handled differently by the two kinds of
 * offer.
 */
#include <gtest/gtest.h>

#include "../support/TempDataFolder.h"
#include "core/GameCatalogue.h"
#include "core/GameSaveManager.h"
#include "menu/ShopOfferGrant.h"
#include "platform/engine/Random.h"

using namespace brivex;

namespace {
class ShopOfferGrantTest : public test::TempDataWorldTest {
protected:
    void SetUp() override {
        TempDataWorldTest::SetUp();
        GameCatalogue::GenerateDataInfo();
    }
    // The default makes a key that was never written stand out in a failed comparison.
    static std::string Text(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }
    static int Coins() { return GameSaveManager::LoadValueFromFile("player.currency.coins", 0); }
    // A fixed seed makes the flash grants repeat the same way on each run.
    Random random{5};
};
} // namespace

TEST_F(ShopOfferGrantTest, BundleHelmetsAlreadyOwnedAreKeptOnce) {
    struct Case {
        const char* owned;
        const char* after;
        int exp;
    };
    // Read from the catalogue so that the expected sums follow the data. Just the helmets that are
    // new count: with h21 owned, h22's points alone are due.
    const int h21 = GameSaveManager::LoadValueFromFile("data.exp.h21", 50);
    const int h22 = GameSaveManager::LoadValueFromFile("data.exp.h22", 50);
    const Case cases[] = {
        {"h1", "h1;h21;h22", h21 + h22},
        {"h1;h21", "h1;h21;h22", h22},
        {"h21;h22", "h21;h22", 0},
    };
    for (const Case& c : cases) {
        GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string(c.owned));
        const auto result = ShopOfferGrant::GrantBundle(ShopOffers::ParseParts("helmet,h21^helmet,h22"));
        EXPECT_EQ(Text("player.unlockedHelmets"), c.after) << c.owned;
        EXPECT_EQ(result.exp, c.exp) << c.owned;
    }
}

// h2 is already owned and turns into coins, while h3 and h5 are new and join the list.
TEST_F(ShopOfferGrantTest, FlashHelmetOwnedPaysItsCoinPrice) {
    struct Case {
        const char* name;
        const char* rule; // nullptr: the seeded rule
        int coins;
    };
    const Case cases[] = {
        {"seeded h2", nullptr, 5000},
        {"cost in coins", "cost^coins^1200", 1200},
        {"won by a challenge", "challenge^Map1^3", 0},
        {"short rule", "cost^coins", 0},
    };
    for (const Case& c : cases) {
        GameSaveManager::SaveKeyToFile("player.currency.coins", 0);
        GameSaveManager::SaveKeyToFile("player.unlockedHelmets", std::string("h1;h2"));
        GameCatalogue::GenerateDataInfo();
        // Written after the catalogue, so the case's rule is the last value stored.
        // "cost^coins^1200" pays 1200; a rule without an amount or of another kind pays nothing.
        if (c.rule) GameSaveManager::SaveKeyToFile("data.helmets.unlock.h2", std::string(c.rule));
        ShopOfferGrant::GrantFlash(ShopOffers::ParseParts("helmet,h2^helmet,h3^helmet,h5"), random);
        EXPECT_EQ(Coins(), c.coins) << c.name;
        EXPECT_EQ(Text("player.unlockedHelmets"), "h1;h2;h3;h5") << c.name;
    }
}

TEST_F(ShopOfferGrantTest, CoinsAndAdsAndUnknownParts) {
    GameSaveManager::SaveKeyToFile("player.currency.coins", 7);
    // Parts are split at ^ and their fields at the comma. The unknown sticker is passed over
    // without stopping the rest: 7 + 10000 coins arrive and the advert flag is set.
    const auto result = ShopOfferGrant::GrantBundle(ShopOffers::ParseParts("coins,10000^remove_ads^sticker,blue"));
    EXPECT_EQ(Coins(), 10007);
    EXPECT_EQ(Text("player.ads.removed"), "Y");
    EXPECT_EQ(result.exp, 0);
    EXPECT_FALSE(result.pilotGranted || result.vehicleGranted);
}
