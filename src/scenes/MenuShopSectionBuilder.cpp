/*
 * Fills a section frame with the shop: a sideways-scrolling row of fixed offer cards, a panel with
 * the player's figures and a helmet button. Build adds the controller to the frame first, because
 * the later steps store the objects they make in its fields. BuildBadge puts a hidden, beating
 * badge on a button passed in by the caller and stores it in the same kind of controller, so that
 * controller must exist before the call.
 */
#include "scenes/MenuShopSectionBuilder.h"

#include "menu/HomeShopMenuController.h"
#include "menu/ShopOfferBaseButton.h"
#include "menu/ShopOffers.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "presentation/TallScreenZoom.h"
#include "scenes/MenuSectionFrame.h"
#include "scenes/SceneArt.h"
#include "scenes/ShopOfferTemplates.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
constexpr float CARD_SPACING = 40;
constexpr int MOST_CARDS = ShopOffers::FIXED_COUNT + 2; // the fixed offers and two flash offers

// Coins, level and experience of the player, at the top right of the section.
void BuildPlayerPanel(GameObject& root, HomeShopMenuController& shop) {
    // Anchored to the bottom right corner, 40 in and 30 up. The pieces run left to right without
    // overlap: coin from 24 to 100, its text from 108 to 278, badge from 290 to 374 and bar from
    // 380 to 450, out of a width of 470.
    GameObject& panel = kit::CreatePlate(root, "ShopPlayerPanel", "ui_panel_dark", UiRect::Anchored({1, 0}, {-40, 30}, {470, 120}))
                            ->gameObject();
    kit::CreatePicture(panel, "CoinIcon", "ui_coin", UiRect::Anchored({0, 0.5f}, {24, 0}, {76, 76}));
    Text* coins = kit::CreateLabel(panel, "Coins", "0", UiRect::Anchored({0, 0.5f}, {108, 0}, {170, 70}),
                                   kit::Bright.Fit({26, 46}).Left());
    kit::CreatePicture(panel, "LevelBadge", "ui_badge_level", UiRect::Anchored({0, 0.5f}, {290, 0}, {84, 84}));
    Text* level = kit::CreateLabel(panel, "Level", "1", UiRect::Anchored({0, 0.5f}, {290, 0}, {84, 84}), kit::Bright.Size(38));
    Image* bar = ui::CreateImage(panel, "ExpBar", SceneSprite("ui_fuel_gauge_fill"), UiRect::Anchored({0, 0.5f}, {380, 0}, {70, 22}));
    // A filled image can be drawn in part, which is what lets the bar show progress.
    bar->type = Image::Type::Filled;
    bar->raycastTarget = false;
    bar->color = Color::FromHex("#b98bff");
    shop._shopPlayerCoinsText = coins;
    shop._shopPlayerLevelText = level;
    shop._shopPlayerExpImage = bar;
}

Button* BuildHelmetsButton(GameObject& root, HomeShopMenuController& shop) {
    Button* button = kit::CreateKitButton(root, "ShopHelmetsButton", kit::ButtonStyle::Secondary, "compra casco",
                                          UiRect::Anchored({0, 0}, {40, 30}, {420, 130}), 44);
    // Keeps the text clear of the helmet. On the 420-wide button the label is 420 - 160 = 260 wide
    // with its centre moved 56 to the right, so it runs from 136 to 396, while the helmet ends at
    // 10 + 120 = 130.
    ui::Place(kit::LabelOf(button)->gameObject(), {{0, 0}, {1, 1}, {56, 6}, {-160, -36}, {0.5f, 0.5f}});
    Image* helmet = ui::CreateImage(button->gameObject(), "Helmet", SceneSprite("h7_menu"),
                                    UiRect::Anchored({0, 0.5f}, {10, 10}, {120, 128}));
    helmet->preserveAspect = true;
    helmet->raycastTarget = false;
    shop._buyHelmetButton = button;
    shop._trad_buyHelmetText = kit::LabelOf(button);
    return button;
}
} // namespace

