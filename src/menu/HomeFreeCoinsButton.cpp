#include "menu/HomeFreeCoinsButton.h"

#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "core/PlayerState.h"
#include "core/SaveTransaction.h"
#include "core/StoredCount.h"
#include "menu/FreeCoinsRules.h"
#include "menu/MenuController.h"
#include "platform/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brivex {
namespace {
constexpr const char* COUNT_KEY = "player.home.freeCoins.count";
constexpr const char* REFRESH_KEY = "player.home.freeCoins.refreshDate";
constexpr const char* AD_DATE_KEY = "player.home.freeCoins.adDate";

double CooldownLeftNow() {
    const auto now = Clock::UtcNow();
    return FreeCoinsRules::CooldownLeft(now, GameSaveManager::LoadDateFromFile(AD_DATE_KEY, now - std::chrono::hours(24)));
}
} // namespace

void HomeFreeCoinsButton::Awake() {
    LoadFreeCoinsButton();
    if (Button* button = _freeCoinsButton.Get()) button->onClick.AddListener([self = Ref(this)] { if (auto* me = self.Get()) me->WatchAdForCoins(); });
}

void HomeFreeCoinsButton::LoadFreeCoinsButton() {
    const auto now = Clock::UtcNow();
    const auto yesterday = FreeCoinsRules::UtcMidnight(now) - std::chrono::hours(24);
    if (FreeCoinsRules::IsLaterUtcDay(now, GameSaveManager::LoadDateFromFile(REFRESH_KEY, yesterday))) {
        SaveTransaction newDay;
        PlayerState::Stamp(SaveKeys::FreeCoinsRefreshDate, FreeCoinsRules::UtcMidnight(now));
        PlayerState::Set(SaveKeys::FreeCoinsVideosLeft, FreeCoinsRules::DAILY_VIDEOS);
    }
    if (StoredCount::Load(COUNT_KEY, FreeCoinsRules::DAILY_VIDEOS) <= 0) {
        gameObject().SetActive(false);
        return;
    }
    const double left = CooldownLeftNow();
    if (left > 0) {
        _inCooldown = true;
        _timeLeft = left;
        if (Button* button = _freeCoinsButton.Get()) button->SetInteractable(false);
    }
}

void HomeFreeCoinsButton::LoadTraductions() {
    if (!_inCooldown) ShowWatchText();
    if (Text* label = _trad_freeCoinsText.Get()) {
        label->SetText(GameSaveManager::LoadLocalizedString("home.buttons.freeCoins", "monete <br> gratis"));
    }
}

void HomeFreeCoinsButton::ShowWatchText() {
    if (Text* caption = _trad_watchAdText.Get()) {
        caption->SetText(GameSaveManager::LoadLocalizedString("home.buttons.watchAd", "guarda ad"));
    }
}

void HomeFreeCoinsButton::OnEnable() {
    if (!_inCooldown) return;
    const double left = CooldownLeftNow();
    if (left > 0) {
        _timeLeft = left;
    } else {
        EndCooldown();
    }
}

void HomeFreeCoinsButton::Update() {
    if (!_inCooldown) return;
    _timeLeft -= Time::unscaledDeltaTime();
    if (Text* caption = _trad_watchAdText.Get()) caption->SetText(FreeCoinsRules::Countdown(_timeLeft));
    if (_timeLeft <= 0) EndCooldown();
}

void HomeFreeCoinsButton::EndCooldown() {
    _inCooldown = false;
    ShowWatchText();
    if (Button* button = _freeCoinsButton.Get()) button->SetInteractable(true);
}

void HomeFreeCoinsButton::WatchAdForCoins() {
    if (_inCooldown) return;
    if (GameManagerScript* manager = GameManagerScript::Instance()) {
        manager->ShowRewardedAD([self = Ref(this)] { if (auto* me = self.Get()) me->GetFreeCoins(); }, "home_free_coins", false);
    }
}

void HomeFreeCoinsButton::GetFreeCoins() {
    _inCooldown = true;
    _timeLeft = FreeCoinsRules::COOLDOWN_SECONDS;
    if (Button* button = _freeCoinsButton.Get()) button->SetInteractable(false);
    const int n = StoredCount::Load(COUNT_KEY, FreeCoinsRules::DAILY_VIDEOS);
    {
        // The video counted, its moment and its coins reach the disk together.
        SaveTransaction reward;
        PlayerState::Set(SaveKeys::FreeCoinsVideosLeft, std::max(0, n - 1));
        PlayerState::Stamp(SaveKeys::FreeCoinsAdDate, Clock::UtcNow());
        PlayerState::GrantCoins(FreeCoinsRules::COINS_PER_VIDEO);
    }
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
    if (n <= 1) gameObject().SetActive(false);
}

} // namespace brivex
