#pragma once
// Takes a frame's drawing as a list instead of drawing it, so the frame can be compared with the
// one on screen: a picture that has not changed is not drawn or presented again (a menu at rest,
// the pause panel). Sizes and texts come from the device it records for.
#include <vector>

#include "platform/render/RenderDevice.h"

namespace brivex {

class FrameRecorder final : public RenderDevice {
public:
    // Starts a new list for drawing into `target` later.
    void Begin(RenderDevice& target);
    // True when the list just recorded draws what the last replayed one drew.
    bool SameAsShown() const { return shownValid_ && recorded_ == shown_; }
    // Draws the recorded list into the target (without presenting) and keeps it as the one shown.
    void Replay();
    // The next frame is drawn whatever it holds (the window was uncovered, or drawn by others).
    void Forget() { shownValid_ = false; }

    int width() const override { return target_ ? target_->width() : 0; }
    int height() const override { return target_ ? target_->height() : 0; }
    void Clear(Color color) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) override;
    void FillRect(PixelRect rect, Color color) override;
    std::unique_ptr<TextTexture> MakeText(const std::string& utf8, int pixelSize, FontStyle style, Color color) override;
    void DrawText(const TextTexture& text, float x, float y, float alpha = 1) override;
    Vector2 MeasureText(const std::string& utf8, int pixelSize, FontStyle style) override;
    void SetClip(const PixelRect* rect) override;
    bool DrawsOpaque(const Sprite& sprite, Vector2 drawnPx) override { return target_ && target_->DrawsOpaque(sprite, drawnPx); }
    void Present() override {}
    bool SavePNG(const std::string&) override { return false; }
    int DrawCallsLastFrame() const override { return target_ ? target_->DrawCallsLastFrame() : 0; }

private:
    enum class Kind { Clear, Sprite, Sliced, Fill, Text, Clip, NoClip };
    struct Command {
        Kind kind = Kind::Clear;
        uint64_t serial = 0;            // of the sprite or text
        const Sprite* sprite = nullptr; // for the replay, in the frame it was recorded in
        const TextTexture* text = nullptr;
        SpriteDraw draw;
        PixelRect rect;
        float value = 0; // border scale, text alpha
        Color color;
        bool operator==(const Command& o) const;
    };

    RenderDevice* target_ = nullptr;
    std::vector<Command> recorded_, shown_;
    bool shownValid_ = false;
};

} // namespace brivex
