/*
 * Answers ownership questions about a stored list of codes. The constructor keeps both the text
 * and its split entries: lookups use the entries, while WithCode builds on the text.
 */
#include "menu/OwnedCodeList.h"

#include <algorithm>
#include <set>

#include "core/SaveEncoding.h"

namespace brivex {

OwnedCodeList::OwnedCodeList(std::string_view stored)
    : stored_(stored), entries_(SaveEncoding::Split(stored, SaveEncoding::LIST_SEPARATOR)) {}

bool OwnedCodeList::Contains(std::string_view code) const {
    if (code.empty()) return false;
    return std::find(entries_.begin(), entries_.end(), code) != entries_.end();
}

// Duplicates in the collection count once: for a, a, b with only a owned, the result is 1.
int OwnedCodeList::CountOf(const std::vector<std::string>& collection) const {
    const std::set<std::string> distinct(collection.begin(), collection.end());
    return static_cast<int>(std::count_if(distinct.begin(), distinct.end(), [this](const std::string& c) { return Contains(c); }));
}

int OwnedCodeList::DistinctCount() const {
    std::set<std::string> distinct(entries_.begin(), entries_.end());
    // Splitting can leave empty entries, which are not codes and must not raise the count.
    distinct.erase(std::string());
    return static_cast<int>(distinct.size());
}

// An empty or already owned code returns the stored text unchanged, so adding twice creates no
// duplicate.
std::string OwnedCodeList::WithCode(const std::string& code) const {
    if (code.empty() || Contains(code)) return stored_;
    return SaveEncoding::AppendCode(stored_, code);
}

} // namespace brivex
