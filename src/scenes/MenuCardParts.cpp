/*
 * Turns top-left measurements into UI rectangles and builds the pill that shows an icon beside a
 * count.
 */
#include "scenes/MenuCardParts.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/assets/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {

// The y is negated because UI coordinates grow upwards: 22 down from the top becomes -22.
UiRect MenuCardParts::TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {x, -y}, {w, h}, {0, 1}}; }

UiRect MenuCardParts::CentredAt(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {x, -y}, {w, h}, {0.5f, 0.5f}}; }

Text* MenuCardParts::CountPill(GameObject& parent, const std::string& name, const std::string& icon, const UiRect& rect) {
    Image* pill = ui::CreateImage(parent, name, SceneSprite("ui_panel_dark"), rect);
    pill->type = Image::Type::Sliced;
    pill->raycastTarget = false;
    // Icon and label are sized from this height, so the rect needs a fixed height, not a stretched
    // one. At 260 by 100 the icon spans 12 to 96 and the label 110 to 250.
    const float h = rect.sizeDelta.y;
    kit::CreateFittedPicture(pill->gameObject(), "Icon", icon, UiRect::Anchored({0, 0.5f}, {12, 0}, {h - 16, h - 16}));
    return kit::CreateLabel(pill->gameObject(), name + "Text", "", {{0, 0}, {1, 1}, {h / 2, 0}, {-h - 20, -16}, {0.5f, 0.5f}},
                            kit::Figure);
}

} // namespace brivex
