/*
 * Turns styled runs into placed pieces in three steps. Split cuts the runs into words, spaces and
 * breaks, and glues closing marks to the word before them. Build measures these segments and fills
 * lines greedily, then joins neighbours of one run into pieces and shifts them by the alignment.
 * Fits checks a finished result, which lets a caller build again at a smaller size.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace brivex {
namespace {

enum class SegKind { Word, Space, Break };

struct Segment {
    std::string text;
    // Index into the runs given to Build, from which style, colour and link are read; the same
    // list must serve both steps.
    size_t run = 0;
    SegKind kind = SegKind::Word;
    float width = 0;
};

FontStyle StyleOf(const TextRun& run, const TextLayoutSettings& s) {
    const bool bold = run.bold || s.forceBold, italic = run.italic || s.forceItalic;
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

// The whole word must consist of marks: "?!" counts, "ok!" does not.
bool IsClosingMark(const std::string& word) {
    return !word.empty() && word.find_first_not_of("!?:;%)»") == std::string::npos;
}

// The Italian texts put a space before "!" and "?": that space must not break, or a lone mark
// opens the last line. The spaces before a word of closing marks become part of the word.
void GlueClosingMarks(std::vector<Segment>& segments) {
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].kind != SegKind::Word || !IsClosingMark(segments[i].text)) continue;
        size_t j = i;
        while (j > 0 && segments[j - 1].kind == SegKind::Space) --j;
        // Nothing to glue without a space before the mark, or when the spaces open the text or
        // follow a break.
        if (j == i || j == 0 || segments[j - 1].kind != SegKind::Word) continue;
        // In "Ciao !" the space turns into a Word segment, so Build sees three adjoining Word
        // segments and moves them as one word.
        for (size_t k = j; k < i; ++k) segments[k].kind = SegKind::Word;
    }
}

std::vector<Segment> Split(const std::vector<TextRun>& runs) {
    std::vector<Segment> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char c : runs[r].text) {
            const SegKind kind = c == '\n' ? SegKind::Break : (c == ' ' || c == '\t') ? SegKind::Space : SegKind::Word;
            // A new run starts a new segment even inside a word, so each part keeps its style.
            // Bytes of a multi-byte character stay together, since none of them equals a space,
            // tab or newline.
            if (kind == SegKind::Word && !out.empty() && out.back().kind == SegKind::Word && out.back().run == r) {
                out.back().text += c;
                continue;
            }
            out.push_back({kind == SegKind::Break ? std::string() : std::string(1, c == '\t' ? ' ' : c), r, kind, 0});
        }
    }
    GlueClosingMarks(out);
    return out;
}

} // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                   const TextMeasure& measure) {
    std::vector<Segment> segments = Split(runs);
    for (Segment& s : segments) {
        if (s.kind != SegKind::Break) s.width = measure(s.text, settings.pixelSize, StyleOf(runs[s.run], settings)).x;
    }

    // Greedy line filling: a word (a stretch of non-space segments, across runs) moves to a new
    // line when it would overflow a line that already holds something.
    std::vector<std::vector<Segment>> lines(1);
    float lineWidth = 0;
    // Spaces wait here until a word follows. Those before a break, at a wrap or at the end of the
    // text are dropped and do not widen the line.
    std::vector<Segment> spaces;
    for (size_t i = 0; i < segments.size();) {
        const Segment& s = segments[i];
        if (s.kind == SegKind::Break) {
            lines.emplace_back();
            lineWidth = 0;
            spaces.clear();
            ++i;
            continue;
        }
        if (s.kind == SegKind::Space) {
            spaces.push_back(s);
            ++i;
            continue;
        }
        size_t end = i;
        float wordWidth = 0;
        while (end < segments.size() && segments[end].kind == SegKind::Word) wordWidth += segments[end++].width;
        float spaceWidth = 0;
        for (const Segment& sp : spaces) spaceWidth += sp.width;
        // Half a pixel of slack absorbs rounding, as in Fits. In a box of 100 with 60 used and a
        // space of 10, a word of 30 stays and one of 31 moves down. A word wider than the box
        // stays whole on its own line and overflows.
        if (settings.wrap && !lines.back().empty() && lineWidth + spaceWidth + wordWidth > settings.box.x + 0.5f) {
            lines.emplace_back();
            lineWidth = 0;
        } else if (!lines.back().empty()) {
            // Spaces only between words: a line (also one after <br>) never starts with one.
            lines.back().insert(lines.back().end(), spaces.begin(), spaces.end());
            lineWidth += spaceWidth;
        }
        spaces.clear();
        lines.back().insert(lines.back().end(), segments.begin() + static_cast<long>(i), segments.begin() + static_cast<long>(end));
        lineWidth += wordWidth;
        i = end;
    }

    TextLayoutResult result;
    result.pixelSize = settings.pixelSize;
    // One sample in the regular style sets the height of all lines, so bold or italic parts do not
    // shift them.
    const float lineHeight = measure("Ag", settings.pixelSize, FontStyle::Regular).y * settings.lineSpacing;
    // Empty text still gives one line, because the list starts with one.
    result.lineCount = static_cast<int>(lines.size());
    result.size.y = lineHeight * static_cast<float>(lines.size());
    // A block of 60 in a box of 100 starts at 20 when centred and at 40 when at the bottom. A
    // block taller than the box gives a negative start for these two.
    const float top = (settings.box.y - result.size.y) * AnchorFractionY(settings.alignment);
    for (size_t l = 0; l < lines.size(); ++l) {
        std::vector<TextPiece> pieces;
        size_t lastRun = static_cast<size_t>(-1);
        for (const Segment& s : lines[l]) {
            if (pieces.empty() || s.run != lastRun) {
                const TextRun& run = runs[s.run];
                pieces.push_back({"", StyleOf(run, settings), run.color, run.link, 0, 0, 0, lineHeight});
                lastRun = s.run;
            }
            pieces.back().text += s.text;
        }
        float width = 0;
        for (TextPiece& p : pieces) {
            p.x = width;
            // Measured again as joined text, which can differ from the sum of its segments; the
            // drawn piece is this joined string.
            p.width = measure(p.text, settings.pixelSize, p.style).x;
            width += p.width;
        }
        result.widestLine = std::max(result.widestLine, width);
        const float left = (settings.box.x - width) * AnchorFractionX(settings.alignment);
        for (TextPiece& p : pieces) {
            p.x += left;
            p.y = top + lineHeight * static_cast<float>(l);
            result.pieces.push_back(std::move(p));
        }
    }
    result.size.x = result.widestLine;
    return result;
}

bool TextLayout::Fits(const TextLayoutResult& layout, Vector2 box) {
    // Width counts even with wrapping on, since a single long word can still stick out.
    return layout.size.y <= box.y + 0.5f && layout.widestLine <= box.x + 0.5f;
}

} // namespace brivex
