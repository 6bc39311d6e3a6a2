/*
 * Rolls for a flash offer and, when one comes up, alerts the shop and opens the offer's popup on
 * the main canvas.
 */
#include "menu/HomeFlashOfferStartup.h"

#include "core/MainCanvas.h"
#include "menu/FlashOfferPanelController.h"
#include "menu/FlashOfferStore.h"
#include "menu/HomeShopMenuController.h"
#include "platform/Clock.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex {

void HomeFlashOfferStartup::RollFlashOffer() {
    // An empty result means no new offer, and then neither the shop nor the popup is touched.
    if (const auto code = FlashOfferStore::Roll(world().random(), Clock::UtcNow())) {
        if (auto* shop = _shopSectionPanel.Get()) shop->LoadShopAlertPopup();
        StartRoutine(ShowFlashOfferPopup(*code));
    }
}

// The code is taken by value because the routine outlives the caller's local result across its
// waits.
Routine HomeFlashOfferStartup::ShowFlashOfferPopup(std::string offerCode) {
    AssetLoader* loader = AssetLoader::Current();
    if (!loader) co_return;
    auto handle = loader->LoadAssetAsync<ObjectTemplate>("FlashShopOfferPanel");
    co_await WaitForAsset(handle);
    // The pause starts once the template is loaded, so slow loading adds to it.
    co_await WaitForSeconds(0.3f);
    const ObjectTemplate* popup = handle.First();
    GameObject* canvas = MainCanvas::Of(world());
    if (!popup || !canvas) co_return;
    GameObject* panel = popup->Instantiate(world(), &canvas->transform());
    if (auto* controller = panel->GetComponent<FlashOfferPanelController>()) {
        controller->SetOfferPanel(_shopSectionPanel.Get(), offerCode);
    }
}

} // namespace brivex
