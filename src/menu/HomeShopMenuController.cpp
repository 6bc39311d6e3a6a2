/*
 * Runs the shop section: it keeps the offer cards, their codes and the flash-offer badge in step,
 * and reveals the cards that are on sale. LoadShop drops expired flash offers, sets up the fixed
 * cards and notes whether flash cards are missing; OnEnable then either builds those first or goes
 * straight to the reveal. PlayShopAnim matches cards to codes by position alone, so _offersList
 * must stay in the child order of _offersPanel. _builtFlashOffers records the codes that already
 * have a card, which prevents duplicates. Reload requests from the offers are passed on to the
 * menu controller.
 */
#include "menu/HomeShopMenuController.h"

#include <algorithm>

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "menu/FlashOfferStore.h"
#include "menu/MenuController.h"
#include "menu/ShopOfferBaseButton.h"
#include "menu/ShopOfferFlashButton.h"
#include "platform/Clock.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
bool OnSaleFlag(const std::string& code) {
    return SaveEncoding::IsYes(GameSaveManager::LoadValueFromFile(SaveKeys::OfferAvailable.For(code)));
}
} // namespace

void HomeShopMenuController::Awake() {
    // The title key and fallback are assigned before the base Awake runs, so they are in place for
    // anything it does with them.
    _titleKey = "home.buttons.shop";
    _titleFallback = "negozio";
    HomeSectionController::Awake();
    if (Button* helmets = _buyHelmetButton.Get()) helmets->onClick.AddListener(this, &HomeShopMenuController::ShowBuyHelmetsPanel);
}

void HomeShopMenuController::LoadTraductions() {
    HomeSectionController::LoadTraductions();
    if (Text* label = _trad_buyHelmetText.Get()) {
        label->SetText(GameSaveManager::LoadLocalizedString("home.shop.buyHelmet", "compra casco"));
    }
    LoadShop();
}

void HomeShopMenuController::LoadShop() {
    // Expired offers go first, so the relabelling, the build check and the badge below all work
    // from the shortened list.
    FlashOfferStore::RemoveExpired(Clock::UtcNow());
    // LoadTraductions also comes through here; seeding again would append the fixed codes twice
    // behind any flash codes already in front.
    if (_offersList.empty()) {
        for (std::string_view code : ShopOffers::FIXED_CODES) _offersList.emplace_back(code);
    }
    for (size_t i = 0; i < _offerButtons.size(); ++i) {
        // Button i takes code i, so the buttons set in the scene must follow the order of
        // FIXED_CODES.
        if (ShopOfferBaseButton* button = _offerButtons[i].Get()) button->SetOffer(this, std::string(ShopOffers::FIXED_CODES[i]));
    }
    // a language change relabels the flash cards already built
    const auto active = FlashOfferStore::ActiveCodes();
    if (GameObject* panel = _offersPanel.Get()) {
        for (Transform* child : panel->transform().children()) {
            auto* flash = child->gameObject().GetComponent<ShopOfferFlashButton>();
            if (flash && std::find(active.begin(), active.end(), flash->offerCode()) != active.end()) {
                flash->SetOffer(this, flash->offerCode());
            }
        }
    }
    _loadFlashOffers = FlashOffersToBuild();
    LoadShopAlertPopup();
}

bool HomeShopMenuController::FlashOffersToBuild() const {
    for (const std::string& code : FlashOfferStore::ActiveCodes()) {
        // One active code without a card is enough: with A and B active and only A built, the
        // answer is true.
        if (std::find(_builtFlashOffers.begin(), _builtFlashOffers.end(), code) == _builtFlashOffers.end()) return true;
    }
    return false;
}

void HomeShopMenuController::LoadShopAlertPopup() {
    if (GameObject* badge = _shopBadge.Get()) badge->SetActive(FlashOfferStore::AnyActive());
}

void HomeShopMenuController::OnEnable() {
    HomeSectionController::OnEnable();
    // Keeps a request left by LoadShop or by an unfinished build, and also catches offers that
    // became active since then. LoadFlashOffers starts the reveal itself when it ends, so just one
    // routine is started here.
    _loadFlashOffers = _loadFlashOffers || FlashOffersToBuild();
    StartRoutine(_loadFlashOffers ? LoadFlashOffers() : PlayShopAnim());
}

