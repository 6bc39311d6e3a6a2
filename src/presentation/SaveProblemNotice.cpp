/*
 * Asks the save store on every update whether it has a problem, until one alert has been raised.
 * The reason it gets back is matched against known system messages, put into the player's language
 * and set into the alert's sentence.
 */
#include "presentation/SaveProblemNotice.h"

#include <cerrno>
#include <cstring>

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "presentation/AlertPopupManager.h"

namespace brivex {

namespace {
// The usual reasons in the player's language; any other is shown as the system gives it.
std::string LocalizedReason(const std::string& reason) {
    // Holds its own copy of the reason, because std::strerror may reuse its buffer on the next
    // call and the table calls it several times.
    struct Known {
        std::string reason;
        const char* key;
        const char* fallback;
    };
    const Known known[] = {
        {std::strerror(ENOSPC), "alerts.saveFailed.full", "the memory is full"},
        {std::strerror(EROFS), "alerts.saveFailed.readOnly", "the data folder cannot be written"},
        {std::strerror(EACCES), "alerts.saveFailed.readOnly", "the data folder cannot be written"},
        {"the data folder is not a folder", "alerts.saveFailed.noFolder", "the data folder is missing"},
    };
    // The match is on the whole text, so a reason worded in any other way falls through to the raw
    // message.
    for (const auto& k : known) {
        if (reason == k.reason) return GameSaveManager::LoadLocalizedString(k.key, k.fallback);
    }
    return reason;
}
} // namespace

std::string SaveProblemNotice::NoticeText(const std::string& reason) {
    std::string text = GameSaveManager::LoadLocalizedString("alerts.saveFailed", "your progress cannot be saved: [reason]");
    const std::string mark = "[reason]";
    // Only the first mark is replaced. A translation that lacks it is shown as it stands, without
    // the reason.
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), LocalizedReason(reason));
    return text;
}

void SaveProblemNotice::Update() {
    if (_shown) return;
    const std::string reason = GameSaveManager::SaveProblem();
    if (reason.empty()) return;
    AlertPopupManager* alerts = AlertPopupManager::Instance();
    // The flag stays false on this path, so the next update tries again with the reason current by
    // then.
    if (!alerts || !MainCanvas::Of(world())) return; // shown on the next screen that can
    alerts->ShowActiveTextAlert(NoticeText(reason));
    _shown = true;
}

} // namespace brivex
