#pragma once
// A label whose words come from the localization file by key, with the caller's fallback. A
// language change relabels every one of them under a root at once (Relabel).
//
// Two names across the game keep the words of the code base this game grew from: a
// "LoadTraductions" method (re)writes a component's texts in the current language ("traduzioni",
// translations), and a field named "_trad_..." holds a label whose text is localized that way.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace brivex {

class GameObject;
class Text;

class LocalizedText : public Component {
public:
    std::string key;
    std::string fallback;

    void Awake() override { LoadTraductions(); }
    void LoadTraductions();
    // Every LocalizedText under root, shown or hidden.
    static void Relabel(GameObject& root);
    // Writes the localized words for key (or the fallback) into a label, once; null does nothing.
    static void SetText(Text* text, const std::string& key, const std::string& fallback);
    static void SetText(const Ref<Text>& text, const std::string& key, const std::string& fallback);
};

} // namespace brivex
