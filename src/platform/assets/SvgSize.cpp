/*
 * Reads a drawing's size by plain text search in the opening svg tag, with no XML parser. FromFile
 * loads the start of the file and hands it to FromText, which cuts out the tag, picks attributes
 * with Attribute and turns them into numbers with Length or ViewBoxSize. Failures give nullopt,
 * with the reason written to error when the caller passed one.
 */
#include "platform/assets/SvgSize.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brivex {
namespace {

// The value of attribute `name` inside the tag text, or nullopt.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Whitespace must come before the name, so looking for width passes over stroke-width,
        // where a hyphen precedes the match, and goes on to the real attribute.
        const bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') {
            pos += name.size();
            continue;
        }
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
        const char quote = tag[p];
        const size_t end = tag.find(quote, p + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// A length in px ("240", "240px"); percentages and other units are not sizes we can use.
std::optional<float> Length(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it can't use: "240px" leaves "px" and is accepted, "50%"
    // leaves "%" and is refused, and "auto" moves nothing and fails here.
    if (end == text.c_str()) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (!unit.empty() && unit != "px") return std::nullopt;
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(v > 0)) return std::nullopt;
    return v;
}

std::optional<Vector2> ViewBoxSize(const std::string& text) {
    std::string cleaned = text;
    for (char& c : cleaned) {
        if (c == ',') c = ' ';
    }
    std::istringstream in(cleaned);
    float x, y, w, h;
    // "0,0,24,12" has become "0 0 24 12" and gives 24 by 12; the origin is read only to get past
    // it.
    if (!(in >> x >> y >> w >> h) || !(w > 0) || !(h > 0)) return std::nullopt;
    return Vector2{w, h};
}

} // namespace

std::optional<Vector2> SvgSize::FromText(const std::string& svgText, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Vector2> {
        if (error) *error = why;
        return std::nullopt;
    };
    const size_t start = svgText.find("<svg");
    if (start == std::string::npos) return fail("no <svg> element");
    const size_t end = svgText.find('>', start);
    if (end == std::string::npos) return fail("unterminated <svg> element");
    const std::string tag = svgText.substr(start, end - start);

    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    // Both must be present to count; with just one, the viewBox decides. Once both are there, an
    // unusable value such as "100%" fails at once without trying the viewBox.
    if (width && height) {
        const auto w = Length(*width);
        const auto h = Length(*height);
        if (!w || !h) return fail("width or height is not a size in px");
        return Vector2{*w, *h};
    }
    if (const auto viewBox = Attribute(tag, "viewBox")) {
        if (auto size = ViewBoxSize(*viewBox)) return size;
        return fail("viewBox is not four numbers with a positive size");
    }
    return fail("no width, height or viewBox");
}

std::optional<Vector2> SvgSize::FromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the file";
        return std::nullopt;
    }
    // The root element sits in the first few kilobytes of any of our drawings.
    std::string head(8192, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, so the unused zero bytes are cut off
    // before the search.
    head.resize(static_cast<size_t>(in.gcount()));
    return FromText(head, error);
}

} // namespace brivex
