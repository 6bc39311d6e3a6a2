#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/KeyValueFile.h"
#include "../support/TempDataFolder.h"

using namespace brivex;
using brivex::test::LogCapture;

namespace {

namespace fs = std::filesystem;

class KeyValueFileTest : public brivex::test::TempDataFolderTest {
protected:
    fs::path File() const { return folder / "savedata.json"; }

    // Files whose name starts with the save file's name and ".damaged-".
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("savedata.json.damaged-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    void WriteGoodFile(const fs::path& path, const std::string& key, const std::string& value) {
        WriteFile(path, nlohmann::json{{key, value}}.dump());
    }
};

TEST_F(KeyValueFileTest, MissingFileOpensEmptyAndIsCreatedBySync) {
    KeyValueFile file(File());
    EXPECT_TRUE(file.Entries().empty());
    EXPECT_FALSE(fs::exists(File()));

    file.Set("player.level", "3");
    ASSERT_TRUE(file.Sync());
    KeyValueFile reopened(File());
    EXPECT_EQ(reopened.Get("player.level"), "3");
}

TEST_F(KeyValueFileTest, SameContentGivesSameBytesWithSortedKeys) {
    KeyValueFile first(folder / "a.json");
    first.Set("b", "2");
    first.Set("a", "1");
    KeyValueFile second(folder / "b.json");
    second.Set("a", "1");
    second.Set("b", "2");
    ASSERT_TRUE(first.Sync());
    ASSERT_TRUE(second.Sync());

    const std::string bytes = ReadFile(folder / "a.json");
    EXPECT_EQ(bytes, ReadFile(folder / "b.json"));
    EXPECT_EQ(bytes, "{\n  \"a\": \"1\",\n  \"b\": \"2\"\n}\n");
}

TEST_F(KeyValueFileTest, AwkwardTextsReadBackUnchanged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"quotes", "'[val1]' <br> \"fai\" almeno"},
        {"backslash", "C:\\percorso\\file"},
        {"newline", "riga uno\nriga due\ttab"},
        {"accents", "velocità, stabilità, giù"},
        {"trailing spaces", "ottenuti   "},
        {"empty", ""},
        {"", "empty key"},
    };
    KeyValueFile file(File());
    for (const auto& [key, value] : cases) file.Set(key, value);
    ASSERT_TRUE(file.Sync());

    KeyValueFile reopened(File());
    for (const auto& [key, value] : cases) EXPECT_EQ(reopened.Get(key), value) << "key \"" << key << "\"";
}

TEST_F(KeyValueFileTest, ReloadDropsUnsyncedWrites) {
    KeyValueFile file(File());
    file.Set("kept", "1");
    ASSERT_TRUE(file.Sync());
    file.Set("lost", "2");
    file.Set("kept", "changed");

    file.Reload();
    EXPECT_EQ(file.Get("kept"), "1");
    EXPECT_FALSE(file.Has("lost"));
}

TEST_F(KeyValueFileTest, SyncKeepsThePreviousCopyAsBackup) {
    KeyValueFile file(File());
    file.Set("player.currency.coins", "100");
    ASSERT_TRUE(file.Sync());
    file.Set("player.currency.coins", "250");
    ASSERT_TRUE(file.Sync());

    KeyValueFile backup(file.BackupPath());
    EXPECT_EQ(backup.Get("player.currency.coins"), "100");
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "250");
}

TEST_F(KeyValueFileTest, LeftoverTemporaryFileOfAnInterruptedSyncIsIgnored) {
    WriteGoodFile(File(), "player.currency.coins", "100");
    WriteFile(folder / "savedata.json.tmp", "{\"player.currency.coins\": \"99");

    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.currency.coins"), "100");
    EXPECT_FALSE(fs::exists(folder / "savedata.json.tmp"));
    EXPECT_TRUE(DamagedCopies().empty());
}

struct DamagedCase {
    const char* name;
    const char* content;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public KeyValueFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheBackupIsUsed) {
    WriteFile(File(), GetParam().content);
    WriteGoodFile(folder / "savedata.json.bak", "player.currency.coins", "100");

    LogCapture log;
    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.currency.coins"), "100");
    EXPECT_TRUE(log.Mentions(LogLevel::Error, "savedata.json"));

    const auto damaged = DamagedCopies();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadFile(damaged[0]), GetParam().content);

    // The next sync writes a good file and leaves the good backup alone.
    file.Set("player.level", "2");
    ASSERT_TRUE(file.Sync());
    KeyValueFile reopened(File());
    EXPECT_EQ(reopened.Get("player.currency.coins"), "100");
    EXPECT_EQ(reopened.Get("player.level"), "2");
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.currency.coins"), "100");
}

INSTANTIATE_TEST_SUITE_P(Contents, DamagedFileTest,
                         ::testing::Values(DamagedCase{"Truncated", "{\"player.currency.coins\": \"25"},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"NotAnObject", "[\"player.currency.coins\", \"250\"]"},
                                           DamagedCase{"NumberValue", "{\"player.currency.coins\": 250}"},
                                           DamagedCase{"NestedValue", "{\"player\": {\"coins\": \"250\"}}"},
                                           DamagedCase{"InvalidText", "{\"player.currency.coins\": \"\xff\xfe\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueFileTest, DamagedFileWithoutBackupIsKeptAsideAndTheStoreStartsEmpty) {
    WriteFile(File(), "{\"player.currency.coins\": \"25");

    LogCapture log;
    KeyValueFile file(File());
    EXPECT_TRUE(file.Entries().empty());
    file.Set("player.level", "1");
    ASSERT_TRUE(file.Sync());

    const auto damaged = DamagedCopies();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadFile(damaged[0]), "{\"player.currency.coins\": \"25");
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
}

TEST_F(KeyValueFileTest, MissingFileIsRestoredFromItsBackup) {
    WriteGoodFile(folder / "savedata.json.bak", "player.level", "7");
    LogCapture log;
    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.level"), "7");
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "backup"));
}

TEST_F(KeyValueFileTest, FailedSyncKeepsMemoryAndTheFileOnDisk) {
    KeyValueFile file(File());
    file.Set("player.currency.coins", "100");
    ASSERT_TRUE(file.Sync());

    // A folder in the way of the temporary file makes the write fail.
    fs::create_directories(file.TemporaryPath() / "blocker");
    file.Set("player.currency.coins", "250");
    LogCapture log;
    EXPECT_FALSE(file.Sync());
    EXPECT_TRUE(log.Mentions(LogLevel::Error, "savedata.json.tmp"));

    EXPECT_EQ(file.Get("player.currency.coins"), "250");
    fs::remove_all(file.TemporaryPath());
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "100");
    EXPECT_TRUE(file.Sync());
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "250");
}

TEST_F(KeyValueFileTest, GetWithFallbackAndClear) {
    KeyValueFile file(File());
    file.Set("present", "");
    EXPECT_EQ(file.Get("present", "fallback"), "");
    EXPECT_EQ(file.Get("absent", "fallback"), "fallback");
    EXPECT_FALSE(file.Has("absent"));
    file.Clear();
    EXPECT_FALSE(file.Has("present"));
}

} // namespace
