/*
 * Fetches words by key through GameSaveManager and writes them into a Text; the other paths all
 * end in the SetText that takes a pointer, where null is handled.
 */
#include "presentation/LocalizedText.h"

#include <vector>

#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace brivex {

void LocalizedText::LoadTraductions() { SetText(gameObject().GetComponent<Text>(), key, fallback); }

void LocalizedText::SetText(Text* text, const std::string& key, const std::string& fallback) {
    if (text) text->SetText(GameSaveManager::LoadLocalizedString(key, fallback));
}

void LocalizedText::SetText(const Ref<Text>& text, const std::string& key, const std::string& fallback) {
    SetText(text.Get(), key, fallback);
}

// Finds labels by their component, so words written only through the static SetText must be
// written again by whoever set them.
void LocalizedText::Relabel(GameObject& root) {
    std::vector<LocalizedText*> labels;
    root.GetComponentsInChildren(labels, true);
    for (LocalizedText* label : labels) label->LoadTraductions();
}

} // namespace brivex
