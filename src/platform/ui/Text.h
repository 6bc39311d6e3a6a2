#pragma once
// A label: rich text (see RichText) laid out in its rectangle with a font size, style, one of nine
// alignments, word wrapping and an optional best fit that shrinks the size until the text fits.
// The drawn textures are kept and rebuilt only when the text, size, style, colour or box changes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace brivex {

class Text : public Graphic {
public:
    int fontSize = 40; // canvas units
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10, maxSize = 40; // best fit range

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // What the player reads: the text without its tags.
    std::string VisibleText() const;
    // The id of the link under a screen point (pixels, y up), if any.
    std::optional<std::string> LinkAt(Vector2 screenYUp);

    void Draw(const UiDrawContext& context) override;

    // Layouts built so far (tests check the cache with it).
    int rebuildCount() const { return rebuilds_; }
    // The last layout, in output pixels from the rectangle's top-left.
    const TextLayoutResult& layout() const { return layout_; }
    // The layout as the screen shows it now, built without drawing when the last one is stale
    // (pixelScale: output pixels per screen pixel).
    const TextLayoutResult& CurrentLayout(RenderDevice* device, float pixelScale);

private:
    struct Key {
        std::string text;
        int fontSize, minSize, maxSize;
        bool bold, italic, wrap, bestFit;
        TextAnchor alignment;
        float lineSpacing, r, g, b;
        float boxW, boxH, pixelsPerUnit;
        const RenderDevice* device;
        bool withTextures;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(const RenderDevice* device, float pixelsPerUnit, bool withTextures) const;
    void Rebuild(const Key& key, RenderDevice* device);
    // Rebuilds (without textures) unless the last layout still matches the box and scale.
    void EnsureLayout(RenderDevice* device, float pixelsPerUnit);
    Vector2 Measure(RenderDevice* device, const std::string& s, int size, FontStyle style);

    std::string text_;
    std::optional<Key> built_;
    TextLayoutResult layout_;
    std::vector<std::unique_ptr<TextTexture>> textures_; // one per piece of layout_
    std::map<std::tuple<std::string, int, FontStyle>, Vector2> measured_;
    const RenderDevice* measuredWith_ = nullptr;
    int rebuilds_ = 0;
};

} // namespace brivex
