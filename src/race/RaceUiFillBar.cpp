#include "race/RaceUiFillBar.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brivex {

void RaceUiFillBar::SetFill(float fraction) {
    _fill = std::clamp(fraction, 0.0f, 1.0f);
    const float width = _fill * _fullWidth;
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetSizeDelta({std::max(width, _minWidth), rect->sizeDelta().y});
    }
    // The last few drops still show as the bar's two ends (red by then); only an empty tank hides it.
    if (auto* image = gameObject().GetComponent<Image>()) image->SetEnabled(_fill > 0);
}

} // namespace brivex
