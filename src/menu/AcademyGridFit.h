#pragma once
// Spacing of the academy menu's two rows (the track buttons, the level cards) across the canvas
// width. Each row's own formula spreads its cells over a wide canvas, up to the gap the level
// cards have at 16:9 (wider screens keep the row together, centred); where it would push the
// cells into one another (a canvas narrower than the row), the cells keep a small gap and are
// scaled down so the row still fits.
namespace brivex {

class AcademyGridFit {
public:
    struct Row {
        float spacing = 0; // between neighbouring cells, canvas units
        float scale = 1;   // of each cell, at most 1
    };

    static constexpr float TRACK_BUTTON_WIDTH = 436;
    static constexpr float TRACK_ROW_MARGIN = 200;
    static constexpr float LEVEL_ROW_WIDTH = 1748; // three cards and the row's margin
    static constexpr float LEVEL_CARD_WIDTH = 540;
    static constexpr float MIN_GAP = 24;
    static constexpr float MAX_GAP = 86;

    // The spreading formulas, as they are.
    static float TrackSpacing(float canvasWidth, int buttons);
    static float LevelSpacing(float canvasWidth);

    static Row FitTracks(float canvasWidth, int buttons);
    static Row FitLevels(float canvasWidth);

private:
    static Row Fit(float canvasWidth, int cells, float cellWidth, float margin, float spacing);
};

} // namespace brivex
