/*
 * Checks the art manifests against the files they name and against a hand-written list of sprites
 * the race needs. AllEntries reads each manifest below the art folder afresh for each test and
 * keeps the raw JSON, and NameOf supplies the effective sprite name wherever one is compared. The
 * two Required functions hold the expectations, and the last test indexes the manifests by
 * address, by label and by address with name to look them up. No state passes between tests, so
 * they can run in whatever order.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A sprite's JSON with the path of its manifest, which is needed because the picture's path is
// relative to that manifest's folder.
struct SpriteEntry {
    fs::path manifest;
    nlohmann::json json;
};

const fs::path kArt = fs::path(BRIVEX_ASSET_DIR) / "art";

// Entries come in directory order, which is unspecified, so no test may depend on it. A broken
// manifest throws from the parse, and one without "sprites" throws from at().
std::vector<SpriteEntry> AllEntries() {
    std::vector<SpriteEntry> entries;
    for (const auto& e : fs::recursive_directory_iterator(kArt)) {
        if (!e.is_regular_file() || e.path().filename() != "manifest.json") continue;
        std::ifstream in(e.path());
        const auto manifest = nlohmann::json::parse(in);
        for (const auto& sprite : manifest.at("sprites")) entries.push_back({e.path(), sprite});
    }
    return entries;
}

// Falls back to the address when there is no name. The fallback is evaluated first in either case,
// so an entry without an address throws even if it has a name.
std::string NameOf(const nlohmann::json& sprite) {
    return sprite.value("name", sprite.at("address").get<std::string>());
}

// The addresses and labels that the race scenes and templates load by name.
std::vector<std::string> RequiredAddresses() {
    std::vector<std::string> a = {
        "items_coin", "items_fuel", "items_oil", "items_block", "items_block_broken", "items_shield",
        "items_death", "items_star", "items_teacher_direction", "fx_coin_collected", "fx_fuel_collected",
        "fx_shield_bubble", "vehicle_aura", "master_pointer_m1", "master_pointer_m2",
        "G_HelmetEffect_h20", "H_HelmetEffect_h20", "CHP_HelmetEffect_h20",
        "map_finish_line", "academy_map_finish_line"};
    for (int i = 1; i <= 5; ++i) {
        a.push_back("items_turbo_" + std::to_string(i));
        a.push_back("fx_turbo_" + std::to_string(i));
    }
    // Two addresses for each of the eight car skins, so 16 in all; the go-kart loop below does the
    // same for five skins and adds 10.
    for (int i = 1; i <= 8; ++i) {
        a.push_back("player_brivex_car_skin_" + std::to_string(i) + "_body");
        a.push_back("player_brivex_car_skin_" + std::to_string(i) + "_wheel");
    }
    for (int i = 1; i <= 5; ++i) {
        a.push_back("player_go_kart_skin_" + std::to_string(i) + "_body");
        a.push_back("player_go_kart_skin_" + std::to_string(i) + "_wheel");
    }
    for (int i = 1; i <= 22; ++i) a.push_back("h" + std::to_string(i) + "_menu");
    return a;
}

// Pairs of label and sprite name, in that order, which must match how RequiredSpritesArePresent
// fills its set.
std::vector<std::pair<std::string, std::string>> RequiredLabelled() {
    std::vector<std::pair<std::string, std::string>> l;
    for (const char* model : {"m1", "m2"})
        for (int t = 1; t <= 3; ++t)
            l.emplace_back("gameplay_pilots", std::string(model) + "_pilot_body_t" + std::to_string(t));
    // The two labels want different sprites of one helmet: h3 under gameplay_pilots, h3_menu under
    // menu_helmets.
    for (int i = 1; i <= 22; ++i) {
        l.emplace_back("gameplay_pilots", "h" + std::to_string(i));
        l.emplace_back("menu_helmets", "h" + std::to_string(i) + "_menu");
    }
    for (const char* item : {"items_coin", "items_fuel", "items_oil", "items_block", "items_shield",
                             "items_death", "items_star", "items_teacher_direction"})
        l.emplace_back("gameplay_items", item);
    for (int i = 1; i <= 5; ++i) l.emplace_back("gameplay_items", "items_turbo_" + std::to_string(i));
    l.emplace_back("maps_elements", "map_finish_line");
    l.emplace_back("maps_elements", "academy_map_finish_line");
    return l;
}

}  // namespace

TEST(ArtManifest, EveryFileExistsAndRasterises) {
    const auto entries = AllEntries();
    // Guards against a vacuous pass when no manifest is found.
    ASSERT_FALSE(entries.empty());
    for (const auto& e : entries) {
        const fs::path file = e.manifest.parent_path() / e.json.at("file").get<std::string>();
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(file.extension(), ".svg") << file;
        SDL_Surface* s = IMG_Load(file.string().c_str());
        // Stops before the null surface is read. The checks after it are EXPECT so that the
        // surface is still freed when they fail.
        ASSERT_NE(s, nullptr) << file << ": " << IMG_GetError();
        EXPECT_GT(s->w, 0);
        EXPECT_GT(s->h, 0);
        SDL_FreeSurface(s);
    }
}

TEST(ArtManifest, AddressAndNamePairsAreUnique) {
    // The key is the pair, so two sprites may share an address if their names differ. Two unnamed
    // entries at one address do clash, since both take the address as name.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& e : AllEntries()) {
        const auto key = std::make_pair(e.json.at("address").get<std::string>(), NameOf(e.json));
        EXPECT_TRUE(seen.insert(key).second) << key.first << " / " << key.second << " in " << e.manifest;
    }
}

TEST(ArtManifest, AnchorsAndPivotsAreFractions) {
    // Both coordinates must lie from 0 to 1 inclusive. The size test comes first and
    // short-circuits, so a list of the wrong length is refused without being indexed.
    auto inUnit = [](const nlohmann::json& p) {
        return p.size() == 2 && p[0].get<double>() >= 0 && p[0].get<double>() <= 1 &&
               p[1].get<double>() >= 0 && p[1].get<double>() <= 1;
    };
    for (const auto& e : AllEntries()) {
        if (e.json.contains("pivot")) {
            EXPECT_TRUE(inUnit(e.json["pivot"])) << NameOf(e.json);
        }
        // Kept in a variable because the range returned by items() only refers to the object and
        // would outlive a temporary.
        const auto anchors = e.json.value("anchors", nlohmann::json::object());
        for (const auto& [name, point] : anchors.items())
            EXPECT_TRUE(inUnit(point)) << NameOf(e.json) << " anchor " << name;
    }
}

TEST(ArtManifest, RequiredSpritesArePresent) {
    std::set<std::string> addresses;
    std::set<std::pair<std::string, std::string>> labelled;
    // Collects the names found under each address, so that a track's layers can be checked one by
    // one.
    std::map<std::string, std::set<std::string>> setNames;
    for (const auto& e : AllEntries()) {
        const auto address = e.json.at("address").get<std::string>();
        addresses.insert(address);
        setNames[address].insert(NameOf(e.json));
        const auto labels = e.json.value("labels", nlohmann::json::array());
        for (const auto& label : labels)
            labelled.emplace(label.get<std::string>(), NameOf(e.json));
    }
    for (const auto& a : RequiredAddresses()) EXPECT_TRUE(addresses.count(a)) << "missing address " << a;
    for (const auto& l : RequiredLabelled())
        EXPECT_TRUE(labelled.count(l)) << "missing " << l.second << " under label " << l.first;
    // Indexing setNames with an unknown address creates an empty set, so a track that is absent
    // altogether is reported as nine missing layers rather than as a crash.
    for (int map = 1; map <= 4; ++map) {
        const std::string address = "map_Map" + std::to_string(map);
        for (const char* name : {"BG1", "BG2", "bg_border_top", "bg_border_bot", "bg_road_border_top_1",
                                 "bg_road_border_top_2", "bg_road_border_bot_1", "bg_road_border_bot_2", "road"})
            EXPECT_TRUE(setNames[address].count(name)) << address << " lacks " << name;
    }
}
