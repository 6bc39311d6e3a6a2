/*
 * Checks the markup parser first and then the line breaking that works on its runs. Parser results
 * are flattened into short strings by Describe(), so that a table can pair markup with expected
 * runs. The layout tests feed parsed runs to TextLayout::Build with a made-up measure, which makes
 * every line break a matter of counting characters, and then rebuild each line from the y of its
 * pieces.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

using namespace brivex;

namespace {

// Runs written as "text|b|i|#rrggbbaa|link" for a compact table.
std::string Describe(const std::vector<TextRun>& runs) {
    // Only attributes that are set get written, so a plain run is just its text.
    std::string out;
    for (const TextRun& r : runs) {
        if (!out.empty()) out += " / ";
        out += r.text;
        if (r.bold) out += "|b";
        if (r.italic) out += "|i";
        if (r.color) {
            char hex[16];
            // Adding 0.5 rounds to the nearest value before the cast cuts off the fraction, so an
            // alpha of 80 in the markup comes back as 80.
            std::snprintf(hex, sizeof hex, "|#%02x%02x%02x%02x", static_cast<int>(r.color->r * 255 + 0.5f),
                          static_cast<int>(r.color->g * 255 + 0.5f), static_cast<int>(r.color->b * 255 + 0.5f),
                          static_cast<int>(r.color->a * 255 + 0.5f));
            out += hex;
        }
        if (!r.link.empty()) out += "|link=" + r.link;
    }
    return out;
}

struct RichTextCase {
    const char* markup;
    const char* runs;
};

} // namespace

// A line break tag becomes a newline inside its run and starts no new one. Closing an inner colour
// brings back the outer one, as in the a / b / c row.
TEST(RichText, ParsesTheGamesMarkup) {
    const RichTextCase cases[] = {
        {"plain", "plain"},
        {"a <br> b", "a \n b"},
        {"a<br/>b<BR>c", "a\nb\nc"},
        {"<i>spike strip</i> <br> if", "spike strip|i /  \n if"},
        {"<b>bold <i>both</i></b> none", "bold |b / both|b|i /  none"},
        {"<color=#ff0000>red</color>", "red|#ff0000ff"},
        {"<color=#00ff0080>half</color>", "half|#00ff0080"},
        {"confirm <color=red>[val]</color>?", "confirm  / [val]|#ff0000ff / ?"},
        {"<color=#ff0000>a<color=#0000ff>b</color>c</color>", "a|#ff0000ff / b|#0000ffff / c|#ff0000ff"},
        {"read <link=\"terms\">the terms</link> now", "read  / the terms|link=terms /  now"},
        {"<link=privacy>x</link>", "x|link=privacy"},
        {"<u>under</u>", "<u>under</u>"},            // unknown tags stay as text
        {"a < b > c", "a < b > c"},
        {"</b>stray", "</b>stray"},                  // a closing tag with nothing open
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>"},
        {"<b>open to the end", "open to the end|b"},
        {"1 < 2", "1 < 2"},
    };
    for (const RichTextCase& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.runs) << c.markup;
}

TEST(RichText, PlainTextDropsTheTags) {
    EXPECT_EQ(RichText::PlainText("monete <br> <b>gratis</b>"), "monete \n gratis");
    EXPECT_EQ(RichText::PlainText("<link=\"a\"><i>x</i></link>"), "x");
}

TEST(TextLayout, ALineAfterABreakOrAWrapStartsWithItsWord) {
    // Each character is half of 20, so 10 wide, and a box of 100 holds ten of them.
    const TextMeasure measure = [](const std::string& s, int size, FontStyle) {
        return Vector2{static_cast<float>(s.size()) * static_cast<float>(size) / 2, static_cast<float>(size)};
    };
    TextLayoutSettings settings;
    settings.pixelSize = 20;
    settings.box = {100, 400};
    const auto layout = TextLayout::Build(RichText::Parse("il turbo<br> lo scudo protegge"), settings, measure);
    // Has to stop the test on a mismatch, because the vector below has exactly three entries and
    // is indexed by line.
    ASSERT_EQ(layout.lineCount, 3);
    std::vector<std::string> lines(3);
    for (const auto& p : layout.pieces) lines[static_cast<size_t>(p.y / 20 + 0.5f)] += p.text;
    EXPECT_EQ(lines[0], "il turbo");
    // The space after the break tag and the one at the wrap are both dropped.
    EXPECT_EQ(lines[1], "lo scudo");
    EXPECT_EQ(lines[2], "protegge");
}

// "la partita" fills its ten characters exactly, so the mark would wrap alone. The word has to
// move down with it, which makes the last line "partita !".
TEST(TextLayout, AClosingMarkAfterASpaceStaysWithItsWord) {
    const TextMeasure measure = [](const std::string& s, int size, FontStyle) {
        return Vector2{static_cast<float>(s.size()) * static_cast<float>(size) / 2, static_cast<float>(size)};
    };
    TextLayoutSettings settings;
    settings.pixelSize = 20;
    settings.box = {100, 400}; // ten characters a line
    for (const auto& [text, last] : {std::pair{"continua la partita !", "partita !"},
                                     std::pair{"sei pronto ?", "pronto ?"}}) {
        const auto layout = TextLayout::Build(RichText::Parse(text), settings, measure);
        std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
        for (const auto& p : layout.pieces) lines[static_cast<size_t>(p.y / 20 + 0.5f)] += p.text;
        EXPECT_EQ(lines.back(), last) << text;
    }
}
