// Every art manifest of the game, as one table of entries: each entry points at an SVG that the
// game's rasteriser loads at the size its header declares and that uses nothing the rasteriser
// drops; pivots, anchors and slices make sense; no address holds a name twice; and every address,
// label and set member that the race, the menus and the HUD load by name is there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The root of the recursive search, fixed at compile time through the build's asset directory
// macro.
const fs::path kArtFolder = fs::path(BRIVEX_ASSET_DIR) / "art";

// One sprite together with the manifest it came from. The manifest path tells failure messages
// where to look, and the raw object keeps optional fields such as pivot, anchors, slice and labels
// for the tests that need them.
struct ArtEntry {
    fs::path manifest;
    std::string address;
    std::string name; // the address when the entry has no name of its own
    fs::path file;
    nlohmann::json raw;
};

// Returns an empty string when the file can't be opened. For a manifest the parse then throws, and
// for a picture the size lookup gives -1.
std::string ReadArtFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every entry of every manifest under assets/art, in folder order.
std::vector<ArtEntry> AllArtEntries() {
    std::vector<fs::path> manifests;
    // Manifests are found by file name at whatever depth, so a new art folder joins these tests
    // without a change here.
    for (const auto& e : fs::recursive_directory_iterator(kArtFolder)) {
        if (e.is_regular_file() && e.path().filename() == "manifest.json") manifests.push_back(e.path());
    }
    // Directory iteration has no specified order. Sorting makes failures come out in the same
    // order on each machine, and decides which of two duplicates is reported as the second.
    std::sort(manifests.begin(), manifests.end());
    std::vector<ArtEntry> entries;
    for (const fs::path& manifest : manifests) {
        const auto json = nlohmann::json::parse(ReadArtFile(manifest));
        for (const auto& e : json.at("sprites")) {
            // The address is mandatory, and at() throws without it. It also serves as the name
            // when the entry gives none, so that uniqueness and lookups can rely on a filled name.
            const std::string address = e.at("address");
            entries.push_back({manifest, address, e.value("name", address),
                               manifest.parent_path() / e.at("file").get<std::string>(), e});
        }
    }
    return entries;
}

// Matches only inside the opening svg tag, because the pattern can't cross a '>'. The result is a
// whole number: "128.0" gives 128, while an absent value or one with a unit gives -1, which fails
// the checks for a positive size.
int SvgAttribute(const std::string& svg, const std::string& name) {
    std::smatch m;
    const std::regex re("<svg[^>]*\\s" + name + "=\"([0-9.]+)\"");
    return std::regex_search(svg, m, re) ? static_cast<int>(std::stod(m[1])) : -1;
}

TEST(ArtManifests, EveryEntryRasterisesAtItsDeclaredSize) {
    const auto entries = AllArtEntries();
    // Without this an empty or wrongly placed art folder would pass, since the loop below would
    // have nothing to check.
    ASSERT_FALSE(entries.empty());
    for (const auto& e : entries) {
        SCOPED_TRACE(e.address + " / " + e.name + " in " + e.manifest.string());
        // A missing picture ends the whole test here, so entries after it are not checked until it
        // is restored.
        ASSERT_TRUE(fs::is_regular_file(e.file)) << e.file;
        EXPECT_EQ(e.file.extension(), ".svg");
        const std::string svg = ReadArtFile(e.file);
        const int w = SvgAttribute(svg, "width");
        const int h = SvgAttribute(svg, "height");
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        // With the view box starting at 0 0 and matching width and height, one drawing unit is one
        // pixel at the declared size.
        EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\""), std::string::npos);
        SDL_Surface* image = IMG_Load(e.file.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        // These two stay EXPECT so that a wrong size still reaches the SDL_FreeSurface call below.
        // An ASSERT would return early and leak the surface.
        EXPECT_EQ(image->w, w);
        EXPECT_EQ(image->h, h);
        SDL_FreeSurface(image);
    }
}

TEST(ArtManifests, UseOnlyWhatTheRasteriserDraws) {
    const std::vector<std::string> dropped = {"<text", "<use", "<style", "<image", "<filter", "<mask", "<clipPath",
                                              "<pattern", "class=", "objectBoundingBox"};
    for (const auto& e : AllArtEntries()) {
        const std::string svg = ReadArtFile(e.file);
        // These are plain substring searches over the whole file, comments included. "<text"
        // therefore also catches "<textPath", and "class=" is refused on whichever element it
        // appears.
        for (const auto& token : dropped) EXPECT_EQ(svg.find(token), std::string::npos) << e.file << " has " << token;
        // every gradient is in user space, otherwise it comes out flat
        std::size_t at = 0;
        while ((at = svg.find("Gradient id=", at)) != std::string::npos) {
            const auto end = svg.find('>', at);
            // Only the text from the match up to the closing '>' is examined, so the attribute has
            // to stand in the gradient's own tag, after its id.
            EXPECT_NE(svg.substr(at, end - at).find("gradientUnits=\"userSpaceOnUse\""), std::string::npos) << e.file;
            at = end;
        }
    }
}

