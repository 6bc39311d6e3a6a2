#pragma once
// What the menu sections do to their labels and parts over and over: localized texts with their
// fallback, "[val]" placeholders, and writes or shows that quietly skip a part the scene lacks.
#include <string>

#include "platform/engine/Ref.h"

namespace brivex {

class Text;

class MenuLabels {
public:
    static std::string Localized(const std::string& key, const std::string& fallback);
    // Every "[tag]" in the text replaced by the value ("[val]", "[val1]"...).
    static std::string Replace(std::string text, const std::string& tag, const std::string& value);
    static void Set(const Ref<Text>& label, const std::string& text);
    static void SetLocalized(const Ref<Text>& label, const std::string& key, const std::string& fallback);
    static void Show(const Ref<GameObject>& part, bool visible);
};

} // namespace brivex
