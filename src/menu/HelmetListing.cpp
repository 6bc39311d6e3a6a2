#include "menu/HelmetListing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/SaveEncoding.h"

namespace brivex {
namespace {
int PagesFor(int helmets) { return std::max(1, (helmets + HelmetListing::SLOTS_PER_PAGE - 1) / HelmetListing::SLOTS_PER_PAGE); }

// A count as the shop writes it: a 16-bit integer of 0 or more.
std::optional<int> ParseCount(const std::string& text) {
    const auto value = SaveEncoding::ParseInt(text);
    if (!value || *value < 0 || *value > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return value;
}
} // namespace

HelmetListing HelmetListing::FromInfo(std::string_view helmetsInfo, int catalogueTotal) {
    HelmetListing out;
    if (helmetsInfo.empty()) {
        const int total = std::clamp(catalogueTotal, 0, static_cast<int>(std::numeric_limits<int16_t>::max()));
        for (int i = 1; i <= total; ++i) out.codes_.push_back("h" + std::to_string(i));
        out.helmetCount_ = total;
        out.pageCount_ = PagesFor(total);
        return out;
    }
    const auto fields = SaveEncoding::Split(helmetsInfo, SaveEncoding::RULE_SEPARATOR);
    for (auto& code : SaveEncoding::Split(fields[0], SaveEncoding::LIST_SEPARATOR)) {
        if (!code.empty()) out.codes_.push_back(code);
    }
    const int listed = static_cast<int>(out.codes_.size());
    const auto count = fields.size() > 2 ? ParseCount(fields[2]) : std::nullopt;
    out.helmetCount_ = std::min(count.value_or(listed), listed);
    // The page count written (field 1) is what the helmets fill; pages past the last helmet
    // would only show empty slots, so the count follows the helmets.
    out.pageCount_ = PagesFor(out.helmetCount_);
    return out;
}

int HelmetListing::MovePage(int page, int pagesToAdd) const {
    return std::clamp(page + pagesToAdd, 0, pageCount_ - 1);
}

std::optional<std::string> HelmetListing::CodeAt(int page, int slot) const {
    const int index = page * SLOTS_PER_PAGE + slot;
    if (slot < 0 || slot >= SLOTS_PER_PAGE || index < 0 || index >= helmetCount_) return std::nullopt;
    return codes_[static_cast<size_t>(index)];
}

} // namespace brivex
