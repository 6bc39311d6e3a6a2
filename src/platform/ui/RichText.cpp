/*
 * Turns markup into styled runs in a single pass over the characters. Run tries each "<" as a tag;
 * ApplyTag either changes the current style and consumes the tag, or refuses it and leaves the "<"
 * as ordinary text. Append stamps text with the style in force at that moment and joins it to the
 * previous run when the styles match. PlainText uses the same parse, so it drops exactly the tags
 * that Parse recognises.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>

namespace brivex {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips one pair of matching quotes, so "red" in quotes and bare red read the same; a lone or
// mismatched quote stays.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool IsHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Bold and italic are depths, so in "<b><b>x</b>y</b>" the y is still bold. Colours and links are
// stacks whose last entry applies, and closing one brings back the one around it.
struct Style {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<std::string> links;
};

class Parser {
public:
    explicit Parser(std::string_view src) : src_(src) {}

    std::vector<TextRun> Run() {
        size_t i = 0;
        while (i < src_.size()) {
            if (src_[i] == '<') {
                const size_t close = src_.find('>', i + 1);
                if (close != std::string_view::npos && ApplyTag(src_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Advances by one character after a refused tag, so a real tag further on is still
            // found: in "a < b <b>x" the first "<" takes " b <b" as its body and is refused, then
            // "<b>" is tried by itself.
            Append(std::string(1, src_[i]));
            ++i;
        }
        return std::move(runs_);
    }

private:
    // True when the tag was one of ours and changed the style (or broke the line).
    bool ApplyTag(std::string_view body) {
        // Lowercased for matching only; values are cut from body, so a link id keeps its case.
        // Both have the same length, so offsets found in one hold in the other.
        const std::string tag = Lower(body);
        if (tag == "br" || tag == "br/" || tag == "br /") {
            Append("\n");
            return true;
        }
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? style_.bold : style_.italic);
            return true;
        }
        if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? style_.bold : style_.italic;
            // Refusing a closing tag with nothing open keeps it as text and the depth from going
            // below zero.
            if (depth == 0) return false;
            --depth;
            return true;
        }
        if (tag == "/color") return Pop(style_.colors);
        if (tag == "/link") return Pop(style_.links);
        if (tag.rfind("color=", 0) == 0) {
            const auto color = RichText::ParseColor(Unquote(body.substr(6)));
            if (!color) return false;
            style_.colors.push_back(*color);
            return true;
        }
        if (tag.rfind("link=", 0) == 0) {
            const std::string_view id = Unquote(body.substr(5));
            // An empty link in a run means no link, so an empty id cannot open a span.
            if (id.empty()) return false;
            style_.links.emplace_back(id);
            return true;
        }
        return false;
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Append(const std::string& text) {
        TextRun run;
        run.bold = style_.bold > 0;
        run.italic = style_.italic > 0;
        if (!style_.colors.empty()) run.color = style_.colors.back();
        if (!style_.links.empty()) run.link = style_.links.back();
        // Run adds one character at a time, and this merge is what makes whole runs of them. A
        // span with no text, such as "<b></b>", leaves no run behind.
        if (!runs_.empty() && runs_.back().SameStyle(run)) {
            runs_.back().text += text;
            return;
        }
        run.text = text;
        runs_.push_back(std::move(run));
    }

    std::string_view src_;
    Style style_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser(markup).Run(); }

std::string RichText::PlainText(std::string_view markup) {
    std::string out;
    for (const TextRun& run : Parse(markup)) out += run.text;
    return out;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // Length and digits are checked before the conversion, so "#fff" and "#12345g" both give
        // none.
        if ((digits.size() != 6 && digits.size() != 8) || !IsHex(digits)) return std::nullopt;
        // Copied into a string because a string_view need not end in a null character, which
        // c_str() guarantees.
        return Color::FromHex(std::string(value).c_str());
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
    };
    const std::string name = Lower(value);
    for (const Named& n : kNames) {
        if (name == n.name) return n.color;
    }
    return std::nullopt;
}

} // namespace brivex
