/*
 * Picks the start-up event of the home from a snapshot of the save. ReadStored fills the State and
 * Decide ranks it without reading anything more, so a given State always yields the same event.
 * ParseUnlockables plays no part in the choice: Decide only asks whether the list's text is empty.
 */
#include "menu/MenuEventCheck.h"

#include "core/GameSaveManager.h"
#include "core/SaveEncoding.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/QuotedText.h"

namespace brivex {

bool MenuEventCheck::IsWheelDue(Time now, Time lastWheelDate) {
    // Counts elapsed time in fractions of a day, not calendar dates: from 23:00 to 01:00 is about
    // 0.08, not yet due. A last date in the future gives a negative number, also not due.
    const std::chrono::duration<double, std::ratio<86400>> days = now - lastWheelDate;
    return days.count() >= 1.0;
}

MenuEventCheck::Event MenuEventCheck::Decide(const State& state) {
    // The order of the tests is the priority. Step 1 passes on to the wheel.
    if (state.tutorialStep == 0 || state.tutorialStep == 2) return Event::Tutorial;
    if (IsWheelDue(state.now, state.lastWheelDate)) return Event::LuckyWheel;
    if (!state.unlockables.empty()) return Event::AcademyUnlockables;
    if (state.sceneToLoad == "Academy") return Event::OpenAcademy;
    return Event::None;
}

std::vector<MenuEventCheck::Unlockable> MenuEventCheck::ParseUnlockables(const std::string& text) {
    // However many entries are malformed, one line tells of them, quoting the first few.
    constexpr size_t QUOTED = 3;
    std::vector<Unlockable> out;
    size_t skipped = 0;
    std::string quoted;
    for (const std::string& entry : SaveEncoding::Split(text, SaveEncoding::LIST_SEPARATOR)) {
        if (entry.empty()) continue;
        const auto caret = entry.find('^');
        // Both sides of the caret must hold text: "pilot^p1" gives kind "pilot" and code "p1",
        // while "pilot", "^p1" and "pilot^" are skipped.
        if (caret == std::string::npos || caret == 0 || caret + 1 == entry.size()) {
            if (skipped++ < QUOTED) quoted += (quoted.empty() ? "" : ", ") + QuotedText::Of(entry);
            continue;
        }
        out.push_back({entry.substr(0, caret), entry.substr(caret + 1)});
    }
    if (skipped > 0) {
        Log::Warning(std::to_string(skipped) + " academy rewards are not kind^code (" + quoted + (skipped > QUOTED ? ", ..." : "") +
                     "); skipped");
    }
    return out;
}

MenuEventCheck::State MenuEventCheck::ReadStored(Time now) {
    State state;
    state.now = now;
    state.tutorialStep = GameSaveManager::LoadValueFromFile(SaveKeys::TutorialStep);
    state.lastWheelDate = GameSaveManager::LoadDateFromFile(SaveKeys::WheelLastDate, now);
    state.unlockables = GameSaveManager::LoadValueFromFile(SaveKeys::AcademyRewardsToGet);
    state.sceneToLoad = GameSaveManager::LoadValueFromFile(SaveKeys::MenuSectionToOpen);
    return state;
}

} // namespace brivex