void MenuShopSectionBuilder::BuildBadge(Button& shopButton, HomeShopMenuController& shop) {
    Image* badge = ui::CreateImage(shopButton.gameObject(), "ShopBadge", SceneSprite("shop_badge"),
                                   UiRect::Anchored({1, 1}, {14, 18}, {72, 72}));
    badge->raycastTarget = false;
    auto* animator = badge->gameObject().AddComponent<Animator>();
    AnimationClip beat;
    beat.name = "ShopBadgeBeatAnim";
    beat.length = 1;
    beat.loop = true;
    // One quick beat, then a rest: the badge swells to 1.2 by 0.15, is back to 1 at 0.4 and holds
    // until the clip ends at 1. The first and last keys are equal, so the loop restarts without a
    // jump.
    beat.Track("", AnimProperty::Scale, {{0, 1}, {0.15f, 1.2f, Ease::Out}, {0.4f, 1, Ease::InOut}, {1, 1}});
    animator->AddState(std::move(beat));
    // Has to equal the clip's name above, or the default state would point to no clip.
    animator->defaultState = "ShopBadgeBeatAnim";
    badge->gameObject().SetActive(false);
    shop._shopBadge = &badge->gameObject();
}

GameObject* MenuShopSectionBuilder::Build(GameObject& parent, MenuController& menu) {
    MenuSectionFrame frame = CreateMenuSectionFrame(parent, "ShopSection");
    auto* section = frame.root->AddComponent<HomeShopMenuController>();
    WireMenuSection(*section, frame, menu, "home.buttons.shop", "negozio");

    // Room for the fullest row, with a gap before, between and after the cards: n cards need n
    // widths and n + 1 gaps, hence the extra CARD_SPACING at the end. Change it together with the
    // layout's spacing and side padding.
    const float contentWidth = MOST_CARDS * (ShopOfferTemplates::CARD_WIDTH + CARD_SPACING) + CARD_SPACING;
    // The offers run to the screen's edges (past the content's margins), between the title and
    // the player panel, and grow on a taller screen.
    GameObject* band = ui::CreateRect(*frame.content, "OffersBand", {{0, 0}, {1, 1}, {0, 70}, {60, -140}, {0.5f, 0.5f}});
    GameObject* cards = ui::CreateRect(*band, "Cards", UiRect::Fill());
    // The band is 140 shorter than "Content", so 840 - 140 = 700 is its height on a 16:9 screen.
    cards->AddComponent<TallScreenZoom>()->designHeight = MenuSectionFrame::CONTENT_HEIGHT - 140;
    ScrollRect* scroll = ui::CreateScrollView(*cards, "OffersScroll", UiRect::Fill(), contentWidth);
    GameObject& offers = scroll->content->gameObject();
    auto* layout = offers.AddComponent<HorizontalLayoutGroup>();
    layout->spacing = CARD_SPACING;
    layout->padding = {CARD_SPACING, CARD_SPACING, 20, 20};
    layout->childAlignment = TextAnchor::MiddleLeft;
    layout->fitWidth = true; // as wide as the offers shown: taken and expired ones leave no gap
    // A card's place in FIXED_CODES is also its index in _offerButtons, so the array needs a slot
    // for every code and a new order of codes moves the buttons too.
    for (size_t i = 0; i < ShopOffers::FIXED_CODES.size(); ++i) {
        GameObject* card = ShopOfferTemplates::BuildFixedCard(offers, std::string(ShopOffers::FIXED_CODES[i]));
        section->_offerButtons[i] = card->GetComponent<ShopOfferBaseButton>();
    }
    section->_offersPanel = &offers;
    BuildPlayerPanel(*frame.root, *section);
    BuildHelmetsButton(*frame.root, *section);
    return frame.root;
}

} // namespace brivex
