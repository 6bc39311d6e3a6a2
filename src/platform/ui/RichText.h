#pragma once
// The markup of the game's labels: "<br>" breaks the line, "<b>" and "<i>" make bold and italic
// spans, "<color=#rrggbb>" / "<color=#rrggbbaa>" / "<color=red>" colour a span and
// "<link="id">" marks a span the player can tap. Tags nest; anything that is not one of these
// tags (or a closing tag with nothing open) is kept as text, so a stray "<" shows as typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace brivex {

struct TextRun {
    std::string text; // may hold "\n" line breaks
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; // none: the label's own colour
    std::string link;           // empty: not a link

    bool SameStyle(const TextRun& o) const {
        return bold == o.bold && italic == o.italic && color == o.color && link == o.link;
    }
};

class RichText {
public:
    // Adjacent runs of the same style are merged.
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without tags, as the player reads it ("<br>" as "\n").
    static std::string PlainText(std::string_view markup);
    // "#rrggbb", "#rrggbbaa" or a colour name; none when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace brivex
