#pragma once
// A button look that changes while it is held: another sprite, and the label pressed down a little.
// ("On pression": while pressed, in the words of the code base this game grew from.)
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class Image;
struct Sprite;

class OnPressionAnimatedButton : public Component {
public:
    std::array<const Sprite*, 2> _buttonSprite{}; // released, pressed (set in the scene)
    std::array<float, 2> _textPosX{};
    std::array<float, 2> _textPosY{};

    void Awake() override;
    void SetSprite1();
    void SetSprite2();

private:
    void SetLook(size_t index);
    Ref<Image> _buttonImage;
    Ref<Transform> _text;
};

} // namespace brivex
