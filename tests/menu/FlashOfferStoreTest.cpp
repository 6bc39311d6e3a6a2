/*
 * Drives the flash offer store entirely through saved keys: a test writes the race count, the
 * active list, the pool or an expiry date, makes a call, then reads the keys back. A roll ties
 * them together, since it spends the race count, takes a code out of the pool, appends it to the
 * active list, marks it available and starts its 48 hours. Removal takes the code off the list and
 * turns its mark to "N". The moment is passed in as an argument, so no expectation depends on the
 * real clock.
 */
#include <gtest/gtest.h>

#include "../support/SaveOnDisk.h"
#include "../support/TempDataFolder.h"
#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "menu/FlashOfferStore.h"
#include "platform/engine/Random.h"

#include <set>
#include <string>
#include <vector>

using namespace brivex;

namespace {
class FlashOfferStoreTest : public test::TempDataWorldTest {
protected:
    // Every expected duration below is measured from this one moment. The parse result is
    // dereferenced unchecked, so the literal has to stay a valid date.
    static FlashOfferStore::Time Now() { return *SaveEncoding::ParseDate("2026-12-23T10:00:00Z"); }
    static std::string Text(const std::string& key) { return GameSaveManager::LoadValueFromFile(key, std::string("<none>")); }
    // A fixed seed repeats the same picks on each run, yet the tests compare against the code
    // returned and don't count on a particular offer.
    Random random{11};
};
} // namespace

