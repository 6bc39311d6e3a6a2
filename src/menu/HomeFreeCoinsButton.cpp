/*
 * Pays coins for watched videos, within a daily count and with a cooldown between them. The count
 * and the date of the last video are in the save file; _inCooldown and _timeLeft only drive the
 * display between reads. A click leads through WatchAdForCoins to the ad, and its callback
 * GetFreeCoins pays and starts the next cooldown.
 */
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

// The day's videos start again on a later UTC day. Checked when the home is built and again when
// a video is asked for and paid: a menu left open over midnight counts the new day's videos.
void StartNewDayIfDue(FreeCoinsRules::Time now) {
    // The stamp is the day's midnight, not the moment: a refresh at 15:40 UTC stores 00:00 of that
    // day. The transaction keeps the new date and the refilled count together.
    if (!FreeCoinsRules::IsLaterUtcDay(now, GameSaveManager::LoadDateFromFile(SaveKeys::FreeCoinsRefreshDate, now))) return;
    SaveTransaction newDay;
    PlayerState::Stamp(SaveKeys::FreeCoinsRefreshDate, FreeCoinsRules::UtcMidnight(now));
    PlayerState::Set(SaveKeys::FreeCoinsVideosLeft, FreeCoinsRules::DAILY_VIDEOS);
}

int VideosLeft() { return StoredCount::Load(SaveKeys::FreeCoinsVideosLeft); }

// Worked out from the saved date of the last video, so time spent with the menu closed counts too.
double CooldownLeftNow() {
    const auto now = Clock::UtcNow();
    return FreeCoinsRules::CooldownLeft(now, GameSaveManager::LoadDateFromFile(SaveKeys::FreeCoinsAdDate, now));
}
} // namespace

void HomeFreeCoinsButton::Awake() {
    LoadFreeCoinsButton();
    if (Button* button = _freeCoinsButton.Get()) button->onClick.AddListener(this, &HomeFreeCoinsButton::WatchAdForCoins);
}

// The day check comes first, as a new day refills the count that decides whether the button shows
// at all.
void HomeFreeCoinsButton::LoadFreeCoinsButton() {
    StartNewDayIfDue(Clock::UtcNow());
    if (VideosLeft() <= 0) {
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
    // During a cooldown the caption holds the countdown, so the watch text waits for EndCooldown.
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

// _timeLeft stands still while the button is hidden, so it is worked out again here: 200 seconds
// left and 150 spent hidden give 50.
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
    // Unscaled time keeps the countdown running at real speed even when the game's time is slowed
    // or paused.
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
    StartNewDayIfDue(Clock::UtcNow());
    if (VideosLeft() <= 0) {
        gameObject().SetActive(false); // the day's videos are used
        return;
    }
    if (GameManagerScript* manager = GameManagerScript::Instance()) {
        // Asking for a video uses up nothing; the count drops only in the callback.
        manager->ShowRewardedAD(WhileAlive(this, &HomeFreeCoinsButton::GetFreeCoins), "home_free_coins", false);
    }
}

void HomeFreeCoinsButton::GetFreeCoins() {
    _inCooldown = true;
    _timeLeft = FreeCoinsRules::COOLDOWN_SECONDS;
    if (Button* button = _freeCoinsButton.Get()) button->SetInteractable(false);
    int n = 0;
    {
        // The video counted, its moment and its coins reach the disk together.
        SaveTransaction reward;
        // Midnight may pass while the video plays, so the day is checked again before the count is
        // read.
        StartNewDayIfDue(Clock::UtcNow());
        n = VideosLeft();
        if (n <= 0) return;
        PlayerState::Set(SaveKeys::FreeCoinsVideosLeft, n - 1);
        PlayerState::Stamp(SaveKeys::FreeCoinsAdDate, Clock::UtcNow());
        PlayerState::GrantCoins(FreeCoinsRules::COINS_PER_VIDEO);
    }
    if (MenuController* menu = _menuController.Get()) menu->ReloadHome();
    // n is the count before this video: with 3 the save holds 2 and the button stays, with 1 it
    // holds 0 and the button hides.
    if (n <= 1) gameObject().SetActive(false);
}

} // namespace brivex
