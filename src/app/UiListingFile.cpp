/*
 * Turns each visible UI object into one line of JSON, where path, kind, rect and alpha are always
 * present and a reader must take a missing optional key as the plain case.
 */
#include "app/UiListingFile.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ui/UiLayoutListing.h"

namespace brivex {
namespace {
nlohmann::json RectJson(const PixelRect& r) { return {std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h)}; }
} // namespace

bool UiListingFile::Write(World& world, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    for (const ListedUiObject& o : UiLayoutListing::Visible(world)) {
        nlohmann::json line = {{"path", o.path}, {"kind", o.kind}, {"rect", RectJson(o.rect)}, {"alpha", o.alpha}};
        if (o.clip) line["clip"] = RectJson(*o.clip);
        if (o.rotation != 0) line["rotation"] = o.rotation;
        // A scale within 0.005 of 1 is left out; 1.234 is written as 1.23.
        if (std::abs(o.scale - 1) > 0.005f) line["scale"] = std::round(o.scale * 100.0) / 100.0;
        if (o.tapTarget) line["tap"] = true;
        if (o.kind == "text") {
            line["text"] = o.text;
            line["textPx"] = o.textPx;
            line["ink"] = RectJson(o.ink);
        }
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // would throw.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    // Flushing first lets a late write error show in the result.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace brivex
