/*
 * Builds the sprite catalogue from JSON manifests on disk. The constructor finds and sorts the
 * files, ReadFile() checks a document as a whole, and ReadEntry() checks one entry, filling a
 * sprite that joins the catalogue only after every check has passed. The address and label indexes
 * hold raw pointers to sprites that sprites_ owns, so removing one would mean clearing it from
 * both indexes. Problems go through Report(), which logs them and keeps them in errors_.
 */
#include "platform/assets/AssetManifest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/assets/SvgSize.h"

namespace brivex {
namespace {

using Json = nlohmann::json;

// Leaves out untouched unless both values are numbers. The range is not checked, so [1.5, -0.2] is
// accepted.
bool ReadFraction2(const Json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

std::string Relative(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code ec;
    auto rel = std::filesystem::relative(path, root, ec);
    // Falls back to the full path, so a message still names the file when no relative path can be
    // made.
    return ec || rel.empty() ? path.string() : rel.string();
}

} // namespace

std::filesystem::path AssetManifest::DefaultAssetDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BRIVEX_ASSETS"); env && *env) return env;
#ifdef BRIVEX_ASSET_DIR
    return BRIVEX_ASSET_DIR;
#else
    return "assets";
#endif
}

AssetManifest::AssetManifest(const std::filesystem::path& assetDir) : root_(assetDir) {
    const auto art = assetDir / "art";
    std::error_code ec;
    // The error-code form turns a missing folder into a report and an empty catalogue instead of
    // an exception.
    if (!std::filesystem::is_directory(art, ec)) {
        Report("no art folder at " + art.string());
        return;
    }
    std::vector<std::filesystem::path> manifests;
    for (auto it = std::filesystem::recursive_directory_iterator(art, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().filename() == "manifest.json") manifests.push_back(it->path());
    }
    // A fixed order keeps the sprite order (and so every run) the same on every machine.
    std::sort(manifests.begin(), manifests.end());
    for (const auto& m : manifests) ReadFile(m);
}

void AssetManifest::Report(const std::string& message) {
    Log::Error("assets: " + message);
    errors_.push_back(message);
}

bool AssetManifest::ReadFile(const std::filesystem::path& manifestPath) {
    // A manifest built without a folder takes the first file's folder as its root, which serves
    // only to shorten the paths in messages.
    if (root_.empty()) root_ = manifestPath.parent_path();
    const std::string where = Relative(manifestPath, root_);
    std::ifstream in(manifestPath);
    if (!in) {
        Report(where + ": cannot read the file");
        return false;
    }
    // The last argument turns exceptions off; broken text comes back as a discarded value, tested
    // next.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Report(where + ": not valid JSON");
        return false;
    }
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Report(where + ": expected an object with a \"sprites\" list");
        return false;
    }
    // Counts files with the right outer shape, even if every entry in them is then refused.
    ++manifestCount_;
    int index = 0;
    for (const Json& entry : doc["sprites"]) {
        ReadEntry(entry, manifestPath.parent_path(), where + " entry " + std::to_string(index));
        // Refused entries count too, so the number in a message is the entry's position in the
        // list, starting at 0.
        ++index;
    }
    return true;
}

