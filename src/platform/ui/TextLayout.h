#pragma once
// Breaks styled runs into lines that fit a box (at spaces, or at "\n"), and places the pieces of
// each line by the alignment. Works in output pixels with a measuring function, so the same
// layout serves drawing and finding the link under a finger.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace brivex {

// One drawn span: a stretch of a line in one style. x, y: its top-left from the box's top-left.
struct TextPiece {
    std::string text;
    FontStyle style = FontStyle::Regular;
    std::optional<Color> color;
    std::string link;
    float x = 0, y = 0, width = 0, height = 0;
};

struct TextLayoutSettings {
    int pixelSize = 40;
    Vector2 box;          // pixels
    bool wrap = true;     // break lines at the box width
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool forceBold = false;
    bool forceItalic = false;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    Vector2 size;         // of the text block
    float widestLine = 0;
    int lineCount = 0;
    int pixelSize = 0;
};

// Width and height of a text drawn at a pixel size and style.
using TextMeasure = std::function<Vector2(const std::string&, int, FontStyle)>;

class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                  const TextMeasure& measure);
    // True when the block fits the box (height, and width when lines do not wrap).
    static bool Fits(const TextLayoutResult& layout, Vector2 box);
};

} // namespace brivex