TEST_F(FlashOfferStoreTest, RollsAtTenRacesOrMoreWhileFewerThanTwoAreActive) {
    struct Case {
        const char* name;
        int games;
        const char* active;
        bool rolls;
    };
    // The two limits are crossed one at a time: the count needs ten or more, not exactly ten, and
    // an active list of two blocks the roll however high the count is.
    const Case cases[] = {
        {"nine races", 9, "", false},
        {"ten races", 10, "", true},
        {"eleven races (the roll was skipped at ten)", 11, "", true},
        {"ten races, one active", 10, "flash_offer_03", true},
        {"ten races, two active", 10, "flash_offer_03;flash_offer_05", false},
        {"eleven races, two active", 11, "flash_offer_03;flash_offer_05", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful roll takes its code out of the pool, so the full pool is written again for
        // each case. Otherwise later cases would depend on earlier picks.
        GameSaveManager::SaveKeyToFile("player.shop.offers.flash.available", std::string(FlashOfferStore::ALL_FLASH_OFFERS));
        GameSaveManager::SaveKeyToFile("player.games.completed.count", c.games);
        GameSaveManager::SaveKeyToFile("offers.flash.active", std::string(c.active));
        const auto code = FlashOfferStore::Roll(random, Now());
        ASSERT_EQ(code.has_value(), c.rolls);
        if (!c.rolls) {
            // A refused roll must not spend the count. With two offers active at 11 races the
            // count stays 11, so a roll can follow as soon as a place is free. The default of -1
            // can't be confused with a stored count.
            EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.games.completed.count", -1), c.games);
            EXPECT_EQ(Text("offers.flash.active"), c.active);
            continue;
        }
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.games.completed.count", -1), 0);
        const auto active = FlashOfferStore::ActiveCodes();
        // New codes go to the end: with flash_offer_03 already active, the list becomes
        // flash_offer_03 followed by the rolled code.
        EXPECT_EQ(active.back(), *code);
        EXPECT_EQ(Text("player.shop.offers.available." + *code), "Y");
        // The roll and the reading use the same moment, so the whole 172800 seconds remain.
        EXPECT_DOUBLE_EQ(FlashOfferStore::SecondsLeft(*code, Now()), 48 * 3600.0);
        EXPECT_EQ(Text("player.shop.offers.flash.available").find(*code), std::string::npos);
    }
}

TEST_F(FlashOfferStoreTest, EachFlashOfferIsRolledOnce) {
    std::set<std::string> rolled;
    // Seven offers exist, so nine rounds leave two that find the pool empty.
    for (int round = 0; round < 9; ++round) {
        GameSaveManager::SaveKeyToFile("player.games.completed.count", 10);
        // Without clearing the list, the limit of two active offers would stop the rolls from the
        // third round on.
        GameSaveManager::SaveKeyToFile("offers.flash.active", std::string());
        if (const auto code = FlashOfferStore::Roll(random, Now())) {
            EXPECT_TRUE(rolled.insert(*code).second) << *code;
        }
    }
    EXPECT_EQ(rolled.size(), 7u);
    EXPECT_EQ(Text("player.shop.offers.flash.available"), "");
    // Rounds eight and nine set the count to 10 and got no offer. It is still 10, so an empty pool
    // doesn't spend the races.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.games.completed.count", -1), 10);
}

TEST_F(FlashOfferStoreTest, ANegativeRaceCountReadsAsNoneAndIsLogged) {
    test::LogCapture log;
    GameSaveManager::SaveKeyToFile("player.games.completed.count", -4);
    EXPECT_FALSE(FlashOfferStore::Roll(random, Now()).has_value());
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.games.completed.count"));
}

TEST_F(FlashOfferStoreTest, ExpiryFromTheStoredMoment) {
    struct Case {
        const char* stored; // nullptr: no date stored
        double left;
        bool logged;
    };
    // The first case is one minute short of 48 hours, 172740 seconds. A past date gives a negative
    // result rather than zero. A missing or unreadable date gives exactly minus one day, so it
    // counts as expired, but only the unreadable one is worth a warning.
    const Case cases[] = {
        {"2026-12-25T09:59:00Z", 47 * 3600 + 59 * 60, false},
        {"2026-12-23T09:00:00Z", -3600, false},
        {nullptr, -86400, false},
        {"next tuesday", -86400, true},
    };
    int offer = 0;
    for (const Case& c : cases) {
        test::LogCapture log;
        // Each case gets its own code, from flash_offer_01 to flash_offer_04, so the case without
        // a date can't pick up one stored by an earlier case.
        const std::string code = "flash_offer_0" + std::to_string(++offer);
        if (c.stored) GameSaveManager::SaveKeyToFile("offers.flash.duration." + code, std::string(c.stored));
        EXPECT_DOUBLE_EQ(FlashOfferStore::SecondsLeft(code, Now()), c.left);
        EXPECT_EQ(log.Mentions(LogLevel::Warning, "offers.flash.duration." + code), c.logged);
    }
}

TEST_F(FlashOfferStoreTest, RemovingTakesTheFirstOccurrenceOutForGood) {
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_02;flash_offer_06"));
    FlashOfferStore::Remove("flash_offer_02");
    EXPECT_EQ(Text("offers.flash.active"), "flash_offer_06");
    EXPECT_EQ(Text("player.shop.offers.available.flash_offer_02"), "N");
    GameSaveManager::Open(); // the removal was synced
    EXPECT_EQ(Text("offers.flash.active"), "flash_offer_06");
    FlashOfferStore::Remove("flash_offer_06");
    EXPECT_FALSE(FlashOfferStore::AnyActive());
}

TEST_F(FlashOfferStoreTest, ExpiredOffersAndOffersWithoutAMomentGoAtOnce) {
    // Three states at 10:00: the first offer expired one second ago, the second has no date at
    // all, and the third has 23 hours left and must stay.
    GameSaveManager::SaveKeyToFile("offers.flash.active", std::string("flash_offer_01;flash_offer_03;flash_offer_07"));
    GameSaveManager::SaveKeyToFile("offers.flash.duration.flash_offer_01", std::string("2026-12-23T09:59:59Z"));
    GameSaveManager::SaveKeyToFile("offers.flash.duration.flash_offer_07", std::string("2026-12-24T09:00:00Z"));
    EXPECT_TRUE(FlashOfferStore::RemoveExpired(Now()));
    EXPECT_EQ(Text("offers.flash.active"), "flash_offer_07");
    EXPECT_EQ(Text("player.shop.offers.available.flash_offer_03"), "N");
    // The return value tells whether something was removed, so a second pass at the same moment
    // reports false.
    EXPECT_FALSE(FlashOfferStore::RemoveExpired(Now()));
}

// An edited save's active list full of codes that are no flash offers: they leave the list in one
// write, and only the real offers are marked taken.
TEST_F(FlashOfferStoreTest, CodesThatAreNoOffersLeaveTheListWithoutKeysOfTheirOwn) {
    std::string active = "flash_offer_02;flash_offer_05";
    // Of the 2002 codes only flash_offer_05 gets a date below, so flash_offer_02 expires along
    // with the 2000 junk codes.
    for (int i = 0; i < 2000; ++i) active += ";junk_" + std::to_string(i);
    GameSaveManager::SaveKeyToFile("offers.flash.active", active);
    GameSaveManager::SaveKeyToFile("offers.flash.duration.flash_offer_05", std::string("2026-12-24T09:00:00Z"));
    ASSERT_TRUE(GameSaveManager::SyncFile());
    const auto availabilityKeys = [](const nlohmann::json& save) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : save.items()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. The save's keys come out in sorted order, so the expected lists name
            // offer 02 before 05.
            if (key.rfind("player.shop.offers.available.", 0) == 0) keys.push_back(key + "=" + value.get<std::string>());
        }
        return keys;
    };
    {
        test::SyncRecorder syncs;
        EXPECT_TRUE(FlashOfferStore::RemoveExpired(Now()));
        // One sync covers 2001 removals. A sync per code would show up here as thousands of
        // snapshots.
        EXPECT_EQ(syncs.snapshots.size(), 1u);
    }
    nlohmann::json save = test::ReadSave(folder);
    EXPECT_EQ(save.value("offers.flash.active", std::string()), "flash_offer_05");
    EXPECT_EQ(availabilityKeys(save), std::vector<std::string>{"player.shop.offers.available.flash_offer_02=N"});

    // Taken out one by one, from a tapped card: the same.
    struct Case {
        const char* code;
        const char* activeAfter;
        std::vector<std::string> keys;
    };
    // The cases run in order on the same save. The "N" of flash_offer_02 is left over from the
    // sweep above, the junk code adds no key, and flash_offer_05 then adds its own.
    const Case cases[] = {
        {"junk_7", "flash_offer_05", {"player.shop.offers.available.flash_offer_02=N"}},
        {"flash_offer_05", "", {"player.shop.offers.available.flash_offer_02=N", "player.shop.offers.available.flash_offer_05=N"}},
    };
    // This sync happens before a recorder exists, so it isn't counted in the cases below.
    GameSaveManager::SaveKeyToFileAndSync("offers.flash.active", std::string("junk_7;flash_offer_05"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        test::SyncRecorder syncs;
        FlashOfferStore::Remove(c.code);
        EXPECT_EQ(syncs.snapshots.size(), 1u);
        save = test::ReadSave(folder);
        EXPECT_EQ(save.value("offers.flash.active", std::string()), c.activeAfter);
        EXPECT_EQ(availabilityKeys(save), c.keys);
    }
}
