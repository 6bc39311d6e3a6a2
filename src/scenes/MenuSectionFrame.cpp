/*
 * Builds the shared shell of a home section and hands its parts to the section's controller.
 * CreateMenuSectionFrame comes first and returns the frame; the caller adds a controller to the
 * frame's root, and WireMenuSection then stores the back button, the title label and the title
 * strings in it.
 */
#include "scenes/MenuSectionFrame.h"

#include "menu/HomeSectionController.h"
#include "menu/MenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {

MenuSectionFrame CreateMenuSectionFrame(GameObject& parent, const std::string& name) {
    MenuSectionFrame frame;
    frame.root = ui::CreateRect(parent, name, UiRect::Fill());
    frame.root->SetActive(false);
    // The section covers the home panel; the tint reaches past the safe area.
    ui::CreatePanel(*frame.root, "Background", UiRect::Fill(-400), Color::FromHex("#163259"));
    Image* ribbon = ui::CreateImage(*frame.root, "TitleRibbon", SceneSprite("ui_panel_header"),
                                    UiRect::Anchored({0.5f, 1}, {0, -24}, {900, 130}));
    ribbon->type = Image::Type::Sliced;
    frame.title = kit::CreateLabel(ribbon->gameObject(), "Title", "", UiRect::Fill(20), kit::Title);
    frame.back = kit::CreateIconButton(*frame.root, "BackButton", "ui_button_back", UiRect::Anchored({0, 1}, {30, -24}, {130, 130}));
    // Stretched over the root, so its size is relative: the height term is 840 - 1080 = -240,
    // which gives 840 units on a 1080-high root. With the centre 90 lower, the area starts 210
    // below the top and ends 30 above the bottom.
    frame.content = ui::CreateRect(*frame.root, "Content",
                                   {{0, 0}, {1, 1}, {0, -90}, {-60, MenuSectionFrame::CONTENT_HEIGHT - 1080}, {0.5f, 0.5f}});
    return frame;
}

void WireMenuSection(HomeSectionController& section, const MenuSectionFrame& frame, MenuController& menu,
                     const std::string& titleKey, const std::string& titleFallback) {
    section.SetMenuController(&menu);
    section._backButton = frame.back;
    section._trad_titleText = frame.title;
    section._titleKey = titleKey;
    section._titleFallback = titleFallback;
}

} // namespace brivex
