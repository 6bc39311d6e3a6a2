/*
 * Lays out marked-up text and keeps the layout and its textures until something they depend on
 * changes. Draw and the layout queries describe the wanted state as a Key and compare it with the
 * one last built; a mismatch runs Rebuild, which parses, measures, fits and, for drawing, makes
 * one texture per visible piece. Piece positions are output pixels from the rectangle's top-left
 * corner, y down, so LinkAt converts the pointer to that space before testing.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/RectTransform.h"

namespace brivex {
namespace {
// Without a device (layout asked for before anything was drawn): a fair guess of the metrics.
Vector2 EstimateSize(const std::string& s, int size) {
    size_t glyphs = 0;
    // UTF-8 continuation bytes are skipped, so "né", three bytes long, counts as two glyphs.
    for (unsigned char c : s) glyphs += (c & 0xC0) != 0x80;
    return {0.55f * static_cast<float>(size) * static_cast<float>(glyphs), 1.17f * static_cast<float>(size)};
}
} // namespace

std::string Text::VisibleText() const { return RichText::PlainText(text_); }

// Whatever affects the layout or the textures must be in this key, or a change to it would leave
// the old text on show. Alpha is left out because Draw applies it, so a fade rebuilds nothing; the
// box is rounded to whole pixels so that tiny size changes do not either.
Text::Key Text::MakeKey(const RenderDevice* device, float pixelsPerUnit, bool withTextures) const {
    const Rect r = rectTransform().rect();
    const Color c = DrawColor(1);
    return {text_, fontSize, minSize, maxSize, bold, italic, wrap, bestFit, alignment, lineSpacing, c.r, c.g, c.b,
            std::round(r.width * pixelsPerUnit), std::round(r.height * pixelsPerUnit), pixelsPerUnit, device,
            withTextures};
}

Vector2 Text::Measure(RenderDevice* device, const std::string& s, int size, FontStyle style) {
    // Estimates are not cached, so they cannot stand in for real measurements once there is a
    // device.
    if (!device) return EstimateSize(s, size);
    // Sizes measured by one device are dropped when another takes over.
    if (measuredWith_ != device) {
        measured_.clear();
        measuredWith_ = device;
    }
    auto key = std::make_tuple(s, size, style);
    auto it = measured_.find(key);
    if (it != measured_.end()) return it->second;
    const Vector2 size2 = device->MeasureText(s, size, style);
    measured_.emplace(std::move(key), size2);
    return size2;
}

void Text::Rebuild(const Key& key, RenderDevice* device) {
    ++rebuilds_;
    built_ = key;
    textures_.clear();
    const std::vector<TextRun> runs = RichText::Parse(text_);
    TextLayoutSettings settings;
    settings.box = {key.boxW, key.boxH};
    settings.wrap = wrap;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    settings.forceBold = bold;
    settings.forceItalic = italic;
    const TextMeasure measure = [this, device](const std::string& s, int size, FontStyle style) {
        return Measure(device, s, size, style);
    };
    // At least one pixel, however small the scale.
    auto toPixels = [&](int units) { return std::max(1, static_cast<int>(std::lround(units * key.pixelsPerUnit))); };
    settings.pixelSize = toPixels(bestFit ? maxSize : fontSize);
    layout_ = TextLayout::Build(runs, settings, measure);
    if (bestFit) {
        const int smallest = toPixels(std::min(minSize, maxSize));
        while (settings.pixelSize > smallest && !TextLayout::Fits(layout_, settings.box)) {
            // Shrinks by about a twentieth, at least one pixel, per try: 60, 57, 55. The smallest
            // size is accepted even if the text still does not fit.
            settings.pixelSize = std::max(smallest, settings.pixelSize - std::max(1, settings.pixelSize / 20));
            layout_ = TextLayout::Build(runs, settings, measure);
        }
    }
    if (!key.withTextures || !device) return;
    for (const TextPiece& piece : layout_.pieces) {
        const bool blank = std::all_of(piece.text.begin(), piece.text.end(), [](char c) { return c == ' '; });
        if (blank) {
            // The null entry keeps textures_ in step with layout_.pieces, which Draw walks by one
            // shared index.
            textures_.push_back(nullptr);
            continue;
        }
        // Textures are made at full opacity; Draw multiplies in the label's and the span's alpha,
        // so 0.5 and 0.5 give 0.25.
        const Color c = piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, 1}
                                    : Color{key.r, key.g, key.b, 1};
        textures_.push_back(device->MakeText(piece.text, layout_.pixelSize, piece.style, c));
    }
}

void Text::Draw(const UiDrawContext& context) {
    const Color c = DrawColor(context.alpha);
    if (c.a <= 0 || text_.empty()) return;
    const Rect r = rectTransform().rect();
    const SpriteDraw place = Placement(context, r);
    // Taken from the placed width so that scaling of the object counts too; a rectangle without
    // width falls back to the canvas scale.
    const float pixelsPerUnit = r.width > 0 ? place.dest.w / r.width : context.pixelScale;
    const Key key = MakeKey(&context.device, pixelsPerUnit, true);
    if (!built_ || !(*built_ == key)) Rebuild(key, &context.device);
    for (size_t i = 0; i < layout_.pieces.size() && i < textures_.size(); ++i) {
        if (!textures_[i]) continue;
        const TextPiece& p = layout_.pieces[i];
        const float alpha = c.a * (p.color ? p.color->a : 1);
        context.device.DrawText(*textures_[i], place.dest.x + p.x, place.dest.y + p.y, alpha);
    }
}

void Text::EnsureLayout(RenderDevice* device, float pixelsPerUnit) {
    // The key borrows the built device and texture flag, so a query does not discard what Draw
    // made just because those two differ. A rebuild from here makes no textures, and the next Draw
    // sees the flag differ and builds again with them.
    if (!built_ || !(*built_ == MakeKey(built_->device, pixelsPerUnit, built_->withTextures))) {
        Rebuild(MakeKey(device, pixelsPerUnit, false), device);
    }
}

// Returns a reference to the member that the next rebuild overwrites, so it should not be held
// across changes to the label.
const TextLayoutResult& Text::CurrentLayout(RenderDevice* device, float pixelScale) {
    // As Draw places it: the rectangle's width in output pixels over its width in units.
    const Rect r = rectTransform().rect();
    const float drawnWidth = r.width * std::abs(transform().lossyScale().x) * pixelScale;
    EnsureLayout(device, r.width > 0 ? drawnWidth / r.width : pixelScale);
    return layout_;
}

std::optional<std::string> Text::LinkAt(Vector2 screenYUp) {
    RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    const Vector2 local = rt.ScreenToLocal(screenYUp);
    if (!r.Contains(local)) return std::nullopt;
    // Output pixels per canvas unit, as the last drawing used (or the screen's, before any).
    RenderPipeline* pipeline = world().Service<RenderPipeline>();
    RenderDevice* device = pipeline ? pipeline->device() : nullptr;
    float pixelsPerUnit = built_ ? built_->pixelsPerUnit : std::abs(transform().lossyScale().x);
    EnsureLayout(device, pixelsPerUnit);
    // Flips y to run down from the top edge: in a rectangle with x -100, y -20 and height 40,
    // local (-90, 10) at 2 pixels per unit becomes (20, 20).
    const Vector2 fromTopLeft{(local.x - r.x) * pixelsPerUnit, (r.y + r.height - local.y) * pixelsPerUnit};
    for (const TextPiece& p : layout_.pieces) {
        if (p.link.empty()) continue;
        // Edges count as inside, and the first linked piece holding the point wins.
        if (fromTopLeft.x >= p.x && fromTopLeft.x <= p.x + p.width && fromTopLeft.y >= p.y &&
            fromTopLeft.y <= p.y + p.height) {
            return p.link;
        }
    }
    return std::nullopt;
}

} // namespace brivex
