/*
 * Checks how the academy's track and level rows fit a canvas: each width in the table goes through
 * both fits, and the spacing and scale that come back are compared with worked values, then used
 * to rebuild the row's width. A separate test pins the unclamped spacing formulas.
 */
#include <gtest/gtest.h>

#include "menu/AcademyGridFit.h"

using namespace brivex;

namespace {

struct FitCase {
    float canvasWidth;
    float trackSpacing, trackScale;
    float levelSpacing, levelScale;
};

class AcademyGridFitTest : public ::testing::TestWithParam<FitCase> {};

// The row a fit gives, cells and gaps, never wider than the canvas less the row's margin.
float TrackRowWidth(const AcademyGridFit::Row& r) { return 4 * AcademyGridFit::TRACK_BUTTON_WIDTH * r.scale + 3 * r.spacing; }
float LevelRowWidth(const AcademyGridFit::Row& r) { return 3 * AcademyGridFit::LEVEL_CARD_WIDTH * r.scale + 2 * r.spacing; }

TEST_P(AcademyGridFitTest, WideCanvasesSpreadTheCellsNarrowOnesKeepAGapAndShrinkThem) {
    const auto& c = GetParam();
    const auto tracks = AcademyGridFit::FitTracks(c.canvasWidth, 4);
    const auto levels = AcademyGridFit::FitLevels(c.canvasWidth);
    EXPECT_NEAR(tracks.spacing, c.trackSpacing, 0.01f);
    EXPECT_NEAR(tracks.scale, c.trackScale, 0.001f);
    EXPECT_NEAR(levels.spacing, c.levelSpacing, 0.01f);
    EXPECT_NEAR(levels.scale, c.levelScale, 0.001f);
    // At 1920 the row fills its limit exactly, 1648 of cells plus 72 of gaps making 1720, so the
    // 0.01 absorbs float rounding.
    EXPECT_LE(TrackRowWidth(tracks), c.canvasWidth - AcademyGridFit::TRACK_ROW_MARGIN + 0.01f);
    // The level margin is derived: the full row width less three unscaled cards, 1620 in all.
    EXPECT_LE(LevelRowWidth(levels), c.canvasWidth - (AcademyGridFit::LEVEL_ROW_WIDTH - 1620) + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, AcademyGridFitTest,
                         ::testing::Values(
                             // 21:9: the formulas would drift the cells apart; the rows keep together
                             FitCase{2520, AcademyGridFit::MAX_GAP, 1, AcademyGridFit::MAX_GAP, 1},
                             // 16:9: the track formula gives -8, the level one 86
                             FitCase{1920, 24, (1920 - 200 - 72) / 1744.0f, 86, 1},
                             // 4:3: both would overlap
                             FitCase{1440, 24, (1440 - 200 - 72) / 1744.0f, 24, (1440 - 128 - 48) / 1620.0f}));

// A negative result means full-size cells would overlap: (1920 - 200 - 1744) / 3 = -8. The fits
// answer that with a gap of 24 and a smaller scale.
TEST(AcademyGridFitFormula, TheFormulasThemselvesAreKeptForWideCanvases) {
    EXPECT_FLOAT_EQ(AcademyGridFit::TrackSpacing(1920, 4), -8);
    EXPECT_FLOAT_EQ(AcademyGridFit::LevelSpacing(1920), 86);
    EXPECT_FLOAT_EQ(AcademyGridFit::LevelSpacing(1440), -154);
}

} // namespace
