/*
 * Pins down how GameSaveManager keeps values between memory and disk, and what a reader gets when
 * a value is missing, damaged or cannot be written. Most tests save a key, sync it or not, reopen
 * the store with Open() or Reset(), and read the key again. Reopened() gives a second view of the
 * same path through its own KeyValueFile, so a value still waiting in the manager's memory cannot
 * satisfy it. LogCapture collects the warnings, whose number matters as much as their text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/GameSaveManager.h"
#include "platform/KeyValueFile.h"
#include "platform/PreferenceStore.h"
#include "../support/TempDataFolder.h"

using namespace brivex;
using brivex::test::LogCapture;

namespace {

class GameSaveManagerTest : public brivex::test::TempDataWorldTest {
protected:
    // What a fresh process would read from disk.
    static KeyValueFile Reopened() { return KeyValueFile(GameSaveManager::SaveDataFile().Path()); }
};

TEST_F(GameSaveManagerTest, FilesLiveInTheDataFolder) {
    EXPECT_EQ(GameSaveManager::SaveDataFile().Path(), folder / "savedata.json");
    EXPECT_EQ(GameSaveManager::LocalizationFile().Path(), folder / "Localization.data");
}

TEST_F(GameSaveManagerTest, FreshInstallReadsDefaultsAndCreatesNoKey) {
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 1);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 0);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedHelmets", "h1"), "h1");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedHelmets", ""), "");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.academy.level", "1.0"), "1.0");

    // Syncing after the reads would push out any default that a read had stored, so both the
    // memory and the disk must still be empty.
    ASSERT_TRUE(GameSaveManager::SyncFile());
    EXPECT_TRUE(GameSaveManager::SaveDataFile().Entries().empty());
    EXPECT_TRUE(Reopened().Entries().empty());
}

TEST_F(GameSaveManagerTest, MinusOneRoundTripsThroughTheDisk) {
    // -1 is a real value here, not a sign for "missing". The default of 20000 would show up if the
    // reader confused the two.
    GameSaveManager::SaveKeyToFileAndSync("data.vehicles.cost.player_brivex_car_skin_6", -1);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("data.vehicles.cost.player_brivex_car_skin_6", 20000), -1);
    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("data.vehicles.cost.player_brivex_car_skin_6", 20000), -1);
    EXPECT_EQ(Reopened().Get("data.vehicles.cost.player_brivex_car_skin_6"), "-1");
}

TEST_F(GameSaveManagerTest, UnsyncedWritesAreLostOnReopeningAndSyncedOnesKept) {
    GameSaveManager::SaveKeyToFileAndSync("player.currency.coins", 500);
    GameSaveManager::SaveKeyToFileAndSync("player.pilot.model", "pilot_model_3");
    // These two saves stay in memory only. Reads see 900 at once, but reopening brings back the
    // synced 500 and forgets the helmet key.
    GameSaveManager::SaveKeyToFile("player.currency.coins", 900);
    GameSaveManager::SaveKeyToFile("player.pilot.helmet", "h4");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 900);

    GameSaveManager::Open();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 500);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.pilot.model", "pilot_model_2"), "pilot_model_3");
    EXPECT_FALSE(GameSaveManager::HasKey("player.pilot.helmet"));
}

TEST_F(GameSaveManagerTest, SyncFileWritesEveryEarlierSave) {
    GameSaveManager::SaveKeyToFile("player.exp", 40);
    GameSaveManager::SaveKeyToFile("player.level", 3);
    ASSERT_TRUE(GameSaveManager::SyncFile());
    // Neither save was synced on its own, so both values read after Reset must come from the
    // single SyncFile above.
    GameSaveManager::Reset();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", 0), 40);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 3);
}

TEST_F(GameSaveManagerTest, DamagedIntegerGivesTheDefaultKeepsTheTextAndWarnsOnce) {
    // Five ways to fail as an integer: letters, no text, a fraction, a number beyond the 32-bit
    // range, and a leading space before a good digit.
    for (const char* damaged : {"abc", "", "12.5", "99999999999", " 7"}) {
        GameSaveManager::SaveKeyToFile("player.currency.coins", std::string(damaged));
        // A new capture for each value: the key is the same throughout, so the single line
        // expected below shows that a changed value is reported again.
        LogCapture log;
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 42), 42) << '"' << damaged << '"';
        // The type of the default picks the reading. Asked for as text, the same key returns the
        // damaged value unchanged and adds no second warning.
        EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", "x"), damaged);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
        EXPECT_NE(log.lines[0].second.find("player.currency.coins"), std::string::npos);
    }
    // Read at every refresh, a huge value is told once, and shortened.
    GameSaveManager::SaveKeyToFile("player.exp", std::string(1000000, '9'));
    LogCapture log;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", 0), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    // The stored text is a million characters long, so a line under 400 cannot contain it whole.
    EXPECT_LT(log.lines[0].second.size(), 400u);
}

TEST_F(GameSaveManagerTest, ReadWithoutDefaultThrowsForAMissingKey) {
    // The overload without a default has nothing to fall back on, so a missing key is an exception
    // that the caller must expect.
    EXPECT_THROW(GameSaveManager::LoadValueFromFile("data.luckyWheel.rewards"), std::out_of_range);
    GameSaveManager::SaveKeyToFile("data.luckyWheel.rewards", "coins,100;exp,25");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("data.luckyWheel.rewards"), "coins,100;exp,25");
}

TEST_F(GameSaveManagerTest, AppendingToStoredLists) {
    // With no stored list and no starting list, the result is the code alone, without a leading
    // separator.
    GameSaveManager::AppendCodeToList("player.unlockedPilots", "pilot_model_3");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedPilots", ""), "pilot_model_3");

    GameSaveManager::SaveKeyToFile("player.unlockedHelmets", "h1");
    // The last argument is a starting list for a missing key only. As "h1" is already stored, the
    // result is "h1;h4" and not "h1;h1;h4".
    GameSaveManager::AppendCodeToList("player.unlockedHelmets", "h4", "h1");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.unlockedHelmets", ""), "h1;h4");

    // A list never stored starts from the reader's default.
    GameSaveManager::AppendCodeToList("offers.flash.active", "flash_offer_02", "flash_offer_01");
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("offers.flash.active", ""), "flash_offer_01;flash_offer_02");
}

TEST_F(GameSaveManagerTest, DatesRoundTripAndADamagedDateGivesTheDefault) {
    using namespace std::chrono;
    // The 250 milliseconds are there to show that the stored form keeps fractions of a second.
    const auto spin = sys_days(year(2026) / December / 23) + hours(10) + minutes(1) + milliseconds(250);
    GameSaveManager::SaveDateToFile("player.luckyWheel.lastDate", spin);
    ASSERT_TRUE(GameSaveManager::SyncFile());
    GameSaveManager::Open();
    // Two days away from the saved date, so a read that fell back cannot be mistaken for a
    // successful one.
    const auto fallback = spin - days(2);
    EXPECT_EQ(GameSaveManager::LoadDateFromFile("player.luckyWheel.lastDate", fallback), spin);
    EXPECT_EQ(GameSaveManager::LoadDateFromFile("player.home.freeCoins.adDate", fallback), fallback);

    // This layout is not one the reader accepts. It counts as damage and is logged, whereas the
    // missing key above silently gives the same fallback.
    GameSaveManager::SaveKeyToFile("player.home.freeCoins.adDate", "23/12/2026 10:01");
    LogCapture log;
    EXPECT_EQ(GameSaveManager::LoadDateFromFile("player.home.freeCoins.adDate", fallback), fallback);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.home.freeCoins.adDate"));
}

TEST_F(GameSaveManagerTest, LocalizedStringFallsBackWhenTheKeyIsMissing) {
    EXPECT_EQ(GameSaveManager::LoadLocalizedString("gameplay.actions.turbo.1.7", "extreme speed"), "extreme speed");
    // Reading with a fallback must not store that fallback in the localization file.
    EXPECT_FALSE(GameSaveManager::LocalizationFile().Has("gameplay.actions.turbo.1.7"));
}

TEST_F(GameSaveManagerTest, ResetReopensFromTheWorldsDataFolder) {
    GameSaveManager::SaveKeyToFileAndSync("player.level", 9);

    const auto other = folder / "other";
    // The folder is changed first and Reset called after it, since Reset is what reopens the store
    // from the world's current folder. The level saved in the first folder must not follow.
    DataFolder::Set(storeWorld, other);
    GameSaveManager::Reset();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 1);
    EXPECT_EQ(GameSaveManager::SaveDataFile().Path(), other / "savedata.json");

    DataFolder::Set(storeWorld, folder);
    GameSaveManager::Reset();
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 9);
}

// A stored count that is not a whole number reads as the default; before the game writes over
// it, the file as it was is kept aside once, naming the key.
TEST_F(GameSaveManagerTest, ReplacingANonWholeNumberKeepsACopyOfTheFileOnce) {
    // Two values cannot be read as integers, one being text and the other far out of range, while
    // the level is good and may be replaced freely.
    const std::string original =
        "{\"player.currency.coins\": \"NaN\", \"player.exp\": \"99999999999999999999\", \"player.level\": \"3\"}";
    WriteFile(folder / "savedata.json", original);
    GameSaveManager::Open();
    LogCapture log;
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.currency.coins", 0), 0);
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.exp", 0), 0);

    GameSaveManager::SaveKeyToFile("player.level", 4); // a good value: no copy
    auto copies = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            // rfind with position 0 can only match at the start of the name, which makes it a test
            // for the prefix.
            if (e.path().filename().string().rfind("savedata.json.damaged-", 0) == 0) found.push_back(e.path());
        }
        return found;
    };
    EXPECT_TRUE(copies().empty());

    GameSaveManager::SaveKeyToFile("player.currency.coins", 120);
    // A second damaged value is replaced here, but the copy made for the coins already holds it,
    // so no other copy may appear.
    GameSaveManager::SaveKeyToFile("player.exp", 10);
    ASSERT_TRUE(GameSaveManager::SyncFile());
    const auto kept = copies();
    ASSERT_EQ(kept.size(), 1u);
    // The copy must match the original byte for byte, so it still has level 3 although 4 was saved
    // before the copy was made.
    EXPECT_EQ(ReadFile(kept[0]), original);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.currency.coins"));
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.exp"));
    EXPECT_EQ(Reopened().Get("player.currency.coins"), "120");
}

TEST_F(GameSaveManagerTest, FoldersInPlaceOfTheStoreFilesNeverStopTheGame) {
    for (const char* name : {"savedata.json", "savedata.json.bak", "Localization.data", "preferences.json"}) {
        // The inner folder keeps each of these from being empty, so a plain remove of the outer
        // folder would fail.
        std::filesystem::create_directories(folder / name / "inside");
    }
    LogCapture log;
    ASSERT_NO_THROW(GameSaveManager::Open());
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.level", 1), 1);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsMusic", 0.5f), 0.5f);
    GameSaveManager::SaveKeyToFile("player.level", 2);
    // Success here means the obstacle was dealt with, not ignored: the last line reads the level
    // back from disk through a separate file object.
    EXPECT_TRUE(GameSaveManager::SyncFile());
    EXPECT_EQ(GameSaveManager::SaveProblem(), "");
    GameSaveManager::GenerateLocalizationFile("en");
    EXPECT_TRUE(GameSaveManager::LocalizationFile().LastSyncError().empty());
    PreferenceStore::SetFloat("OptionsMusic", 0.25f);
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(Reopened().Get("player.level"), "2");
}

TEST_F(GameSaveManagerTest, SaveProblemNamesTheReasonUntilASyncSucceeds) {
    GameSaveManager::SaveKeyToFile("player.level", 2);
    ASSERT_TRUE(GameSaveManager::SyncFile());
    // A folder at the temporary file's path makes the sync fail, which shows that saving goes
    // through that path.
    std::filesystem::create_directories(folder / "savedata.json.tmp" / "inside");
    EXPECT_FALSE(GameSaveManager::SyncFile());
    // This is the system's own wording for the error on Linux and macOS, passed on unchanged.
    EXPECT_EQ(GameSaveManager::SaveProblem(), "Is a directory");
    std::filesystem::remove_all(folder / "savedata.json.tmp");
    EXPECT_TRUE(GameSaveManager::SyncFile());
    EXPECT_EQ(GameSaveManager::SaveProblem(), "");
}

} // namespace
