#pragma once
// The members of a JSON object found one by one, without decoding them: each key and value as
// the raw text it was written as. A save whose object is whole but holds one value that cannot
// be decoded (not a text, invalid UTF-8, a lone surrogate) can then keep every other value: each
// member is decoded on its own by the JSON library.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace brivex {

class JsonObjectMembers {
public:
    using Member = std::pair<std::string_view, std::string_view>; // raw key token, raw value token

    // The members in the order written; nullopt when the text is not one whole object (cut off,
    // unbalanced, something after its end). Tokens point into `text`.
    static std::optional<std::vector<Member>> Split(std::string_view text);
};

} // namespace brivex
