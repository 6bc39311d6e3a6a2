/*
 * Checks a store of text keys and values that lives in memory and reaches its JSON file only
 * through Sync. Most tests put files on disk in some state, open a store on them, and then read
 * the values, the log and the folder. Opening is where leftovers are cleared, damage is set aside
 * and the backup is consulted; Sync renews the backup and then the file. A second store opened on
 * the same path shows what is really on disk, apart from the first store's memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/KeyValueFile.h"
#include "../support/TempDataFolder.h"

using namespace brivex;
using brivex::test::LogCapture;

namespace {

namespace fs = std::filesystem;

// Gives the tests one save path inside the temporary folder, and helpers to plant files there and
// to find the copies set aside.
class KeyValueFileTest : public brivex::test::TempDataWorldTest {
protected:
    fs::path File() const { return folder / "savedata.json"; }

    // Files whose name starts with the save file's name and ".damaged-".
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Searching from position 0 and asking for 0 makes this a test of the prefix. The rest
            // of the name is left open, as the tests don't depend on it.
            if (entry.path().filename().string().rfind("savedata.json.damaged-", 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    // Writes an object with one member whose value is a JSON string, the only kind of value the
    // store accepts. Damaged content has to go through WriteFile instead, because dump throws on
    // invalid UTF-8.
    void WriteGoodFile(const fs::path& path, const std::string& key, const std::string& value) {
        WriteFile(path, nlohmann::json{{key, value}}.dump());
    }
};

TEST_F(KeyValueFileTest, MissingFileOpensEmptyAndIsCreatedBySync) {
    KeyValueFile file(File());
    EXPECT_TRUE(file.Entries().empty());
    EXPECT_FALSE(fs::exists(File()));

    // Set alone changes only memory; the file comes into being at Sync.
    file.Set("player.level", "3");
    ASSERT_TRUE(file.Sync());
    KeyValueFile reopened(File());
    EXPECT_EQ(reopened.Get("player.level"), "3");
}

// The two stores get the same pairs in opposite order, so equal bytes show that the order of the
// Set calls leaves no trace. The exact text also fixes the two-space indent and the final newline.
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
    // These need escaping or are easily trimmed or lost: quotes, backslashes, line breaks,
    // accented letters, spaces at the end, an empty value and even an empty key.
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

    // Reload goes back to the last synced state for both kinds of change: the overwritten value
    // returns to 1 and the added key is gone.
    file.Reload();
    EXPECT_EQ(file.Get("kept"), "1");
    EXPECT_FALSE(file.Has("lost"));
}

TEST_F(KeyValueFileTest, SyncKeepsThePreviousCopyAsBackup) {
    KeyValueFile file(File());
    file.Set("player.currency.coins", "100");
    ASSERT_TRUE(file.Sync());
    file.Set("player.currency.coins", "250");
    // The first sync has no earlier file to keep. This one finds 100 on disk, which becomes the
    // backup, while 250 goes into the file.
    ASSERT_TRUE(file.Sync());

    KeyValueFile backup(file.BackupPath());
    EXPECT_EQ(backup.Get("player.currency.coins"), "100");
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "250");
}

TEST_F(KeyValueFileTest, LeftoverTemporaryFileOfAnInterruptedSyncIsIgnored) {
    WriteGoodFile(File(), "player.currency.coins", "100");
    // The text stops in the middle of a value, as after a write that was cut short. It must be
    // removed without being taken for a damaged save, so no copy of it is set aside.
    WriteFile(folder / "savedata.json.tmp", "{\"player.currency.coins\": \"99");

    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.currency.coins"), "100");
    EXPECT_FALSE(fs::exists(folder / "savedata.json.tmp"));
    EXPECT_TRUE(DamagedCopies().empty());
}

// One kind of broken save file; the name becomes part of the test's name.
struct DamagedCase {
    const char* name;
    const char* content;
};

// GoogleTest finds this function by the type of its argument and prints the name, rather than the
// bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public KeyValueFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// Runs once for each broken content. The value must come from the backup, the log must name the
// file, and the broken bytes must survive unchanged under a new name.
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
    // After this sync the value 100 taken from the backup is in the main file too, next to the new
    // level.
    ASSERT_TRUE(file.Sync());
    KeyValueFile reopened(File());
    EXPECT_EQ(reopened.Get("player.currency.coins"), "100");
    EXPECT_EQ(reopened.Get("player.level"), "2");
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.currency.coins"), "100");
}

// An empty file counts as damaged, unlike a missing one. NotAnObject, NumberValue and NestedValue
// are well-formed JSON, so parsing alone would not reject them: the top level must be an object
// and its values strings. The last argument names each test, and GoogleTest allows only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedFileTest,
                         ::testing::Values(DamagedCase{"Truncated", "{\"player.currency.coins\": \"25"},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"NotAnObject", "[\"player.currency.coins\", \"250\"]"},
                                           DamagedCase{"NumberValue", "{\"player.currency.coins\": 250}"},
                                           DamagedCase{"NestedValue", "{\"player\": {\"coins\": \"250\"}}"},
                                           DamagedCase{"InvalidText", "{\"player.currency.coins\": \"\xff\xfe\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing to fall back on, the store opens empty but still works. The sync must not cost the
// player the broken file, which may hold something worth rescuing.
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

// A missing file with a backup beside it is no new game: the backup's values are used, with a
// warning rather than an error.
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
    // The blocking folder was made after opening, so the clearing done at open cannot help. Memory
    // now holds 250 while the disk still holds 100.
    file.Set("player.currency.coins", "250");
    LogCapture log;
    EXPECT_FALSE(file.Sync());
    EXPECT_TRUE(log.Mentions(LogLevel::Error, "savedata.json.tmp"));
    EXPECT_EQ(file.LastSyncError(), "Is a directory");

    EXPECT_EQ(file.Get("player.currency.coins"), "250");
    // Once the way is free, the same store can sync again without a new Set: the unsaved 250 was
    // kept, and success clears the error text.
    fs::remove_all(file.TemporaryPath());
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "100");
    EXPECT_TRUE(file.Sync());
    EXPECT_EQ(file.LastSyncError(), "");
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "250");
}

// A folder where a file should be never stops the game: it is set aside and the store opens.
TEST_F(KeyValueFileTest, AFolderInPlaceOfTheFileOrItsBackupIsSetAside) {
    struct Case {
        const char* name;
        bool fileIsFolder;
        bool backupIsFolder;
    };
    const Case cases[] = {{"file", true, false}, {"backup", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, so that what one sets aside is not counted in the
        // next.
        const fs::path dir = folder / c.name;
        fs::create_directories(dir);
        const fs::path file = dir / "savedata.json";
        if (c.fileIsFolder) fs::create_directories(file / "inside");
        else WriteGoodFile(file, "player.level", "4");
        if (c.backupIsFolder) fs::create_directories(dir / "savedata.json.bak" / "inside");
        else WriteGoodFile(dir / "savedata.json.bak", "player.level", "3");

        LogCapture log;
        std::unique_ptr<KeyValueFile> store;
        // The store is held by pointer so that it can be constructed inside the macro and still be
        // used after it.
        ASSERT_NO_THROW(store = std::make_unique<KeyValueFile>(file));
        // The file comes first, then the backup, then the fallback: "backup" reads 4 from the
        // file, "file" reads 3 from the backup, and "both" finds neither and gives "none".
        EXPECT_EQ(store->Get("player.level", "none"), c.fileIsFolder ? (c.backupIsFolder ? "none" : "3") : "4");
        EXPECT_TRUE(log.Mentions(LogLevel::Error, "folder"));
        store->Set("player.level", "5");
        EXPECT_TRUE(store->Sync());
        EXPECT_EQ(KeyValueFile(file).Get("player.level"), "5");
        // What the folder held is kept, under a new name.
        size_t keptFolders = 0;
        // Looks one level down for the marker folder, whatever the new name of its parent. The
        // case "both" must find two of them.
        for (const auto& entry : fs::directory_iterator(dir)) keptFolders += fs::exists(entry.path() / "inside") ? 1 : 0;
        EXPECT_EQ(keptFolders, (c.fileIsFolder ? 1u : 0u) + (c.backupIsFolder ? 1u : 0u));
    }
}

// Unlike a folder that appears after opening, one already standing at a temporary name is moved
// away by the constructor. Both temporary names are blocked here, the file's and the backup's, and
// the save must succeed all the same.
TEST_F(KeyValueFileTest, ALeftoverTemporaryFolderIsSetAsideAtOpenSoSavingWorks) {
    WriteGoodFile(File(), "player.currency.coins", "100");
    fs::create_directories(folder / "savedata.json.tmp" / "inside");
    fs::create_directories(folder / "savedata.json.bak.tmp" / "inside");

    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.currency.coins"), "100");
    file.Set("player.currency.coins", "150");
    EXPECT_TRUE(file.Sync());
    EXPECT_EQ(file.LastSyncError(), "");
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "150");
    EXPECT_FALSE(fs::exists(folder / "savedata.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "savedata.json.bak.tmp"));
}

// The half-made copy is thrown away at open, and the finished backup still holds 100. Only the
// next sync moves it on, to the 200 that was in the file before 300 replaced it.
TEST_F(KeyValueFileTest, ABackupLeftHalfMadeIsClearedAndTheOldBackupKept) {
    WriteGoodFile(File(), "player.currency.coins", "200");
    WriteGoodFile(folder / "savedata.json.bak", "player.currency.coins", "100");
    WriteFile(folder / "savedata.json.bak.tmp", "{\"player.currency.coins\": \"2");

    KeyValueFile file(File());
    EXPECT_FALSE(fs::exists(folder / "savedata.json.bak.tmp"));
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.currency.coins"), "100");
    file.Set("player.currency.coins", "300");
    ASSERT_TRUE(file.Sync());
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.currency.coins"), "200");
}

// The new backup is made under another name and renamed over the old one: when it cannot be
// made, the old backup is still there, never a gap without one.
TEST_F(KeyValueFileTest, TheOldBackupStaysWhenTheNewOneCannotBeMade) {
    KeyValueFile file(File());
    file.Set("player.currency.coins", "100");
    ASSERT_TRUE(file.Sync());
    file.Set("player.currency.coins", "200");
    ASSERT_TRUE(file.Sync());
    // Made after opening, so it is still in the way at the third sync. By then the file holds 200
    // and the backup 100.
    fs::create_directories(folder / "savedata.json.bak.tmp" / "inside");
    file.Set("player.currency.coins", "300");
    // A backup that cannot be renewed does not fail the sync: 300 is saved, and the backup stays
    // at 100 instead of moving to 200.
    ASSERT_TRUE(file.Sync());
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.currency.coins"), "100");
    EXPECT_EQ(KeyValueFile(File()).Get("player.currency.coins"), "300");
}

// The parent of the save path is a regular file, so no save can ever be made there. Opening must
// still succeed; the failure appears at Sync, is logged at every attempt, and leaves the file in
// the way untouched.
TEST_F(KeyValueFileTest, ADataFolderThatIsAFileFailsEachSyncWithItsReason) {
    WriteFile(folder / "data", "not a folder");
    KeyValueFile file(folder / "data" / "savedata.json");
    file.Set("player.level", "2");
    LogCapture log;
    EXPECT_FALSE(file.Sync());
    EXPECT_EQ(file.LastSyncError(), "the data folder is not a folder");
    EXPECT_FALSE(file.Sync());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(ReadFile(folder / "data"), "not a folder");
}

TEST_F(KeyValueFileTest, KeepDamagedCopyCopiesTheFileAndLeavesItInPlace) {
    // The value is the text "NaN", a proper string, so the store opens it without any repair. It
    // is the caller who judges it wrong and asks for the copy, and the given reason goes into the
    // log.
    WriteGoodFile(File(), "player.currency.coins", "NaN");
    KeyValueFile file(File());
    LogCapture log;
    const fs::path copy = file.KeepDamagedCopy("save key player.currency.coins held NaN");
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(ReadFile(copy), ReadFile(File()));
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.currency.coins"));
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

// One value that cannot be read costs that value only: every other one is kept, the file as it
// was is copied aside, and the player can be told that the save was repaired.
TEST_F(KeyValueFileTest, UnreadableValuesAreDroppedOneByOneAndTheRestKept) {
    struct Case {
        const char* name;
        std::string member; // written between two good members
    };
    // The bad member stands between good ones, so reading has to find where it ends and carry on.
    // The array holds a "]" inside a string, which must not be taken for its end. The surrogates
    // are written as JSON escapes, so the file holds a backslash and a "u" there, while the UTF-8
    // cases hold raw broken bytes.
    const Case cases[] = {
        {"number", "\"player.exp\": 250"},
        {"negative number", "\"player.exp\": -1e999"},
        {"true", "\"player.exp\": true"},
        {"null", "\"player.exp\": null"},
        {"array", "\"player.exp\": [\"250\", {\"a\": \"]\"}]"},
        {"object", "\"player.exp\": {\"value\": \"250\"}"},
        {"invalid UTF-8", "\"player.exp\": \"25\xff\xfe\""},
        {"cut UTF-8", "\"player.exp\": \"\xc3\""},
        {"lone surrogate", "\"player.exp\": \"\\ud800\""},
        {"low surrogate alone", "\"player.exp\": \"x\\udc00\""},
        {"key of invalid UTF-8", "\"player.\xff\": \"250\""},
        {"bare word", "\"player.exp\": NaN"},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty folder; otherwise a backup or damaged copy of the case
        // before would change the result and the count of copies.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string content =
            "{\"player.currency.coins\": \"1200\", " + c.member + ", \"player.level\": \"7\", \"player.pilot.model\": \"pilot_model_3\"}";
        WriteFile(File(), content);
        LogCapture log;
        KeyValueFile file(File());
        EXPECT_EQ(file.repair(), KeyValueFile::Repair::ValuesDropped) << c.name;
        EXPECT_EQ(file.Get("player.currency.coins"), "1200") << c.name;
        EXPECT_EQ(file.Get("player.level"), "7") << c.name;
        EXPECT_EQ(file.Get("player.pilot.model"), "pilot_model_3") << c.name;
        // Three entries, so the bad member is gone entirely rather than kept with an empty value.
        EXPECT_EQ(file.Entries().size(), 3u) << c.name;
        EXPECT_TRUE(log.Mentions(LogLevel::Error, "dropped")) << c.name;
        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(ReadFile(copies[0]), content) << c.name;

        // The next sync writes the repaired file, which opens clean.
        ASSERT_TRUE(file.Sync());
        KeyValueFile reopened(File());
        EXPECT_EQ(reopened.repair(), KeyValueFile::Repair::None) << c.name;
        EXPECT_EQ(reopened.Entries(), file.Entries()) << c.name;
    }
}

// The two files are merged key by key: the number 90 is dropped and 40 comes from the backup,
// while level 3 stays from the file. The backup must still hold only player.exp after the sync.
TEST_F(KeyValueFileTest, ADroppedValueIsTakenFromTheBackupAndTheBackupStays) {
    WriteGoodFile(folder / "savedata.json.bak", "player.exp", "40");
    WriteFile(File(), "{\"player.exp\": 90, \"player.level\": \"3\"}");
    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.exp"), "40");
    EXPECT_EQ(file.Get("player.level"), "3");
    ASSERT_TRUE(file.Sync());
    // The damaged copy never becomes the backup: the last wholly good one stays.
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Entries(), (std::map<std::string, std::string>{{"player.exp", "40"}}));
}

// Each kind of opening reports its own result, and a missing file without a backup is a normal
// start, not a repair.
TEST_F(KeyValueFileTest, WhatOpeningMendedIsKnown) {
    EXPECT_EQ(KeyValueFile(File()).repair(), KeyValueFile::Repair::None);
    WriteFile(File(), "{\"player.level\": \"3");
    EXPECT_EQ(KeyValueFile(File()).repair(), KeyValueFile::Repair::StartedAfresh);
    // Written again because the opening before has set the broken file aside. The content is the
    // same, so only the backup makes the difference between the two results.
    WriteFile(File(), "{\"player.level\": \"3");
    WriteGoodFile(folder / "savedata.json.bak", "player.level", "2");
    EXPECT_EQ(KeyValueFile(File()).repair(), KeyValueFile::Repair::BackupUsed);
}

// A file of thousands of unreadable values is told in a few lines, not one per value.
TEST_F(KeyValueFileTest, ManyUnreadableValuesAreToldInAFewLines) {
    std::string content = "{\"player.level\": \"3\"";
    // Adds members such as "junk.7": 7, whose bare numbers are not strings, so player.level is the
    // one entry left.
    for (int i = 0; i < 5000; ++i) content += ", \"junk." + std::to_string(i) + "\": " + std::to_string(i);
    WriteFile(File(), content + "}");
    LogCapture log;
    KeyValueFile file(File());
    EXPECT_EQ(file.Entries().size(), 1u);
    EXPECT_LT(log.lines.size(), 20u);
}

// The save is read through a link, never written through it: the first sync puts a file of its
// own in the link's place, the backup is a copy (never a second link out of the folder), and the
// log says so once.
TEST_F(KeyValueFileTest, ALinkedFileIsReadThroughAndNeverWrittenThrough) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    WriteGoodFile(elsewhere / "theirs.json", "player.level", "5");
    // The link stands at the save's own name and leads to a file in another folder, which must
    // keep its 5 to the end.
    fs::create_symlink(elsewhere / "theirs.json", File());
    LogCapture log;
    KeyValueFile file(File());
    EXPECT_EQ(file.Get("player.level"), "5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "link"));

    file.Set("player.level", "6");
    ASSERT_TRUE(file.Sync());
    EXPECT_FALSE(fs::is_symlink(File()));
    EXPECT_FALSE(fs::is_symlink(file.BackupPath()));
    // The backup got the content read through the link, 5, as a regular file of its own.
    EXPECT_EQ(KeyValueFile(file.BackupPath()).Get("player.level"), "5");
    EXPECT_EQ(KeyValueFile(elsewhere / "theirs.json").Get("player.level"), "5");
    EXPECT_EQ(KeyValueFile(File()).Get("player.level"), "6");
    // Still the one warning from opening: the sync that replaced the link added none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(KeyValueFileTest, GetWithFallbackAndClear) {
    KeyValueFile file(File());
    // A key set to an empty text is present, so Get returns the empty text; the fallback is for
    // absent keys alone.
    file.Set("present", "");
    EXPECT_EQ(file.Get("present", "fallback"), "");
    EXPECT_EQ(file.Get("absent", "fallback"), "fallback");
    EXPECT_FALSE(file.Has("absent"));
    file.Clear();
    EXPECT_FALSE(file.Has("present"));
}

} // namespace
