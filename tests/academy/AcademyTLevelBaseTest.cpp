/*
 * Checks how a level's rows are cut into fixed-size blocks and handed out one at a time, how the
 * one-letter-per-lane notation turns into comma-separated rows, and how a level code picks the
 * script component. The block tests put rows in through FormatLevelItems and read them back with
 * GetNextBlock, which moves an index on with each call, so the order of calls matters. Tests that
 * need a component build their own World, so no index carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "academy/AcademyLayoutNotation.h"
#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyT3Level2.h"
#include "academy/AcademyTLevelBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using namespace brivex;

namespace {

// The row number sits in the fourth cell, which makes each row unique: a lost, doubled or swapped
// row then fails the comparison.
std::vector<std::string> NumberedRows(int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back(",,items_coin," + std::to_string(i));
    return rows;
}

struct FormatCase {
    int rows;
    int blocks;
};

class FormatLevelItemsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLevelItemsTest, CutsRowsIntoFullBlocks) {
    const FormatCase c = GetParam();
    World world;
    auto* level = world.CreateObject("PopsShooter")->AddComponent<AcademyTLevelBase>();
    const std::vector<std::string> rows = NumberedRows(c.rows);
    level->FormatLevelItems(rows);
    ASSERT_EQ(level->GetTotalBlocks(), c.blocks);
    for (int b = 0; b < c.blocks; ++b) {
        const AcademyTLevelBase::ItemsBlock block = level->GetNextBlock();
        for (int i = 0; i < AcademyTLevelBase::ROWS_PER_BLOCK; ++i) {
            const int row = b * AcademyTLevelBase::ROWS_PER_BLOCK + i;
            // Rows beyond the input must read as empty text. With 13 rows and 12 rows to a block,
            // rows 13 to 23 of the second block are such padding.
            EXPECT_EQ(block[static_cast<size_t>(i)], row < c.rows ? rows[static_cast<size_t>(row)] : "") << "row " << row;
        }
    }
    EXPECT_EQ(level->GetCurrentBlockIndex(), c.blocks);
}

// 174 rows are 14 full blocks and 6 rows over, hence 15. 24 rows fill 2 blocks exactly and must
// not add an empty third, while 13 rows spill a single row into a second block.
INSTANTIATE_TEST_SUITE_P(Rows, FormatLevelItemsTest,
                         ::testing::Values(FormatCase{174, 15}, FormatCase{24, 2}, FormatCase{0, 0},
                                           FormatCase{1, 1}, FormatCase{13, 2}));

TEST(AcademyTLevelBaseTest, IndexOnlyGrowsAndAnEmptyBlockComesPastTheEnd) {
    World world;
    auto* level = world.CreateObject("PopsShooter")->AddComponent<AcademyTLevelBase>();
    // Twelve rows make exactly one block, so the second GetNextBlock below already asks past the
    // end. It still moves the index to 2.
    level->FormatLevelItems(NumberedRows(12));
    level->GetNextBlock();
    const AcademyTLevelBase::ItemsBlock past = level->GetNextBlock();
    EXPECT_EQ(level->GetCurrentBlockIndex(), 2);
    for (const std::string& row : past) EXPECT_EQ(row, "");
}

TEST(AcademyTLevelBaseTest, TheBaseHasNoLayoutEveryLevelHasItsOwn) {
    World world;
    auto* base = world.CreateObject("PopsShooter")->AddComponent<AcademyTLevelBase>();
    base->InitLevelSetup();
    EXPECT_EQ(base->GetTotalBlocks(), 0);
    for (int track = 1; track <= 4; ++track) {
        for (int n = 1; n <= 3; ++n) {
            const std::string code = std::to_string(track) + "." + std::to_string(n);
            AcademyTLevelBase* level = AcademyLevelFactory::AddLevelScript(*world.CreateObject(code), code);
            ASSERT_NE(level, nullptr) << code;
            level->InitLevelSetup();
            EXPECT_GT(level->GetTotalBlocks(), 0) << code;
        }
    }
}

TEST(AcademyLayoutNotationTest, RowTextsLeaveTrailingEmptyCellsOut) {
    // A cell's position is its lane, so empty cells before an object keep their commas and only
    // those after the last object are dropped: "c.c.." becomes "items_coin,,items_coin".
    EXPECT_EQ(AcademyLayoutNotation::RowText("bbbc."), "items_block,items_block,items_block,items_coin");
    EXPECT_EQ(AcademyLayoutNotation::RowText("..c.."), ",,items_coin");
    EXPECT_EQ(AcademyLayoutNotation::RowText("c.c.."), "items_coin,,items_coin");
    EXPECT_EQ(AcademyLayoutNotation::RowText("....."), "");
    EXPECT_EQ(AcademyLayoutNotation::RowText("F...."), "finish_line");
    EXPECT_EQ(AcademyLayoutNotation::RowText("u...d"), "items_teacher_go_up,,,,items_teacher_go_down");
    EXPECT_EQ(AcademyLayoutNotation::RowText("12345"), "items_turbo_1,items_turbo_2,items_turbo_3,items_turbo_4,items_turbo_5");
}

TEST(AcademyLayoutNotationTest, FourObjectsInLanesZeroToThreeAndLaneFourEmpty) {
    const auto cells = AcademyLayoutNotation::SplitCells("items_block,items_block,items_block,items_coin");
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], "items_block");
    EXPECT_EQ(cells[2], "items_block");
    EXPECT_EQ(cells[3], "items_coin");
    EXPECT_EQ(cells[4], "");
    // CompactRow goes the other way and puts the dropped trailing cell back as a dot, so the
    // result is five characters again.
    EXPECT_EQ(AcademyLayoutNotation::CompactRow("items_block,items_block,items_block,items_coin"), "bbbc.");
}

TEST(AcademyLayoutNotationTest, BadRowsAreNamed) {
    // The first text has a letter the notation does not know, the second a row of three cells
    // instead of five. Spaces and line breaks both separate rows, and those at the ends add no
    // row.
    EXPECT_THROW(AcademyLayoutNotation::ExpandRows("..c.. ..q.."), std::invalid_argument);
    EXPECT_THROW(AcademyLayoutNotation::ExpandRows("..c.. ..c"), std::invalid_argument);
    EXPECT_EQ(AcademyLayoutNotation::ExpandRows("  u....\n .u...  ").size(), 2u);
}

TEST(AcademyLevelFactoryTest, LevelCodeNamesTheScriptClass) {
    World world;
    GameObject* host = world.CreateObject("PopsShooter");
    AcademyTLevelBase* level = AcademyLevelFactory::AddLevelScript(*host, "3.2");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(dynamic_cast<AcademyT3Level2*>(level), nullptr);
    EXPECT_EQ(AcademyLevelFactory::ClassNameFor("3.2"), "AcademyT3Level2");
}

TEST(AcademyLevelFactoryTest, CodesThatNameNoLevelAddNothing) {
    World world;
    GameObject* host = world.CreateObject("PopsShooter");
    // The codes cover a level number too low, a track too high, a level number too high, no text,
    // no dot and one part too many.
    for (const char* code : {"1.0", "5.1", "1.4", "", "12", "1.1.1"}) {
        EXPECT_EQ(AcademyLevelFactory::AddLevelScript(*host, code), nullptr) << code;
    }
    EXPECT_TRUE(host->components().empty());
}

} // namespace
