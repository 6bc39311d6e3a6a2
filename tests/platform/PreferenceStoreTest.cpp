/*
 * Checks the static store of float options that keeps its values as text in preferences.json.
 * Reset stands in for a restart: it drops what is in memory, so the next read comes from the file
 * and shows whether Save was called before it.
 */
#include <gtest/gtest.h>

#include "platform/KeyValueFile.h"
#include "platform/PreferenceStore.h"
#include "../support/TempDataFolder.h"

using namespace brivex;

namespace {

class PreferenceStoreTest : public brivex::test::TempDataWorldTest {};

TEST_F(PreferenceStoreTest, MissingValueGivesTheDefaultAndStoresNothing) {
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsMusic", 0.8f), 0.8f);
    EXPECT_FALSE(PreferenceStore::HasKey("OptionsMusic"));
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopeningAsPlainText) {
    PreferenceStore::SetFloat("OptionsMusic", 0.35f);
    PreferenceStore::SetFloat("OptionsVibration", 0.0f);
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reset();

    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsMusic", 1.0f), 0.35f);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsVibration", 1.0f), 0.0f);
    KeyValueFile file(folder / "preferences.json");
    // The short text is stored, not the float's longer expansion 0.349999994.
    EXPECT_EQ(file.Get("OptionsMusic"), "0.35");
}

TEST_F(PreferenceStoreTest, UnsavedValueIsLostOnReopening) {
    PreferenceStore::SetFloat("OptionsSfx", 0.2f);
    PreferenceStore::Reset();
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsSfx", 1.0f), 1.0f);
}

TEST_F(PreferenceStoreTest, TextThatIsNotANumberGivesTheDefault) {
    // SetFloat can only store numbers, so the bad text is written through the file layer beneath
    // it.
    KeyValueFile file(folder / "preferences.json");
    file.Set("OptionsSfx", "loud");
    ASSERT_TRUE(file.Sync());
    brivex::test::LogCapture log;
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("OptionsSfx", 0.6f), 0.6f);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "OptionsSfx"));
}

} // namespace
