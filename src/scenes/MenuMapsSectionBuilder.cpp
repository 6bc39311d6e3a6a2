#include "scenes/MenuMapsSectionBuilder.h"

#include "menu/HomeMapsMenuController.h"
#include "menu/HomeSelectMapButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/PlayerPanel.h"
#include "scenes/MenuCardParts.h"
#include "scenes/MenuSectionFrame.h"
#include "scenes/MenuTrackCardBuilder.h"
#include "scenes/UiKit.h"

namespace brivex {
GameObject* MenuMapsSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "MapsSection");
    auto* section = frame.root->AddComponent<HomeMapsMenuController>();
    WireMenuSection(*section, frame, menu, "menu.maps.title", "selezione pista");

    // The track cards side by side in a scroll view that a finger, a mouse drag or the wheel moves;
    // it fills what the player bar leaves, and the section sizes and places the cards in it.
    // Like every row of cards, it runs to the screen's edges, past the content's margins.
    ScrollRect* scroll = ui::CreateScrollView(*frame.content, "ButtonsScrollbar", {{0, 0}, {1, 1}, {0, 62}, {60, -124}, {0.5f, 0.5f}},
                                              HomeSelectMapButton::CARD_WIDTH * HomeMapsMenuController::TRACKS);
    section->_scroll = scroll;
    for (int i = 0; i < HomeMapsMenuController::TRACKS; ++i) {
        section->_selectMapButtons.push_back(MenuTrackCardBuilder::Build(scroll->content->gameObject(), i + 1, {0, 0}, 1));
    }

    // Below: the player's level and experience, and the trophies collected.
    GameObject* bar = ui::CreateRect(*frame.content, "PlayerBar", {{0, 0}, {1, 0}, {0, 0}, {0, 116}, {0.5f, 0}});
    PlayerPanel* player = kit::CreatePlayerPanel(*bar, "PlayerPanel", UiRect::Anchored({0.5f, 0.5f}, {-170, 0}, {900, 140}));
    player->gameObject().transform().SetLocalScale(0.8f);
    section->_playerPanel = player;
    section->_pilotsPlayerTrophiesText = MenuCardParts::CountPill(*bar, "TrophiesCount", "ui_trophy",
                                                                  UiRect::Anchored({0.5f, 0.5f}, {430, 0}, {260, 100}));
    return frame.root;
}

} // namespace brivex
