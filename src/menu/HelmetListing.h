#pragma once
// The helmets a helmet panel pages through, six to a page. The home opens it with the empty text
// (every helmet of the catalogue, "h1" to "h<total>"); the shop passes its pack helmets as
// "<codes joined by ;>^<page count>^<helmet count>", e.g. "h7;h11;h12;h20^1^4".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brivex {

class HelmetListing {
public:
    static constexpr int SLOTS_PER_PAGE = 6;

    // A shop text with a missing or unreadable helmet count shows every code listed; the count
    // is never more than the codes listed; the pages are those the helmets fill (at least one).
    static HelmetListing FromInfo(std::string_view helmetsInfo, int catalogueTotal);

    const std::vector<std::string>& codes() const { return codes_; }
    int helmetCount() const { return helmetCount_; }
    int pageCount() const { return pageCount_; }
    // The page `pagesToAdd` away from `page`, kept within the pages.
    int MovePage(int page, int pagesToAdd) const;
    // The helmet in a slot of a page; none for a slot past the last helmet.
    std::optional<std::string> CodeAt(int page, int slot) const;

private:
    std::vector<std::string> codes_;
    int helmetCount_ = 0;
    int pageCount_ = 1;
};

} // namespace brivex