void AssetManifest::ReadEntry(const Json& e, const std::filesystem::path& folder, const std::string& where) {
    if (!e.is_object()) {
        Report(where + ": not an object");
        return;
    }
    if (!e.contains("address") || !e["address"].is_string() || e["address"].get<std::string>().empty()) {
        Report(where + ": no \"address\"");
        return;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->address = e["address"].get<std::string>();
    // A sprite that is alone at its address can leave out its name.
    sprite->name = sprite->address;
    if (e.contains("name")) {
        if (!e["name"].is_string() || e["name"].get<std::string>().empty()) {
            Report(where + " (" + sprite->address + "): \"name\" is not a text");
            return;
        }
        sprite->name = e["name"].get<std::string>();
    }
    // Messages show "items_coin" when name and address agree, and "map_Map1/BG1" for a member of a
    // set.
    const std::string id = sprite->address == sprite->name ? sprite->address : sprite->address + "/" + sprite->name;
    // Returns nothing, so "return fail(...)" reports and leaves in one statement; the unfinished
    // sprite is freed with its unique_ptr.
    auto fail = [&](const std::string& why) { Report(where + " (" + id + "): " + why); };

    if (!e.contains("file") || !e["file"].is_string()) return fail("no \"file\"");
    const std::string file = e["file"].get<std::string>();
    // Resolves ".." in the text of the path: folder art/items with ../shared/a.svg becomes
    // art/shared/a.svg.
    const auto path = (folder / file).lexically_normal();
    // The comparison is exact, so ".SVG" is refused.
    if (path.extension() != ".svg") return fail("file " + file + " is not an SVG");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("file " + file + " is missing");
    std::string sizeError;
    const auto size = SvgSize::FromFile(path.string(), &sizeError);
    if (!size) return fail("file " + file + ": " + sizeError);
    sprite->file = path.string();
    // The slice check below compares its borders with this size, so it has to be set first.
    sprite->sizePx = *size;

    if (e.contains("labels")) {
        if (!e["labels"].is_array()) return fail("\"labels\" is not a list");
        for (const Json& l : e["labels"]) {
            if (!l.is_string()) return fail("a label is not a text");
            sprite->labels.push_back(l.get<std::string>());
        }
    }
    // Without a "pivot" the sprite keeps the default of its type.
    if (e.contains("pivot") && !ReadFraction2(e["pivot"], sprite->pivot)) return fail("\"pivot\" is not [x, y]");
    if (e.contains("slice")) {
        const Json& s = e["slice"];
        if (!s.is_array() || s.size() != 4) return fail("\"slice\" is not [left, top, right, bottom]");
        for (int i = 0; i < 4; ++i) {
            if (!s[i].is_number() || s[i].get<float>() < 0) return fail("\"slice\" holds a value that is not a size");
            sprite->border[i] = s[i].get<float>();
        }
        // Left plus right must fit the width, and top plus bottom the height. A drawing 100 wide
        // takes 40 + 60 but not 40 + 61.
        if (sprite->border[0] + sprite->border[2] > sprite->sizePx.x ||
            sprite->border[1] + sprite->border[3] > sprite->sizePx.y) {
            return fail("\"slice\" borders are larger than the drawing");
        }
    }
    if (e.contains("anchors")) {
        if (!e["anchors"].is_object()) return fail("\"anchors\" is not an object");
        for (auto& [anchor, value] : e["anchors"].items()) {
            Vector2 point;
            if (!ReadFraction2(value, point)) return fail("anchor \"" + anchor + "\" is not [x, y]");
            sprite->anchors[anchor] = point;
        }
    }
    // Comes last because it records the pair: an entry refused earlier does not take the name, and
    // a later valid entry can still use it.
    if (!names_.insert({sprite->address, sprite->name}).second) return fail("appears twice");

    // Stays valid after the move below, which hands over ownership without moving the sprite
    // itself.
    const Sprite* raw = sprite.get();
    byAddress_[raw->address].push_back(raw);
    for (const auto& label : raw->labels) {
        auto& list = byLabel_[label];
        // A label written twice in one entry is indexed once.
        if (std::find(list.begin(), list.end(), raw) == list.end()) list.push_back(raw);
    }
    sprites_.push_back(std::move(sprite));
}

// Returns a copy of the list, which the caller may change; an unknown address gives an empty one.
std::vector<const Sprite*> AssetManifest::WithAddress(const std::string& address) const {
    auto it = byAddress_.find(address);
    return it == byAddress_.end() ? std::vector<const Sprite*>{} : it->second;
}

std::vector<const Sprite*> AssetManifest::WithLabel(const std::string& label) const {
    auto it = byLabel_.find(label);
    return it == byLabel_.end() ? std::vector<const Sprite*>{} : it->second;
}

std::set<std::string> AssetManifest::Addresses() const {
    std::set<std::string> out;
    for (const auto& [address, list] : byAddress_) out.insert(address);
    return out;
}

// Holds labels of accepted sprites only, since the index is filled after the last check.
std::set<std::string> AssetManifest::Labels() const {
    std::set<std::string> out;
    for (const auto& [label, list] : byLabel_) out.insert(label);
    return out;
}

} // namespace brivex