TEST(ArtManifests, PivotsAnchorsAndSlicesFitTheirPicture) {
    // Accepts exactly two numbers from 0 to 1, both ends included: [0.5, 1] passes, [0.5, 1.2] and
    // [0.5] don't. The size is tested first so that the indexing never goes past the end.
    auto inUnit = [](const nlohmann::json& p) {
        return p.size() == 2 && p[0].get<double>() >= 0 && p[0].get<double>() <= 1 && p[1].get<double>() >= 0 &&
               p[1].get<double>() <= 1;
    };
    for (const auto& e : AllArtEntries()) {
        SCOPED_TRACE(e.address + " / " + e.name);
        // The entry is const, and reading an absent key with [] on const JSON is undefined, so
        // contains() has to come first.
        if (e.raw.contains("pivot")) EXPECT_TRUE(inUnit(e.raw["pivot"]));
        // Held in a named variable because items() refers to the object it is called on; a
        // temporary would be gone while the loop runs. An entry without anchors gives an empty
        // object and no checks.
        const auto anchors = e.raw.value("anchors", nlohmann::json::object());
        for (const auto& [name, point] : anchors.items()) EXPECT_TRUE(inUnit(point)) << "anchor " << name;
        if (!e.raw.contains("slice")) continue;
        // The borders leave a middle to stretch.
        const auto s = e.raw.at("slice");
        // Stops before s[0] to s[3] are read, since indexing a const array past its end is
        // undefined.
        ASSERT_EQ(s.size(), 4u);
        const std::string svg = ReadArtFile(e.file);
        // The borders are ordered so that 0 and 2 lie across the width, 1 and 3 across the height.
        // Their sum must be strictly smaller: 30 and 30 need a width of at least 61.
        EXPECT_LT(s[0].get<int>() + s[2].get<int>(), SvgAttribute(svg, "width"));
        EXPECT_LT(s[1].get<int>() + s[3].get<int>(), SvgAttribute(svg, "height"));
    }
}

TEST(ArtManifests, NoAddressHoldsANameTwice) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& e : AllArtEntries()) {
        // insert() reports false in second when the pair is already there. Sharing an address is
        // fine as long as the names differ, which is how the layers of a track sit under one
        // address.
        EXPECT_TRUE(seen.insert({e.address, e.name}).second) << e.address << " / " << e.name << " in " << e.manifest;
    }
}

// How the game asks for a picture: by its address, as a sprite of a label, or as one member of a
// set loaded by address (a track's layers).
enum class ArtLookup { Address, Labelled, SetMember };

// One lookup to verify. The name stays empty for ArtLookup::Address, and
// HoldEverythingTheGameLoadsByName stores its address keys in the same form, so the two must
// change together.
struct NeededArt {
    ArtLookup by;
    std::string key;  // address or label
    std::string name; // Labelled and SetMember: the sprite's name
};

