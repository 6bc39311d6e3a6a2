/*
 * Wires the close button in Awake, then fills the panel from a routine that waits for the card's
 * template. SetOfferPanel stores the host before it starts that routine, because the card is
 * handed the host only after the load.
 */
#include "menu/FlashOfferPanelController.h"

#include "menu/ShopOfferFlashButton.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "presentation/MusicManager.h"

namespace brivex {

void FlashOfferPanelController::Awake() {
    Transform* close = transform().GetChild(0);
    if (Button* button = close ? close->gameObject().GetComponent<Button>() : nullptr) {
        button->onClick.AddListener(this, &FlashOfferPanelController::ClosePanel);
    }
}

void FlashOfferPanelController::SetOfferPanel(ShopOffersHost* shopController, const std::string& offerCode) {
    _shopController = shopController;
    _flashOfferCode = offerCode;
    StartRoutine(LoadFlashOffer(offerCode));
}

// The code is taken by value because the routine uses it after the wait, when the caller's string
// may be gone.
Routine FlashOfferPanelController::LoadFlashOffer(std::string offerCode) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>(offerCode);
    co_await WaitForAsset(handle);
    Transform* place = transform().GetChild(1);
    const ObjectTemplate* card = handle.First();
    // With no child 1 or no loaded template the routine ends here, and the panel stays open
    // without a card.
    if (!place || !card) co_return;
    GameObject* offer = card->Instantiate(world(), place);
    auto* button = offer->AddComponent<ShopOfferFlashButton>();
    button->SetOffer(_shopController.Get(), offerCode);
    button->SetInOfferPanel();
}

void FlashOfferPanelController::ClosePanel() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBackButtonSFX", 0.6f);
    gameObject().SetActive(false);
}

} // namespace brivex
