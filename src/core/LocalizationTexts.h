#pragma once
// The game's display texts, one table per language (LocalizationTextsItalian.cpp,
// LocalizationTextsEnglish.cpp). Texts keep their markup ("<br>", "<i>", "<color=red>") and the
// placeholders the callers replace ("[value]", "[val]", "[val1]", "[val2]").
#include <span>
#include <string_view>

namespace brivex {

class LocalizationTexts {
public:
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    static std::span<const Entry> Italian();
    // The same keys as the Italian table.
    static std::span<const Entry> English();
};

} // namespace brivex
