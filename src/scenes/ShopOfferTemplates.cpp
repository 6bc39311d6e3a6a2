/*
 * Builds shop offer cards and the flash popup. An offer's code picks the card's frame sprite and
 * its stored contents string; that string becomes a list of picture items, laid out as squares and
 * vehicles scaled to fit the card's window. Fixed cards get their offer button component here,
 * while flash cards carry localization keys in their labels. Register makes the flash cards and
 * the popup available as templates; fixed cards are built by direct call. Contents are read while
 * a card is built, so its pictures do not follow later changes.
 */
#include "scenes/ShopOfferTemplates.h"

#include <algorithm>
#include <vector>

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "menu/FlashOfferPanelController.h"
#include "menu/ShopOfferCoinsButton.h"
#include "menu/ShopOfferCustomButton.h"
#include "menu/ShopOffers.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneArt.h"
#include "scenes/UiKit.h"

namespace brivex {
namespace {
const Color kDescriptionInk = Color::FromHex("#34405e");
// The flash offer's own colour: its heading and its countdown.
const Color kFlashYellow = Color::FromHex("#ffe14d");
// Codes are made as "flash_offer_0" plus the number, so the two-digit form holds up to 9; 10 would
// give "flash_offer_010".
constexpr int FLASH_OFFER_COUNT = 7;

struct PictureItem {
    std::string sprite;
    std::string vehicleCode; // a vehicle is its body with its wheels, a row of its own
};

std::string Contents(const std::string& code) {
    return GameSaveManager::LoadValueFromFile(SaveKeys::ShopOfferContents.For(code));
}

// Thresholds are inclusive and tested from the highest down: 14999 gives bag 1, 15000 bag 2 and
// 40000 bag 3.
std::string CoinBagSprite(int coins) {
    if (coins >= 40000) return "shop_coins_bag_3";
    if (coins >= 15000) return "shop_coins_bag_2";
    return "shop_coins_bag_1";
}

// Gives one picture per recognised part, in the order of the contents; a part of another kind adds
// nothing. Coins inside a bundle show the smallest bag whatever their amount, while a coin offer
// picks its bag by amount, with unreadable text counted as 0.
std::vector<PictureItem> ItemsOf(const std::string& code) {
    const std::string contents = Contents(code);
    if (ShopOffers::KindOf(code) == OfferKind::Coins) return {{CoinBagSprite(SaveEncoding::ParseInt(contents).value_or(0)), ""}};
    std::vector<PictureItem> items;
    for (const ShopOffers::Part& part : ShopOffers::ParseParts(contents)) {
        if (part.kind == "pilot") {
            items.push_back({part.value == "random_pilot" ? "shop_mystery_pilot" : "icon_" + part.value, ""});
        } else if (part.kind == "vehicle") {
            // The filled vehicleCode is what sends this item to the vehicle row in LayPictures,
            // which then draws from the code and not from the sprite name.
            items.push_back({part.value + "_body", part.value});
        } else if (part.kind == "helmet") {
            items.push_back({part.value + "_menu", ""});
        } else if (part.kind == "coins") {
            items.push_back({"shop_coins_bag_1", ""});
        } else if (part.kind == "remove_ads") {
            items.push_back({"shop_no_ads", ""});
        }
    }
    return items;
}

// The vehicle's body with its two wheels at the body's anchors, `width` canvas units wide.
void VehiclePicture(GameObject& parent, const std::string& vehicle, float width, Vector2 centre) {
    const Sprite* body = SceneSprite(vehicle + "_body");
    // Everything scales from the body's pixels. With the fallback 540 by 232 and a width of 270, k
    // is 0.5, so the root is 116 high and a fallback wheel of 116 pixels becomes 58.
    const Vector2 bodyPx = body ? body->sizePx : Vector2{540, 232};
    const float k = width / bodyPx.x;
    GameObject* root = ui::CreateRect(parent, "Vehicle_" + vehicle, UiRect::Centered({width, bodyPx.y * k}, centre));
    kit::CreateFittedPicture(*root, "Body", vehicle + "_body", UiRect::Fill());
    const Sprite* wheel = SceneSprite(vehicle + "_wheel");
    const float wheelSize = (wheel ? wheel->sizePx.x : 116) * k;
    for (const char* anchor : {"wheel_rear", "wheel_front"}) {
        // Character 6 is the first letter after "wheel_", r for the rear one. Anchors are
        // fractions of the body's size, so 0.5 is subtracted below to measure from its centre: at
        // width 270 the rear fallback 0.22 lands at x -75.6.
        Vector2 at{anchor[6] == 'r' ? 0.22f : 0.78f, 0.25f};
        if (body && body->anchors.count(anchor)) at = body->anchors.at(anchor);
        kit::CreateFittedPicture(*root, anchor, vehicle + "_wheel",
                UiRect::Centered({wheelSize, wheelSize}, {(at.x - 0.5f) * width, (at.y - 0.5f) * bodyPx.y * k}));
    }
}

// Lays square pictures (pilots, helmets, bags) on a row over a row of vehicles.
void LayPictures(GameObject& window, const std::vector<PictureItem>& items, Vector2 size) {
    std::vector<const PictureItem*> squares, wides;
    // The lists hold pointers into items, so items must stay unchanged until the layout is done.
    for (const PictureItem& item : items) (item.vehicleCode.empty() ? squares : wides).push_back(&item);
    const bool twoRows = !squares.empty() && !wides.empty();
    const float squareRowH = twoRows ? size.y * 0.42f : size.y * 0.8f;
    if (!squares.empty()) {
        const float n = static_cast<float>(squares.size());
        // The side is capped by the row height and by an equal share of 94% of the width. Three
        // squares alone in a 340 by 282 window get min(225.6, 106.5) = 106.5, centred at about
        // -108.7, 0 and 108.7.
        const float side = std::min(squareRowH, size.x * 0.94f / n);
        const float y = twoRows ? size.y * 0.5f - squareRowH * 0.55f : 0;
        for (size_t i = 0; i < squares.size(); ++i) {
            const float x = (static_cast<float>(i) - (n - 1) / 2) * side * 1.02f;
            kit::CreateFittedPicture(window, "Item" + std::to_string(i), squares[i]->sprite, UiRect::Centered({side, side}, {x, y}));
        }
    }
    if (!wides.empty()) {
        const float n = static_cast<float>(wides.size());
        // In a 340 wide window a single vehicle is 312.8 wide alone but 265.2 under a row of
        // squares; two vehicles get 156.4 each either way.
        const float width = std::min(size.x * 0.92f / n, twoRows ? size.x * 0.78f : size.x * 0.92f);
        const float y = twoRows ? -size.y * 0.5f + size.y * 0.3f : 0;
        for (size_t i = 0; i < wides.size(); ++i) {
            const float x = (static_cast<float>(i) - (n - 1) / 2) * width * 1.04f;
            VehiclePicture(window, wides[i]->vehicleCode, width, {x, y});
        }
    }
}

const char* CardSprite(const std::string& code) {
    switch (ShopOffers::KindOf(code)) {
    case OfferKind::Coins: return "shop_card_coins";
    case OfferKind::Flash: return "shop_card_flash";
    case OfferKind::Custom: break;
    }
    // Custom offers break out to here, where the code itself picks the frame and the bundle frame
    // takes the rest.
    if (code == "remove_ads_pack") return "shop_card_ads";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (code.rfind("vehicle_pack_", 0) == 0) return "shop_card_vehicle";
    return "shop_card_bundle";
}

// The card's frame and button; the caller adds the labels in its own child order.
Button* CardRoot(GameObject& parent, const std::string& code) {
    Button* button = ui::CreateButton(parent, "ShopOffer_" + code, SceneSprite(CardSprite(code)), "",
                                      UiRect::Centered({ShopOfferTemplates::CARD_WIDTH, ShopOfferTemplates::CARD_HEIGHT}));
    button->pressedColor = {0.88f, 0.88f, 0.88f, 1};
    return button;
}

Text* TitleLabel(GameObject& card, const std::string& text) {
    return kit::CreateLabel(card, "Title", text, UiRect::Anchored({0.5f, 1}, {0, -322}, {350, 64}),
                            kit::Bright.Fit({16, 40}).OneLine());
}

Text* DescriptionLabel(GameObject& card, const std::string& text) {
    // Fills the card's description box, four lines of the longest bundle at the smallest size.
    Text* description = kit::CreateLabel(card, "Description", text, UiRect::Anchored({0.5f, 1}, {0, -408}, {330, 132}),
                                         kit::Body.Fit({22, 30}).Tinted(kDescriptionInk).Regular());
    description->lineSpacing = 0.9f;
    return description;
}

// The "take" pill in the card's foot, under the description: a picture, so the tap goes to the card.
void TakePill(GameObject& card, const std::string& label, const char* sprite) {
    Image* pill = kit::CreateFittedPicture(card, "TakePill", sprite, UiRect::Anchored({0.5f, 0}, {0, 20}, {250, 84}));
    // Sliced and freed from its aspect ratio, the sprite fills the whole 250 by 84 box.
    pill->type = Image::Type::Sliced;
    pill->preserveAspect = false;
    kit::CreateLabel(card, "TakeLabel", label, UiRect::Anchored({0.5f, 0}, {0, 28}, {220, 64}), kit::Bright.Fit({22, 40}));
}

void AddCardPop(GameObject& card) {
    auto* animator = card.AddComponent<Animator>();
    kit::AddPopState(*animator, "ShopOfferShowAnim", "", 0.6f, 0.25f);
    animator->defaultState = "ShopOfferShowAnim";
}
} // namespace

void ShopOfferTemplates::BuildPicture(GameObject& window, const std::string& code) {
    // The window's sizeDelta is taken as its full size, which suits the fixed-size windows both
    // card builders make; 352 by 300 stands in when there is no RectTransform.
    const auto* rect = window.GetComponent<RectTransform>();
    LayPictures(window, ItemsOf(code), rect ? rect->sizeDelta() : Vector2{352, 300});
}

GameObject* ShopOfferTemplates::BuildFixedCard(GameObject& parent, const std::string& code) {
    Button* button = CardRoot(parent, code);
    GameObject& card = button->gameObject();
    Text* title = TitleLabel(card, "");
    Text* description = DescriptionLabel(card, "");
    GameObject* window = ui::CreateRect(card, "Picture", UiRect::Anchored({0.5f, 1}, {0, -32}, {340, 282}));
    BuildPicture(*window, code);
    TakePill(card, "", "ui_button_primary");
    AddCardPop(card);
    ShopOfferBaseButton* offer = nullptr;
    if (ShopOffers::KindOf(code) == OfferKind::Coins) {
        offer = card.AddComponent<ShopOfferCoinsButton>();
    } else {
        offer = card.AddComponent<ShopOfferCustomButton>();
    }
    // Title and description were built empty; the offer component receives them here together with
    // the button.
    offer->SetParts(button, title, {description});
    return &card;
}

GameObject* ShopOfferTemplates::BuildFlashCard(World& world, Transform* parent, const std::string& code) {
    // Without a parent the card hangs under a new FlashOfferHolder, and the card is returned, not
    // the holder.
    GameObject* holder = parent ? &parent->gameObject() : world.CreateObject("FlashOfferHolder");
    Button* button = CardRoot(*holder, code);
    GameObject& card = button->gameObject();
    // The labels hold their localization keys until the offer button sets them.
    TitleLabel(card, "shop.offers." + code);
    DescriptionLabel(card, "shop.offers." + code + "_t1");
    kit::CreateLabel(card, "Countdown", "shop.offers.duration", UiRect::Anchored({0.5f, 1}, {30, -38}, {256, 48}),
                     kit::Bright.Fit({18, 30}).Tinted(kFlashYellow).OneLine());
    TakePill(card, "shop.offers.take", "ui_button_accent");
    // last: the pictures, never a label
    GameObject* window = ui::CreateRect(card, "Picture", UiRect::Anchored({0.5f, 1}, {0, -96}, {340, 220}));
    // This window is lower than a fixed card's, 220 against 282, because it starts 96 below the
    // top to leave room for the countdown, which spans 38 to 86.
    BuildPicture(*window, code);
    AddCardPop(card);
    return &card;
}

GameObject* ShopOfferTemplates::BuildFlashPopup(World& world, Transform* parent) {
    // The root is the dim that swallows taps; 0: close, 1: the place of the card (its burst and
    // heading first, the card is built over them).
    GameObject* root = ui::CreatePanel(parent ? parent->gameObject() : *world.CreateObject(MainCanvas::NAME), "FlashOfferPopup",
                                       UiRect::Fill(-400), kit::kDim);
    Button* close = kit::CreateIconButton(*root, "CloseButton", "ui_button_close", UiRect::Centered({120, 120}, {232, 250}));
    // above the burst and the card, which come later in the tree
    auto* lift = close->gameObject().AddComponent<Canvas>();
    lift->overrideSorting = true;
    // Only the parent's own Canvas counts, not one further up. A host order of 10 puts the close
    // button at 15; with no host canvas it gets 5.
    const Canvas* host = parent ? parent->gameObject().GetComponent<Canvas>() : nullptr;
    lift->sortingOrder = (host ? host->sortingOrder : 0) + 5;
    GameObject* place = ui::CreateRect(*root, "OfferPlace", UiRect::Centered({CARD_WIDTH, CARD_HEIGHT}, {0, -30}));
    kit::CreateFittedPicture(*place, "Burst", "flash_popup_burst", UiRect::Centered({880, 880}, {0, 0}));
    Image* ribbon = kit::CreatePlate(*place, "HeadingRibbon", "ui_panel_header", UiRect::Anchored({0.5f, 1}, {0, 150}, {640, 120}));
    kit::CreateLabel(ribbon->gameObject(), "Heading", GameSaveManager::LoadLocalizedString("shop.flashPopup.title", "offerta lampo!"),
                     UiRect::Fill(16), kit::Title.Fit({36, 66}).Tinted(kFlashYellow));
    auto* pop = place->AddComponent<Animator>();
    kit::AddPopState(*pop, "FlashPopupShowAnim", "", 0.5f, 0.3f);
    pop->defaultState = "FlashPopupShowAnim";
    pop->Play("FlashPopupShowAnim"); // built shown: it pops now
    root->AddComponent<FlashOfferPanelController>();
    return root;
}

void ShopOfferTemplates::Register(TemplateRegistry& registry) {
    for (int i = 1; i <= FLASH_OFFER_COUNT; ++i) {
        const std::string code = "flash_offer_0" + std::to_string(i);
        // The code is captured by value because the builder can run after this loop's string is
        // gone.
        registry.Register(code, {"shop_flash_offers"},
                          [code](World& world, Transform* parent) { return BuildFlashCard(world, parent, code); });
    }
    registry.Register("FlashShopOfferPanel", {}, [](World& world, Transform* parent) { return BuildFlashPopup(world, parent); });
}

} // namespace brivex
