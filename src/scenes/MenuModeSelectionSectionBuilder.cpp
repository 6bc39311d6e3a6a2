#include "scenes/MenuModeSelectionSectionBuilder.h"

#include "menu/HomeModeSelectionMenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/LocalizedText.h"
#include "scenes/MenuSectionFrame.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {

Button* ModeButton(GameObject& parent, const char* name, kit::ButtonStyle style, const char* key, const char* fallback,
                   float x) {
    Button* button = kit::CreateKitButton(parent, name, style, fallback, UiRect::Centered({620, 420}, {x, 0}), 70);
    if (Text* label = kit::LabelOf(button)) {
        auto* localized = label->gameObject().AddComponent<LocalizedText>();
        localized->key = key;
        localized->fallback = fallback;
    }
    return button;
}

} // namespace

GameObject* MenuModeSelectionSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "ModeSelectionSection");
    auto* section = frame.root->AddComponent<HomeModeSelectionMenuController>();
    WireMenuSection(*section, frame, menu, "home.buttons.play.1", "gioca");
    section->_playAcademyButton =
        ModeButton(*frame.content, "SelectModeButton1", kit::ButtonStyle::Secondary, "home.modeSelection.academy", "accademia", -360);
    section->_playEndlessButton =
        ModeButton(*frame.content, "SelectModeButton2", kit::ButtonStyle::Primary, "home.modeSelection.endless", "corsa infinita", 360);
    return frame.root;
}

} // namespace brivex
