/*
 * Stands in for a render device and keeps each draw call as a command, so that a frame can be
 * compared before it is drawn. Begin sets the target and empties the list, the draw methods append
 * to it, and Replay sends the commands to the target and keeps them as the frame shown, which
 * SameAsShown compares with the next list. Sprites and texts are held by pointer until the replay,
 * so they must live that long. Making and measuring texts goes straight to the target.
 */
#include "platform/render/FrameRecorder.h"

namespace brivex {
namespace {

// Floats are compared exactly, here and below: the smallest shift counts as a new picture.
bool RecordedSameRect(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool RecordedSameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool RecordedSameDraw(const SpriteDraw& a, const SpriteDraw& b) {
    return RecordedSameRect(a.dest, b.dest) && a.rotationDeg == b.rotationDeg && a.pivotPx.x == b.pivotPx.x &&
           a.pivotPx.y == b.pivotPx.y && RecordedSameColour(a.color, b.color) && a.flipX == b.flipX &&
           a.fillHorizontal == b.fillHorizontal;
}

} // namespace

// Sprites and texts by serial: what the pointers pointed at last frame may be gone.
bool FrameRecorder::Command::operator==(const Command& o) const {
    // Fields that a kind does not use keep their defaults on both sides, so one comparison serves
    // every kind.
    return kind == o.kind && serial == o.serial && RecordedSameDraw(draw, o.draw) && RecordedSameRect(rect, o.rect) && value == o.value &&
           RecordedSameColour(color, o.color);
}

void FrameRecorder::Begin(RenderDevice& target) {
    // A different target has not received the shown list, so an equal list must still be replayed
    // into it.
    if (target_ != &target) shownValid_ = false;
    target_ = &target;
    recorded_.clear();
}

void FrameRecorder::Replay() {
    if (!target_) return;
    for (const Command& c : recorded_) {
        switch (c.kind) {
        case Kind::Clear: target_->Clear(c.color); break;
        case Kind::Sprite: target_->DrawSprite(*c.sprite, c.draw); break;
        case Kind::Sliced: target_->DrawSliced(*c.sprite, c.rect, c.value, c.color); break;
        case Kind::Fill: target_->FillRect(c.rect, c.color); break;
        case Kind::Text: target_->DrawText(*c.text, c.rect.x, c.rect.y, c.value); break;
        case Kind::Clip: target_->SetClip(&c.rect); break;
        case Kind::NoClip: target_->SetClip(nullptr); break;
        }
    }
    // Drop the pointers: only serials are compared once the frame is over.
    for (Command& c : recorded_) {
        c.sprite = nullptr;
        c.text = nullptr;
    }
    // The swap leaves the older list in recorded_, its sprite and text pointers already null, so
    // Begin must clear it before anything is recorded or replayed again.
    shown_.swap(recorded_);
    shownValid_ = true;
}

void FrameRecorder::Clear(Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    recorded_.push_back(c);
}

void FrameRecorder::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    Command c;
    c.kind = Kind::Sprite;
    c.serial = sprite.serial.value();
    c.sprite = &sprite;
    c.draw = draw;
    recorded_.push_back(c);
}

void FrameRecorder::DrawSliced(const Sprite& sprite, PixelRect dest, float borderScale, Color color) {
    Command c;
    c.kind = Kind::Sliced;
    c.serial = sprite.serial.value();
    c.sprite = &sprite;
    c.rect = dest;
    c.value = borderScale;
    c.color = color;
    recorded_.push_back(c);
}

void FrameRecorder::FillRect(PixelRect rect, Color color) {
    Command c;
    c.kind = Kind::Fill;
    c.rect = rect;
    c.color = color;
    recorded_.push_back(c);
}

std::unique_ptr<TextTexture> FrameRecorder::MakeText(const std::string& utf8, int pixelSize, FontStyle style, Color color) {
    // The target makes the text itself, so its size is known while the frame is still being
    // recorded. Without a target the result is null.
    return target_ ? target_->MakeText(utf8, pixelSize, style, color) : nullptr;
}

Vector2 FrameRecorder::MeasureText(const std::string& utf8, int pixelSize, FontStyle style) {
    return target_ ? target_->MeasureText(utf8, pixelSize, style) : Vector2{0, 0};
}

void FrameRecorder::DrawText(const TextTexture& text, float x, float y, float alpha) {
    Command c;
    c.kind = Kind::Text;
    c.serial = text.serial();
    c.text = &text;
    // Only the position travels in rect; Replay reads x and y from it and takes the alpha from
    // value.
    c.rect = {x, y, 0, 0};
    c.value = alpha;
    recorded_.push_back(c);
}

void FrameRecorder::SetClip(const PixelRect* rect) {
    Command c;
    c.kind = rect ? Kind::Clip : Kind::NoClip;
    // Copied, since the caller's rectangle need not outlive this call while the command waits for
    // the replay.
    if (rect) c.rect = *rect;
    recorded_.push_back(c);
}

} // namespace brivex
