#include "presentation/SaveProblemNotice.h"

#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "presentation/AlertPopupManager.h"

namespace brivex {

std::string SaveProblemNotice::NoticeText(const std::string& reason) {
    std::string text = GameSaveManager::LoadLocalizedString("alerts.saveFailed", "your progress cannot be saved: [reason]");
    const std::string mark = "[reason]";
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), reason);
    return text;
}

void SaveProblemNotice::Update() {
    if (_shown) return;
    const std::string reason = GameSaveManager::SaveProblem();
    if (reason.empty()) return;
    AlertPopupManager* alerts = AlertPopupManager::Instance();
    if (!alerts || !world().Find("MainCanvas")) return; // shown on the next screen that can
    alerts->ShowActiveTextAlert(NoticeText(reason));
    _shown = true;
}

} // namespace brivex