// Builds the expected lookups by hand, independently of the manifests. A sprite that is asked for
// in several ways appears once for each way, because being found by address says nothing about its
// labels.
std::vector<NeededArt> NeededByTheGame() {
    std::vector<NeededArt> t;
    auto address = [&t](std::string a) { t.push_back({ArtLookup::Address, std::move(a), ""}); };
    auto labelled = [&t](std::string label, std::string name) { t.push_back({ArtLookup::Labelled, std::move(label), std::move(name)}); };
    // The race: items, effects, vehicles, helmets, finish lines.
    for (const char* a : {"items_coin", "items_fuel", "items_oil", "items_block", "items_block_broken", "items_shield",
                          "items_death", "items_star", "items_teacher_direction", "fx_coin_collected", "fx_fuel_collected",
                          "fx_shield_bubble", "vehicle_aura", "master_pointer_m1", "master_pointer_m2", "G_HelmetEffect_h20",
                          "H_HelmetEffect_h20", "CHP_HelmetEffect_h20", "map_finish_line", "academy_map_finish_line"}) {
        address(a);
    }
    // Each turbo item is needed both by address and under the gameplay_items label, while its
    // effect is needed by address alone.
    for (int i = 1; i <= 5; ++i) {
        address("items_turbo_" + std::to_string(i));
        address("fx_turbo_" + std::to_string(i));
        labelled("gameplay_items", "items_turbo_" + std::to_string(i));
    }
    for (const char* item : {"items_coin", "items_fuel", "items_oil", "items_block", "items_shield", "items_death",
                             "items_star", "items_teacher_direction"}) {
        labelled("gameplay_items", item);
    }
    // Pairs a name prefix with its number of skins. Each skin has a body and a wheel, so this adds
    // 8 × 2 + 5 × 2 = 26 addresses, from player_brivex_car_skin_1_body to
    // player_go_kart_skin_5_wheel.
    for (const auto& [model, skins] : {std::pair{"player_brivex_car_skin_", 8}, std::pair{"player_go_kart_skin_", 5}}) {
        for (int i = 1; i <= skins; ++i) {
            address(model + std::to_string(i) + "_body");
            address(model + std::to_string(i) + "_wheel");
        }
    }
    for (const char* model : {"m1", "m2"}) {
        for (int type = 1; type <= 3; ++type) labelled("gameplay_pilots", std::string(model) + "_pilot_body_t" + std::to_string(type));
    }
    // A helmet has two sprites and three lookups: h7_menu by address, h7 under gameplay_pilots,
    // and h7_menu again under menu_helmets.
    for (int i = 1; i <= 22; ++i) {
        const std::string helmet = "h" + std::to_string(i);
        address(helmet + "_menu");
        labelled("gameplay_pilots", helmet);
        labelled("menu_helmets", helmet + "_menu");
    }
    labelled("maps_elements", "map_finish_line");
    labelled("maps_elements", "academy_map_finish_line");
    for (int map = 1; map <= 4; ++map) {
        const std::string track = "Map" + std::to_string(map);
        for (const char* layer : {"BG1", "BG2", "bg_border_top", "bg_border_bot", "bg_road_border_top_1",
                                  "bg_road_border_top_2", "bg_road_border_bot_1", "bg_road_border_bot_2", "road"}) {
            // The layers share the address map_Map1 and differ by name, so each is checked as an
            // address and name pair. Four tracks of nine layers give 36 pairs.
            t.push_back({ArtLookup::SetMember, "map_" + track, layer});
        }
        address("ui_map_" + track);
        address("menu_academy_" + track);
    }
    // The HUD and the menus.
    for (const char* a : {"ui_light_red", "ui_light_green", "ui_light_off", "ui_lights_panel", "ui_fuel_gauge_frame",
                          "ui_fuel_gauge_fill", "ui_fuel_can", "ui_badge_shield", "ui_badge_turbo", "ui_arrow_up",
                          "ui_arrow_down", "ui_brake_pedal", "ui_panel", "ui_button_primary", "ui_button_primary_pressed",
                          "ui_button_disabled", "ui_coin", "ui_trophy", "ui_star", "ui_star_empty", "ui_padlock", "ui_exp",
                          "ui_tick", "ui_button_close", "ui_button_back", "ui_button_pause", "ui_wheel", "ui_wheel_pointer",
                          "ui_wheel_hub", "ui_dialog_bubble", "ui_hand_pointer", "ui_hand_touch", "ui_logo_karvetto",
                          "ui_logo_brivex", "lucky_wheel_loot_coins", "lucky_wheel_loot_exp", "tutorial_tobrik"}) {
        address(a);
    }
    for (int pilot = 1; pilot <= 14; ++pilot) {
        const std::string code = "pilot_model_" + std::to_string(pilot);
        address(code + "_menu");
        address("icon_" + code);
        address("menu_academy_" + code);
    }
    return t;
}

TEST(ArtManifests, HoldEverythingTheGameLoadsByName) {
    // The kind of lookup is part of the key, so a label that happens to equal an address can't
    // satisfy the wrong request.
    std::set<std::pair<ArtLookup, std::pair<std::string, std::string>>> held;
    for (const auto& e : AllArtEntries()) {
        // The name is left blank on purpose: entries that share an address collapse into one key,
        // and a plain address request matches whatever their names are.
        held.insert({ArtLookup::Address, {e.address, ""}});
        held.insert({ArtLookup::SetMember, {e.address, e.name}});
        // A label is paired with the sprite's name, not its address. An entry without labels falls
        // back to an empty array and adds nothing.
        for (const auto& label : e.raw.value("labels", nlohmann::json::array())) {
            held.insert({ArtLookup::Labelled, {label.get<std::string>(), e.name}});
        }
    }
    for (const NeededArt& n : NeededByTheGame()) {
        EXPECT_TRUE(held.count({n.by, {n.key, n.name}}))
            << (n.by == ArtLookup::Address ? "missing address " : n.by == ArtLookup::Labelled ? "missing under label " : "missing in set ")
            << n.key << (n.name.empty() ? "" : " / " + n.name);
    }
}

} // namespace
