/*
 * Lets a test read a drawn frame back as a list. Each drawing call appends one record to calls in
 * the order it is made, and Clear empties the list, so it holds what was drawn since the last
 * Clear. Text takes two steps: MakeText wraps the string in a FakeTextTexture, and DrawText later
 * copies that string and its size into the record.
 */
#pragma once
// A render device that draws nothing and remembers what it was asked to draw, with simple
// text metrics: every glyph is half the pixel size wide, a line is the pixel size high.
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace brivex::test {

class FakeTextTexture : public TextTexture {
public:
    FakeTextTexture(std::string text, int w, int h) : text(std::move(text)), w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    std::string text;

private:
    int w_, h_;
};

class RecordingRenderDevice : public RenderDevice {
public:
    struct Call {
        std::string kind; // "sprite", "sliced", "rect", "text", "clip", "unclip"
        std::string what; // sprite address or text
        PixelRect rect;
        Color color;
        // Only DrawSprite sets this; the other records keep 1.
        float fill = 1;
    };

    RecordingRenderDevice(int w = 1920, int h = 1080) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void Clear(Color) override { calls.clear(); }
    void DrawSprite(const Sprite& sprite, const SpriteDraw& d) override {
        calls.push_back({"sprite", sprite.address, d.dest, d.color, d.fillHorizontal});
    }
    void DrawSliced(const Sprite& sprite, PixelRect dest, float, Color color) override {
        calls.push_back({"sliced", sprite.address, dest, color});
    }
    void FillRect(PixelRect rect, Color color) override { calls.push_back({"rect", "", rect, color}); }
    std::unique_ptr<TextTexture> MakeText(const std::string& utf8, int pixelSize, FontStyle, Color) override {
        ++textsMade;
        const Vector2 size = Measure(utf8, pixelSize);
        // The size is cut to whole pixels here, while MeasureText keeps fractions: three glyphs at
        // 15 px measure 22.5 but make a texture 22 wide.
        return std::make_unique<FakeTextTexture>(utf8, static_cast<int>(size.x), static_cast<int>(size.y));
    }
    Vector2 MeasureText(const std::string& utf8, int pixelSize, FontStyle) override { return Measure(utf8, pixelSize); }
    void DrawText(const TextTexture& text, float x, float y, float alpha) override {
        // Unchecked cast: the texture has to come from this class's MakeText.
        const auto& t = static_cast<const FakeTextTexture&>(text);
        // Only the alpha is real; the white stands in every text record, whatever colour MakeText
        // was given.
        calls.push_back({"text", t.text, {x, y, static_cast<float>(t.width()), static_cast<float>(t.height())}, {1, 1, 1, alpha}});
    }
    void SetClip(const PixelRect* rect) override {
        // A null rect means clipping ends, recorded as "unclip" with an empty rect.
        calls.push_back({rect ? "clip" : "unclip", "", rect ? *rect : PixelRect{}, {}});
    }
    void Present() override {}
    bool SavePNG(const std::string&) override { return false; }
    bool DrawsOpaque(const Sprite& sprite, Vector2) override {
        for (const auto& address : opaqueSprites) {
            if (address == sprite.address) return true;
        }
        return false;
    }

    static Vector2 Measure(const std::string& s, int pixelSize) {
        // "hi" at 40 px gives 2 * 40 / 2 = 40 wide and 40 high.
        return {static_cast<float>(s.size()) * static_cast<float>(pixelSize) / 2, static_cast<float>(pixelSize)};
    }

    std::vector<Call> calls;
    int textsMade = 0;
    std::vector<std::string> opaqueSprites; // the sprites it draws without a see-through pixel

private:
    int w_, h_;
};

} // namespace brivex::test
