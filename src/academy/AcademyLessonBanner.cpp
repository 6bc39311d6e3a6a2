/*
 * Shows the lesson of the chosen academy level, then takes it off the road. Start loads the
 * level's code, looks its text up by that code and either hides the object at once, when there is
 * no text, or subscribes to the race's start, which launches the timed HideSoon. Without a race
 * the lesson stays up, since nothing else here hides it.
 */
#include "academy/AcademyLessonBanner.h"

#include <string>

#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "core/SaveKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNullSafe.h"
#include "race/GameplayManager.h"

namespace brivex {

std::string AcademyLessonBanner::LessonOf(const std::string& levelCode) {
    return GameSaveManager::LoadLocalizedString("gameplay.academy.lesson." + levelCode, "");
}

void AcademyLessonBanner::Start() {
    const std::string lesson = LessonOf(KnownCodes::Load(SaveKeys::AcademyLevelToDrive, CatalogueCode::AcademyLevel));
    ui::SetText(_lessonText.Get(), lesson);
    if (lesson.empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (GameplayManager* race = GameplayManager::Instance()) {
        // The callback holds a Ref and tests it instead of capturing `this`, so a start signal
        // that outlives the banner launches no routine.
        Ref<AcademyLessonBanner> self = this;
        race->SubscribeForOnGameStarted([self] {
            if (self) self->StartRoutine(self->HideSoon());
        });
    }
}

Routine AcademyLessonBanner::HideSoon() {
    co_await WaitForSeconds(SHOWN_AFTER_START);
    gameObject().SetActive(false);
}

} // namespace brivex
