/*
 * Runs one spin of the prize wheel, from draw to payment. Awake parses the prize list and draws
 * the winner, so the turning only acts out a result already fixed. StartSpin saves that result as
 * an unpaid prize, and the Spin routine turns the wheel, shows the result page and has the prize
 * paid from the saved entry. The spinning flag blocks Back and a second start until the payment is
 * done.
 */
#include "menu/HomeLuckyWheelPanelController.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "core/SaveTransaction.h"
#include "menu/LuckyWheelPrizes.h"
#include "menu/MenuController.h"
#include "menu/WheelArrow.h"
#include "platform/Clock.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "presentation/MusicManager.h"

namespace brivex {
void HomeLuckyWheelPanelController::Awake() {
    // A curve set beforehand is kept; the default applies only when none was given.
    if (!_spinCurve) _spinCurve = LuckyWheelPrizes::SpinFraction;
    LoadRewards();
    if (GameObject* arrow = _wheelArrow.Get()) arrow->AddComponent<WheelArrow>();
    if (Button* spin = _spinWheelButton.Get()) spin->onClick.AddListener(this, &HomeLuckyWheelPanelController::StartSpin);
    SetSpinButtonLabel("home.luckyWheel.spin", "gira!");
}

// The drawn index serves both the payout and the stopping angle, so the segment texts must follow
// the same order as the parsed list: prize i goes on the wheel's child i. With an empty list the
// reward info stays blank and StartSpin closes the panel instead of spinning.
void HomeLuckyWheelPanelController::LoadRewards() {
    const auto prizes = LuckyWheelPrizes::Parse(GameSaveManager::LoadValueFromFile(SaveKeys::WheelPrizes));
    _giftsCount = static_cast<int>(prizes.size());
    _rolledGiftIndex = LuckyWheelPrizes::DrawIndex(world().random(), _giftsCount);
    _rewardDegrees = LuckyWheelPrizes::RewardDegrees(_giftsCount);
    if (_giftsCount > 0) {
        const auto& rolled = prizes[static_cast<size_t>(_rolledGiftIndex)];
        _rolledRewardInfo = {rolled.kind, rolled.valueText};
    }
    for (int i = 0; i < _giftsCount; ++i) {
        if (Text* value = ui::ComponentOfChild<Text>(ui::Child(_wheel.Get(), i), 2)) {
            value->SetText(prizes[static_cast<size_t>(i)].valueText);
        }
    }
}

void HomeLuckyWheelPanelController::SetSpinButtonLabel(const std::string& key, const std::string& fallback) {
    Button* spin = _spinWheelButton.Get();
    Transform* label = spin ? spin->transform().Find("Text") : nullptr;
    if (Text* text = ui::ComponentOf<Text>(label ? &label->gameObject() : nullptr)) text->SetText(GameSaveManager::LoadLocalizedString(key, fallback));
}

void HomeLuckyWheelPanelController::StartSpin() {
    if (_spinning) return;
    if (Button* spin = _spinWheelButton.Get()) spin->SetInteractable(false);
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuButtonSFX", 0.6f);
    // This exit comes before the date stamp, so an empty wheel does not use up the day's spin.
    if (_giftsCount == 0) {
        ClosePanel(); // nothing to win: never leave the player stuck on the wheel
        return;
    }
    _spinning = true;
    {
        // The day's spin and its prize are on disk before the wheel turns: neither Back nor a
        // kill during the spin can draw again, and a prize not paid is paid at the next start.
        SaveTransaction spin;
        PlayerState::Stamp(SaveKeys::WheelLastDate, Clock::UtcNow());
        // Stored as kind, comma, value, for example "coins,500", the form that PayUnpaidPrize
        // reads back with the same parser as the prize list.
        PlayerState::Set(SaveKeys::WheelUnpaidPrize, _rolledRewardInfo[0] + "," + _rolledRewardInfo[1]);
    }
    StartRoutine(Spin());
}

void HomeLuckyWheelPanelController::Back() {
    if (_spinning) return; // the prize is on its way: the wheel stays until it is shown
    ClosePanel();
}

Routine HomeLuckyWheelPanelController::Spin() {
    if (AssetLoader* loader = AssetLoader::Current()) {
        _prizeImage = loader->LoadAssetAsync<Sprite>("lucky_wheel_loot_" + _rolledRewardInfo[0]);
        // The wheel does not start turning until the image load has finished, so the result page
        // can take the sprite without a further wait.
        co_await WaitForAsset(_prizeImage);
    }
    GameObject* wheel = _wheel.Get();
    float elapsed = 0;
    const float startAngle = wheel ? wheel->transform().localRotation() : 0;
    // Full turns, then the winner's segment, then an extra offset drawn for this prize count. With
    // 3 turns of 360 and segments of 30 degrees, index 4 gives 1080 + 120 = 1200 plus the extra.
    // The starting angle is added later, so the turn is relative to where the wheel stands.
    _finalAngle = _totalDegrees * _rotationsCount + _rewardDegrees * static_cast<float>(_rolledGiftIndex) +
                  static_cast<float>(LuckyWheelPrizes::DrawExtra(world().random(), _giftsCount));
    while (elapsed < _rotationTime) {
        co_await WaitForEndOfFrame();
        elapsed += Time::deltaTime();
        // The wheel is fetched again in each frame because the routine spans many frames and the
        // object may be gone by then.
        if (GameObject* w = _wheel.Get()) w->transform().SetLocalRotation(_finalAngle * _spinCurve(elapsed / _rotationTime) + startAngle);
    }
    co_await WaitForSeconds(0.8f);
    if (GameObject* flash = _whiteFlash.Get()) flash->SetActive(true);
    GameObject* prize = ui::Child(_wheelResultPanel.Get(), 1);
    if (Image* image = ui::ComponentOf<Image>(prize)) {
        // Without a loaded sprite the image keeps what the scene gave it.
        if (const Sprite* sprite = _prizeImage.First()) image->sprite = sprite;
    }
    if (Text* value = ui::ComponentOfChild<Text>(prize, 0)) value->SetText(_rolledRewardInfo[1]);
    if (Text* kind = ui::ComponentOfChild<Text>(_wheelResultPanel.Get(), 3)) {
        kind->SetText(_rolledRewardInfo[0] == "exp" ? GameSaveManager::LoadLocalizedString("home.luckyWheel.exp", "punti esperienza")
                                                    : GameSaveManager::LoadLocalizedString("home.luckyWheel.coins", "monete"));
    }
    co_await WaitForSeconds(0.2f);
    // The page swap happens 0.2 s after the flash appears, so the flash covers it. Payment
    // follows, and only then is the flag cleared, which lets Back close the panel again.
    ShowResultPanel();
    SaveRewards();
    _spinning = false;
    co_await WaitForSeconds(0.8f);
    if (GameObject* flash = _whiteFlash.Get()) flash->SetActive(false);
    if (Button* spin = _spinWheelButton.Get()) {
        spin->SetInteractable(true);
        // The old listener has to go first; otherwise the collect press would also call StartSpin.
        spin->onClick.RemoveAllListeners();
        spin->onClick.AddListener(this, &HomeLuckyWheelPanelController::ClosePanel);
    }
    SetSpinButtonLabel("home.luckyWheel.collect", "ritira");
}

void HomeLuckyWheelPanelController::ShowResultPanel() {
    if (GameObject* page = _wheelPanel.Get()) page->SetActive(false);
    if (GameObject* result = _wheelResultPanel.Get()) result->SetActive(true);
}

void HomeLuckyWheelPanelController::SaveRewards() {
    if (PayUnpaidPrize()) {
        if (MusicManager* music = MusicManager::Instance()) music->PlayEffect("MenuBuyObjectSFX", 0.6f);
    }
}

// Works from the saved entry alone, so it needs no panel and serves both the end of a spin and a
// later start. An empty entry means nothing is owed.
bool HomeLuckyWheelPanelController::PayUnpaidPrize() {
    const std::string stored = GameSaveManager::LoadValueFromFile(SaveKeys::WheelUnpaidPrize);
    if (stored.empty()) return false;
    const auto prizes = LuckyWheelPrizes::Parse(stored);
    // The prize and its "paid" mark reach the disk together, also at level 40 where experience adds nothing.
    SaveTransaction pay;
    // Cleared before the entry is checked, so one that does not parse to exactly one prize, or has
    // an unknown kind, is dropped with a false result and not tried again at each start.
    PlayerState::Set(SaveKeys::WheelUnpaidPrize, std::string());
    if (prizes.size() != 1) return false;
    const LuckyWheelPrizes::Prize& prize = prizes.front();
    if (prize.kind == "coins") {
        PlayerState::GrantCoins(prize.value);
    } else if (prize.kind == "exp") {
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            // Experience goes through the game manager when there is one, and straight to the
            // player state otherwise.
            manager->GetPlayerExp(prize.value, 0);
        } else {
            PlayerState::GrantExp(prize.value);
        }
    } else {
        return false;
    }
    return true;
}

void HomeLuckyWheelPanelController::ClosePanel() {
    if (MenuController* menu = _menuController.Get()) {
        // The home is reloaded after the payment and before it is shown, so it can pick up the new
        // totals.
        menu->ReloadHome();
        menu->BackToHome();
    }
    gameObject().SetActive(false);
}

} // namespace brivex
