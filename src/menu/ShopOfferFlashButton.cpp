/*
 * Sells an offer against a running countdown. SetOfferButton finds the labels among the object's
 * children, loads the contents and starts the timer; Update counts down and removes the offer at
 * zero, while a tap grants it and removes it early. Expiry and purchase both require
 * _isTimerStarted and clear it, so whichever comes first shuts out the other. The remaining time
 * comes from FlashOfferStore at setup and on enabling, and from frame times in between.
 */
#include "menu/MenuLabels.h"
#include "menu/ShopOfferFlashButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/FlashOfferStore.h"
#include "menu/ShopOfferGrant.h"
#include "menu/ShopOffers.h"
#include "platform/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/AlertPopupManager.h"
#include "presentation/MusicManager.h"

namespace brivex {
namespace {
// Gives null when the child is missing or has no Text, so a result must be tested before it is
// written to.
Text* TextChild(Transform& root, int index) {
    Transform* child = root.GetChild(index);
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}
} // namespace

void ShopOfferFlashButton::SetOfferButton() {
    // When SetParts supplied no button, SetOffer's own bind had nothing to attach to, so the
    // button on this object is looked up and bound here.
    if (!_offerButton) {
        _offerButton = gameObject().GetComponent<Button>();
        BindTakeOffer();
    }
    ReadTimeLeft();
    Transform& root = transform();
    // The template's labels hold their localization keys; the last child is never one.
    for (int i = 0; i + 1 < root.childCount(); ++i) {
        if (Text* text = TextChild(root, i)) text->SetText(GameSaveManager::LoadLocalizedString(text->text(), "offer_title"));
    }
    // Has to be assigned before SetTitle, which writes through it and replaces the text the loop
    // gave child 0.
    _offerTitleText = TextChild(root, 0);
    SetTitle();
    if (Text* description = TextChild(root, 1)) description->SetText(OfferText("_t1"));
    _durationText = TextChild(root, 2);
    _offerInfo = GameSaveManager::LoadValueFromFile(SaveKeys::ShopOfferContents.For(_offerCode));
    _isTimerStarted = true;
    _durationTextsRead = false; // set up again after a language change: the new words
    ReadDurationTexts();
    ShowCountdown();
}

void ShopOfferFlashButton::Start() { ReadDurationTexts(); }

void ShopOfferFlashButton::ReadDurationTexts() {
    // Start and SetOfferButton both come here; the flag makes the later call do nothing unless
    // SetOfferButton has cleared it to force a reload.
    if (_durationTextsRead) return;
    _durationTextsRead = true;
    _expiresInText = GameSaveManager::LoadLocalizedString("shop.offers.duration", "expires in [value]");
    _daysText = GameSaveManager::LoadLocalizedString("shop.offers.duration.dd", "g");
    _hoursText = GameSaveManager::LoadLocalizedString("shop.offers.duration.hh", "h");
    _minsText = GameSaveManager::LoadLocalizedString("shop.offers.duration.mm", "m");
}

void ShopOfferFlashButton::OnEnable() {
    // Takes the time left from the store again instead of resuming the old count, so time spent
    // disabled is accounted for. Before setup there is no offer code to look up.
    if (_isTimerStarted) ReadTimeLeft();
}

void ShopOfferFlashButton::ReadTimeLeft() { _timeLeft = FlashOfferStore::SecondsLeft(_offerCode, Clock::UtcNow()); }

void ShopOfferFlashButton::ShowCountdown() {
    if (Text* duration = _durationText.Get()) {
        // The braces fill DurationTexts by position: the sentence, then the day, hour and minute
        // units.
        duration->SetText(ShopOffers::FlashDuration(_timeLeft, {_expiresInText, _daysText, _hoursText, _minsText}));
    }
}

void ShopOfferFlashButton::Update() {
    if (!_isTimerStarted) return;
    _timeLeft -= Time::deltaTime();
    ShowCountdown();
    if (_timeLeft <= 0) {
        // The offer leaves the store and the timer stops before the host is called, so
        // LoadShopAlertPopup runs with this offer already gone.
        DeleteActiveOffer();
        _isTimerStarted = false;
        gameObject().SetActive(false);
        if (ShopOffersHost* host = shop()) host->LoadShopAlertPopup();
    }
}

void ShopOfferFlashButton::DeleteActiveOffer() { FlashOfferStore::Remove(_offerCode); }

void ShopOfferFlashButton::BuyOfferCallback() {
    if (!_isTimerStarted) return; // already taken or expired
    // Cleared before anything is granted, so a second tap returns at the check above and Update no
    // longer treats the offer as expiring.
    _isTimerStarted = false;
    // The pop-up and the shop card show the same offer: whichever is pressed first takes it.
    if (!FlashOfferStore::IsOnShow(_offerCode, Clock::UtcNow())) {
        gameObject().SetActive(false);
        return;
    }
    ShopOfferGrant::Result granted;
    {
        // The contents, the "taken" mark and the offer's removal reach the disk together.
        SaveTransaction take;
        granted = ShopOfferGrant::GrantFlash(ShopOffers::ParseParts(_offerInfo), world().random());
        SaveTaken();
        DeleteActiveOffer();
    }
    // Uses the pilots the grant reports, not the offer's contents, because there a mystery pilot
    // is only "random_pilot" while the result holds the code drawn.
    for (const std::string& pilot : granted.pilots) {
        const std::string name = GameSaveManager::LoadValueFromFile(SaveKeys::PilotName.For(pilot));
        const std::string notice =
            MenuLabels::Replace(GameSaveManager::LoadLocalizedString("alerts.offers.pilotObtained", "you got pilot [value]"), "[value]", name);
        if (AlertPopupManager* alerts = AlertPopupManager::Instance()) alerts->ShowActiveTextAlert(notice);
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
    ShopOffersHost* host = shop();
    if (host) {
        host->ReloadHome();
        if (granted.pilotGranted) host->ReloadPilotsMenu();
        if (granted.vehicleGranted) host->ReloadVehiclesMenu();
    }
    // The pop-up panel is the grandparent, and the parent is tested first because the button may
    // have none. In the pop-up the whole panel is hidden; in the shop, or with no such panel, just
    // this button.
    Transform* panel = transform().parent() ? transform().parent()->parent() : nullptr;
    if (_isInOfferPanel && panel) {
        if (GameManagerScript* manager = GameManagerScript::Instance()) manager->SendAnalyticsEvent("flash_offer_bought_straight");
        panel->gameObject().SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
    if (host) host->LoadShopAlertPopup();
}

} // namespace brivex
