// The menu and UI art: every manifest entry points at an SVG that the game's rasteriser loads at
// the size its header declares, uses nothing the rasteriser drops, and the addresses the menus
// and the race HUD load are all present.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The asset root is baked in when the test is compiled, so the test reads the same folder whatever
// directory it is started from.
const fs::path kArt = fs::path(BRIVEX_ASSET_DIR) / "art";
// A folder listed here must hold a manifest.json, and a new menu folder is covered by these tests
// once its name is added.
const std::vector<std::string> kFolders = {"pilots_menu", "ui", "menu_tracks", "economy", "collections"};

struct Entry {
    std::string address;
    std::string name;
    fs::path file;
    // The whole manifest object is kept so that a test can look at optional fields such as the
    // slice.
    nlohmann::json raw;
};

// A file that can't be opened gives an empty string rather than an error, so callers notice it
// through a failed parse or a missing attribute.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing or malformed manifest makes the parse throw, which fails the calling test. Each
// picture path is resolved against the folder of its own manifest.
std::vector<Entry> LoadEntries() {
    std::vector<Entry> entries;
    for (const auto& folder : kFolders) {
        const auto manifest = nlohmann::json::parse(ReadFile(kArt / folder / "manifest.json"));
        for (const auto& e : manifest.at("sprites")) {
            const std::string address = e.at("address");
            entries.push_back({address, e.value("name", address), kArt / folder / e.at("file").get<std::string>(), e});
        }
    }
    return entries;
}

// Reads a number from the opening svg tag and returns -1 when it isn't there or carries a unit, as
// in "64px". The white space required before the name keeps "stroke-width" from answering for
// "width", and a fraction is cut off, so 64.5 becomes 64.
int Attribute(const std::string& svg, const std::string& name) {
    std::smatch m;
    const std::regex re("<svg[^>]*\\s" + name + "=\"([0-9.]+)\"");
    return std::regex_search(svg, m, re) ? static_cast<int>(std::stod(m[1])) : -1;
}

TEST(MenuArt, EveryEntryRasterisesAtItsDeclaredSize) {
    for (const auto& e : LoadEntries()) {
        SCOPED_TRACE(e.address + " / " + e.name);
        ASSERT_TRUE(fs::exists(e.file)) << e.file;
        const std::string svg = ReadFile(e.file);
        const int w = Attribute(svg, "width");
        const int h = Attribute(svg, "height");
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        // The header has to hold this exact text: a 64 by 32 picture needs viewBox="0 0 64 32",
        // with single spaces and no decimals.
        EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\""), std::string::npos);
        SDL_Surface* image = IMG_Load(e.file.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, w);
        EXPECT_EQ(image->h, h);
        SDL_FreeSurface(image);
    }
}

TEST(MenuArt, UsesOnlyWhatTheRasteriserDraws) {
    const std::vector<std::string> dropped = {"<text", "<use", "<style", "<image", "<filter", "<mask", "<clipPath",
                                              "<pattern", "class=", "objectBoundingBox"};
    for (const auto& e : LoadEntries()) {
        const std::string svg = ReadFile(e.file);
        for (const auto& token : dropped) EXPECT_EQ(svg.find(token), std::string::npos) << e.file << " has " << token;
        // every gradient is in user space, otherwise it comes out flat
        std::size_t at = 0;
        // The search text is the shared tail of linearGradient and radialGradient, so one loop
        // covers both when id is their first attribute.
        while ((at = svg.find("Gradient id=", at)) != std::string::npos) {
            const auto end = svg.find('>', at);
            EXPECT_NE(svg.substr(at, end - at).find("gradientUnits=\"userSpaceOnUse\""), std::string::npos) << e.file;
            // Moving on to the end of the tag guarantees progress. If the tag is never closed, end
            // is npos and the next search finds nothing, which ends the loop.
            at = end;
        }
    }
}

TEST(MenuArt, SlicesLeaveAStretchableMiddle) {
    for (const auto& e : LoadEntries()) {
        if (!e.raw.contains("slice")) continue;
        SCOPED_TRACE(e.address);
        const auto s = e.raw.at("slice");
        ASSERT_EQ(s.size(), 4u);
        const std::string svg = ReadFile(e.file);
        // The first and third borders share the width and the second and fourth the height. The
        // strict comparison leaves at least one pixel: borders of 20 and 20 fit a width of 41 but
        // not 40.
        EXPECT_LT(s[0].get<int>() + s[2].get<int>(), Attribute(svg, "width"));
        EXPECT_LT(s[1].get<int>() + s[3].get<int>(), Attribute(svg, "height"));
    }
}

TEST(MenuArt, AddressesTheMenusAndHudLoadArePresent) {
    std::set<std::string> have;
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& e : LoadEntries()) {
        have.insert(e.address);
        EXPECT_TRUE(keys.insert({e.address, e.name}).second) << "duplicate " << e.address << " / " << e.name;
    }
    std::vector<std::string> needed = {
        "ui_light_red", "ui_light_green", "ui_light_off", "ui_lights_panel", "ui_fuel_gauge_frame",
        "ui_fuel_gauge_fill", "ui_fuel_can", "ui_badge_shield", "ui_badge_turbo", "ui_arrow_up", "ui_arrow_down",
        "ui_brake_pedal", "ui_panel", "ui_button_primary", "ui_button_primary_pressed", "ui_button_disabled",
        "ui_coin", "ui_trophy", "ui_star", "ui_star_empty", "ui_padlock", "ui_exp", "ui_tick", "ui_button_close",
        "ui_button_back", "ui_button_pause", "ui_wheel", "ui_wheel_pointer", "ui_wheel_hub", "ui_dialog_bubble",
        "ui_hand_pointer", "ui_hand_touch", "ui_logo_karvetto", "ui_logo_brivex", "lucky_wheel_loot_coins",
        "lucky_wheel_loot_exp", "tutorial_tobrik"};
    for (int map = 1; map <= 4; ++map) {
        needed.push_back("ui_map_Map" + std::to_string(map));
        needed.push_back("menu_academy_Map" + std::to_string(map));
    }
    for (int pilot = 1; pilot <= 14; ++pilot) {
        const std::string code = "pilot_model_" + std::to_string(pilot);
        needed.push_back(code + "_menu");
        needed.push_back("icon_" + code);
        needed.push_back("menu_academy_" + code);
    }
    // EXPECT rather than ASSERT lets one run report each missing address.
    for (const auto& address : needed) EXPECT_TRUE(have.count(address)) << "missing " << address;
}

}  // namespace
