/*
 * Turns a canvas width into the gap and scale of a row: the row's own formula proposes a gap, and
 * Fit caps it or, below the minimum, shrinks the cells.
 */
#include "menu/AcademyGridFit.h"

#include <algorithm>

namespace brivex {

float AcademyGridFit::TrackSpacing(float canvasWidth, int buttons) {
    // A single button has no gap, and the division below would be by zero.
    if (buttons < 2) return 0;
    return (canvasWidth - buttons * TRACK_BUTTON_WIDTH - TRACK_ROW_MARGIN) / (buttons - 1);
}

float AcademyGridFit::LevelSpacing(float canvasWidth) { return (canvasWidth - LEVEL_ROW_WIDTH) * 0.5f; }

AcademyGridFit::Row AcademyGridFit::FitTracks(float canvasWidth, int buttons) {
    return Fit(canvasWidth, buttons, TRACK_BUTTON_WIDTH, TRACK_ROW_MARGIN, TrackSpacing(canvasWidth, buttons));
}

AcademyGridFit::Row AcademyGridFit::FitLevels(float canvasWidth) {
    return Fit(canvasWidth, 3, LEVEL_CARD_WIDTH, LEVEL_ROW_WIDTH - 3 * LEVEL_CARD_WIDTH, LevelSpacing(canvasWidth));
}

AcademyGridFit::Row AcademyGridFit::Fit(float canvasWidth, int cells, float cellWidth, float margin, float spacing) {
    if (cells < 1 || spacing >= MIN_GAP) return {std::clamp(spacing, 0.0f, MAX_GAP), 1};
    const float room = canvasWidth - margin - (cells - 1) * MIN_GAP;
    // Levels at width 1600: the formula gives -74, room is 1600 - 128 - 48 = 1424, and the scale
    // is 1424 / 1620, about 0.88.
    return {MIN_GAP, std::clamp(room / (cells * cellWidth), 0.1f, 1.0f)};
}

} // namespace brivex
