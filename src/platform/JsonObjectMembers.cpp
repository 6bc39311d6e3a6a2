/*
 * Cuts the text of one JSON object into raw key and value tokens in a single forward pass, without
 * copying or decoding them. Split drives a Scanner whose calls share one position, each reading on
 * from where the last one stopped. It checks only what finding the ends of tokens needs, so
 * whoever decodes a token must still expect it to be invalid.
 */
#include "platform/JsonObjectMembers.h"

namespace brivex {

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    bool Take(char c) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return pos_ == text_.size();
    }
    char Peek() {
        SkipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    // A string token, quotes included; its escapes are only stepped over.
    std::optional<std::string_view> String() {
        SkipSpace();
        const size_t start = pos_;
        if (!Take('"')) return std::nullopt;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '\\') {
                // The escaped character is skipped unseen, so \" does not end the string. A
                // backslash at the very end moves pos_ past the text, which ends the loop and
                // refuses the token.
                ++pos_;
            } else if (c == '"') {
                return text_.substr(start, pos_ - start);
            }
        }
        return std::nullopt;
    }

    // Any value token: a string, a balanced object or array, or a bare word (number, true...).
    std::optional<std::string_view> Value() {
        const char first = Peek();
        if (first == '"') return String();
        const size_t start = pos_;
        if (first == '{' || first == '[') {
            int depth = 0;
            while (pos_ < text_.size()) {
                const char c = text_[pos_];
                if (c == '"') {
                    // Strings are stepped over whole, so a bracket inside one is not counted:
                    // {"a":"}"} ends at its last brace.
                    if (!String()) return std::nullopt;
                    continue;
                }
                ++pos_;
                if (c == '{' || c == '[') ++depth;
                // One depth serves both kinds of bracket, so [1} counts as balanced here and is
                // left for the decoder to refuse.
                if ((c == '}' || c == ']') && --depth == 0) return text_.substr(start, pos_ - start);
            }
            return std::nullopt;
        }
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ' ' &&
               text_[pos_] != '\n' && text_[pos_] != '\r' && text_[pos_] != '\t') {
            ++pos_;
        }
        // Nothing before the comma, the brace or the end of the text means the value is missing,
        // as in {"a":}.
        if (pos_ == start) return std::nullopt;
        return text_.substr(start, pos_ - start);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace

std::optional<std::vector<JsonObjectMembers::Member>> JsonObjectMembers::Split(std::string_view text) {
    Scanner scan(text);
    std::vector<Member> members;
    if (!scan.Take('{')) return std::nullopt;
    if (scan.Take('}')) return scan.AtEnd() ? std::optional(members) : std::nullopt;
    // Each comma must be followed by another key, so a trailing comma is refused. Repeated keys
    // are all kept, in order.
    do {
        const auto key = scan.String();
        if (!key || !scan.Take(':')) return std::nullopt;
        const auto value = scan.Value();
        if (!value) return std::nullopt;
        members.emplace_back(*key, *value);
    } while (scan.Take(','));
    if (!scan.Take('}') || !scan.AtEnd()) return std::nullopt;
    return members;
}

} // namespace brivex
