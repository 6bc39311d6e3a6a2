/*
 * Fetches localized text, fills in its placeholders and writes it to labels or shows and hides
 * parts. SetLocalized chains Localized into Set, which does nothing when the reference is empty.
 */
#include "menu/MenuLabels.h"

#include "core/GameSaveManager.h"
#include "platform/ui/Text.h"

namespace brivex {

std::string MenuLabels::Localized(const std::string& key, const std::string& fallback) {
    return GameSaveManager::LoadLocalizedString(key, fallback);
}

// The search resumes after the inserted value, so a value that itself contains the tag is not
// expanded again and cannot keep the loop running.
std::string MenuLabels::Replace(std::string text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

void MenuLabels::Set(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->SetText(text);
}

void MenuLabels::SetLocalized(const Ref<Text>& label, const std::string& key, const std::string& fallback) {
    Set(label, Localized(key, fallback));
}

void MenuLabels::Show(const Ref<GameObject>& part, bool visible) {
    if (GameObject* o = part.Get()) o->SetActive(visible);
}

} // namespace brivex
