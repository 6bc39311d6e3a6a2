/*
 * Turns the repair result of the save store into one localized alert. Update runs until the matter
 * is settled, either because there is nothing to tell or because the alert was raised, and the
 * flag then stops all further work.
 */
#include "presentation/SaveRepairNotice.h"

#include "core/GameSaveManager.h"
#include "core/MainCanvas.h"
#include "platform/engine/World.h"
#include "presentation/AlertPopupManager.h"

namespace brivex {

std::string SaveRepairNotice::NoticeText(KeyValueFile::Repair repair) {
    // There is no default label, so a compiler can warn when a new repair kind is added without a
    // text.
    switch (repair) {
    case KeyValueFile::Repair::None: return "";
    case KeyValueFile::Repair::ValuesDropped:
        return GameSaveManager::LoadLocalizedString("alerts.saveRepaired.values",
                                                    "your save was damaged: it has been repaired and all that could be read is kept");
    case KeyValueFile::Repair::BackupUsed:
        return GameSaveManager::LoadLocalizedString("alerts.saveRepaired.backup", "your save was damaged: its last good copy is in use");
    case KeyValueFile::Repair::StartedAfresh:
        return GameSaveManager::LoadLocalizedString("alerts.saveRepaired.afresh",
                                                    "your save could not be read: a new game starts (the old file is kept)");
    }
    // Reached only by a value that matches no case; the empty text makes Update treat it like no
    // repair.
    return "";
}

void SaveRepairNotice::Update() {
    if (_shown) return;
    const std::string text = NoticeText(GameSaveManager::SaveDataRepair());
    if (text.empty()) {
        _shown = true; // the save opened clean: nothing to tell this session
        return;
    }
    AlertPopupManager* alerts = AlertPopupManager::Instance();
    // Leaves the flag unset, so the text is looked up again and the alert retried on the next
    // update.
    if (!alerts || !MainCanvas::Of(world())) return; // shown on the next screen that can
    alerts->ShowActiveTextAlert(text);
    _shown = true;
}

} // namespace brivex