Routine HomeShopMenuController::LoadFlashOffers() {
    GameObject* panel = _offersPanel.Get();
    int placed = 0;
    for (const std::string& code : FlashOfferStore::ActiveCodes()) {
        if (std::find(_builtFlashOffers.begin(), _builtFlashOffers.end(), code) != _builtFlashOffers.end()) continue;
        AssetLoader* loader = AssetLoader::Current();
        // Leaves _loadFlashOffers true, so the next OnEnable tries the build again.
        if (!loader) co_return;
        auto handle = loader->LoadAssetAsync<ObjectTemplate>(code);
        co_await WaitForAsset(handle);
        // The panel is fetched again because it may have gone during the wait.
        panel = _offersPanel.Get();
        const ObjectTemplate* card = handle.First();
        // A card that fails to load is not recorded as built, so the next showing of the section
        // tries it again.
        if (!panel || !card) continue;
        GameObject* offer = card->Instantiate(world(), &panel->transform());
        // Stays hidden until PlayShopAnim reaches it.
        offer->SetActive(false);
        // the new flash offers go in front, in the order they were rolled
        offer->transform().SetSiblingIndex(placed);
        // The code goes in at the same index as the card. Two new offers take 0 and 1 in both
        // orders, and the cards that were first now begin at 2.
        _offersList.insert(_offersList.begin() + placed, code);
        ++placed;
        _builtFlashOffers.push_back(code);
        offer->AddComponent<ShopOfferFlashButton>()->SetOffer(this, code);
    }
    _loadFlashOffers = false;
    StartRoutine(PlayShopAnim());
}

Routine HomeShopMenuController::PlayShopAnim() {
    GameObject* panel = _offersPanel.Get();
    if (!panel) co_return;
    for (Transform* child : panel->transform().children()) child->gameObject().SetActive(false);
    // The smaller of the two counts keeps the index inside both the children and the code list.
    const int count = std::min(panel->transform().childCount(), static_cast<int>(_offersList.size()));
    for (int i = 0; i < count; ++i) {
        // An offer not on sale stays hidden and costs no delay, so the visible cards still follow
        // each other at an even 0.1 seconds.
        if (!OnSaleFlag(_offersList[static_cast<size_t>(i)])) continue;
        // Looked up anew on each pass, since the panel can disappear between two waits.
        GameObject* current = _offersPanel.Get();
        Transform* child = current ? current->transform().GetChild(i) : nullptr;
        if (!child) co_return;
        child->gameObject().SetActive(true);
        co_await WaitForSeconds(0.1f);
    }
}

void HomeShopMenuController::ReloadPlayerPanel() {
    const int level = GameSaveManager::LoadValueFromFile(SaveKeys::Level);
    if (Text* coins = _shopPlayerCoinsText.Get()) {
        coins->SetText(GameManagerScript::NumericFormat(GameSaveManager::LoadValueFromFile(SaveKeys::Coins)));
    }
    if (Text* text = _shopPlayerLevelText.Get()) text->SetText(std::to_string(level));
    if (Image* bar = _shopPlayerExpImage.Get()) {
        const int needed = GameSaveManager::LoadValueFromFile(SaveKeys::LevelExpNeeded.For(std::to_string(level)));
        // With 150 experience of 600 needed the bar is filled to 0.25; a missing or zero
        // requirement gives an empty bar instead of a division by zero.
        bar->fillAmount = needed > 0 ? static_cast<float>(GameSaveManager::LoadValueFromFile(SaveKeys::Exp)) /
                                           static_cast<float>(needed)
                                     : 0;
    }
}

void HomeShopMenuController::ReloadHome() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
}

void HomeShopMenuController::ReloadPilotsMenu() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadPilotsMenu();
}

void HomeShopMenuController::ReloadVehiclesMenu() {
    if (MenuController* menu = _menuController.Get()) menu->ReloadVehiclesMenu();
}

void HomeShopMenuController::ShowBuyHelmetsPanel() {
    if (MenuController* menu = _menuController.Get()) menu->ShowChangeHelmetPanel(SHOP_HELMETS);
}

} // namespace brivex
