/*
 * Holds the design data as constant tables and copies them into the save data as flat keys under
 * "data.". GenerateDataInfo runs one writer per subject, mostly loops that join a key prefix with
 * a row's code, and then syncs once. Codes reads the same tables directly, without the save data,
 * to list the known codes of a kind. The tables refer to each other by code in plain strings,
 * which the compiler does not check, so a renamed or removed code has to be followed through the
 * other tables by hand.
 */
#include "core/GameCatalogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameSaveManager.h"

namespace brivex {
namespace {

void SaveInt(const std::string& key, int value) { GameSaveManager::SaveKeyToFile(key, value); }
// Builds a std::string so that the text itself, not a bare pointer, is handed to the save call.
void SaveText(const std::string& key, const char* value) { GameSaveManager::SaveKeyToFile(key, std::string(value)); }

// ---- Vehicles --------------------------------------------------------------------------------
// A cost of -1 marks a vehicle that is not sold for coins; an empty shop flag is not written
// (readers then get "N"). Grades g1..g6 each pick an entry of the stat tables below.
struct VehicleRow {
    const char* code;
    int cost;
    const char* buyableInShop;
    int stars;
    // Six grades joined by ";", counted from 1. Each must stay within the eight entries of the
    // stat tables; the rows below use 3 to 7.
    const char* grades;
    const char* model; // "m1" car, "m2" kart
};

// Skins 6 and 7 carry the shop flag and come in girls_pack_01. Skin 8 has neither a coin price nor
// the flag: academy level 1.1 names it as an unlockable.
constexpr std::array VEHICLES{
    VehicleRow{"player_brivex_car_skin_1", 12000, "", 2, "4;4;4;4;4;4", "m1"},
    VehicleRow{"player_brivex_car_skin_2", 15000, "", 3, "5;5;3;4;4;5", "m1"},
    VehicleRow{"player_brivex_car_skin_3", 40000, "", 3, "4;3;5;5;5;4", "m1"},
    VehicleRow{"player_brivex_car_skin_4", 60000, "", 4, "4;5;4;6;6;6", "m1"},
    VehicleRow{"player_brivex_car_skin_5", 100000, "", 5, "6;6;6;7;6;7", "m1"},
    VehicleRow{"player_brivex_car_skin_6", -1, "Y", 3, "4;5;4;4;4;4", "m1"},
    VehicleRow{"player_brivex_car_skin_7", -1, "Y", 3, "5;4;4;4;4;4", "m1"},
    VehicleRow{"player_brivex_car_skin_8", -1, "", 2, "4;4;4;4;4;4", "m1"},
    VehicleRow{"player_go_kart_skin_1", 12000, "", 2, "4;4;4;4;4;4", "m2"},
    VehicleRow{"player_go_kart_skin_2", 15000, "", 3, "3;4;4;5;5;5", "m2"},
    VehicleRow{"player_go_kart_skin_3", 40000, "", 3, "5;3;5;4;4;5", "m2"},
    VehicleRow{"player_go_kart_skin_4", 100000, "", 5, "7;6;7;6;6;6", "m2"},
    VehicleRow{"player_go_kart_skin_5", 60000, "", 4, "6;5;5;4;4;6", "m2"},
};

// Entry g (from 1) of each table is the value at grade g.
struct StatTableRow {
    const char* parameter;
    const char* values;
};

// Grade 4 reads 16 in minSpeed, 22 in maxSpeed and 1.15 in acceleration. The loss tables run
// downwards, so a higher grade loses less: blockSpeedLoss goes from 4.5 at grade 1 to 2 at grade
// 8. Keep the tables the same length, or a grade that fits one would fall off the end of another.
constexpr std::array VEHICLE_STAT_TABLES{
    StatTableRow{"minSpeed", "12;13;14;16;17;18;19;20"},
    StatTableRow{"maxSpeed", "17;18;20;22;23;24;25;26"},
    StatTableRow{"acceleration", "0.7;0.75;0.8;1.15;1.5;2;2.4;2.85"},
    StatTableRow{"changeLaneSpeedLoss", "0.825;0.8;0.775;0.75;0.725;0.7;0.65;0.6"},
    StatTableRow{"oilRecovery", "1.35;1.3;1.25;1.2;1.1;1;0.9;0.8"},
    StatTableRow{"fuelCapacity", "4;6;8;10;15;20;25;30"},
    StatTableRow{"fuelRecovery", "0;0;0;1;1;2;3;4"},
    StatTableRow{"blockFuelLoss", "0.23;0.22;0.21;0.2;0.19;0.18;0.17;0.16"},
    StatTableRow{"blockSpeedLoss", "4.5;4;3.5;3;2.75;2.5;2.25;2"},
};

// ---- Pilots ----------------------------------------------------------------------------------
// Names are the same in every language.
struct PilotRow {
    const char* code;
    const char* name;
    int cost;
    const char* buyableInShop;
    const char* bodyType;
};

// Pilots 12 and 13 have no coin price and come in girls_pack_01. Their codes also stand in the
// unlock rules of helmets h21 and h22, and pilot 2 in that of h13.
constexpr std::array PILOTS{
    PilotRow{"pilot_model_1", "Orvalen", 12000, "", "t1"},
    PilotRow{"pilot_model_2", "Tobrik", 12000, "", "t2"},
    PilotRow{"pilot_model_3", "Feskaro", 12000, "", "t1"},
    PilotRow{"pilot_model_4", "Brunzel", 12000, "", "t1"},
    PilotRow{"pilot_model_5", "Mirtoven", 12000, "", "t1"},
    PilotRow{"pilot_model_6", "Quastrel", 12000, "", "t1"},
    PilotRow{"pilot_model_7", "Velbrino", 12000, "", "t1"},
    PilotRow{"pilot_model_8", "Zentaro", 12000, "", "t1"},
    PilotRow{"pilot_model_9", "Horvask", 12000, "", "t1"},
    PilotRow{"pilot_model_10", "Plivanto", 12000, "", "t1"},
    PilotRow{"pilot_model_11", "Drestal", 12000, "", "t1"},
    PilotRow{"pilot_model_12", "Sallowen", -1, "Y", "t3"},
    PilotRow{"pilot_model_13", "Ysmira", -1, "Y", "t3"},
    PilotRow{"pilot_model_14", "Kelmoro", 12000, "", "t1"},
};

// ---- Helmets ---------------------------------------------------------------------------------
// Unlock rules: "cost^coins^<price>", "cost^cash^<pack>", "quest^<challenge>",
// "character^<pilot>". "h1" has no rule: every player owns it.
struct HelmetRow {
    const char* code;
    const char* unlockRule;
    bool animatedEffect;
};

// Saved as data.helmets.total, apart from the rows, so it has to move with the table.
constexpr int HELMETS_TOTAL = 22;

// The four quest_Map rules mirror masterHelmet in TRACKS: h4 for Map1, h9 for Map2, h14 for Map3
// and h17 for Map4. A change on one side needs the same change on the other.
constexpr std::array HELMETS{
    HelmetRow{"h1", "", false},
    HelmetRow{"h2", "cost^coins^5000", false},
    HelmetRow{"h3", "cost^coins^5000", false},
    HelmetRow{"h4", "quest^quest_Map1", false},
    HelmetRow{"h5", "cost^coins^5000", false},
    HelmetRow{"h6", "cost^coins^5000", false},
    HelmetRow{"h7", "cost^cash^helmet_pack_01", false},
    HelmetRow{"h8", "cost^coins^5000", false},
    HelmetRow{"h9", "quest^quest_Map2", false},
    HelmetRow{"h10", "cost^coins^5000", false},
    HelmetRow{"h11", "cost^cash^helmet_pack_02", false},
    HelmetRow{"h12", "cost^cash^helmet_pack_03", false},
    HelmetRow{"h13", "character^pilot_model_2", false},
    HelmetRow{"h14", "quest^quest_Map3", false},
    HelmetRow{"h15", "cost^coins^5000", false},
    HelmetRow{"h16", "cost^coins^5000", false},
    HelmetRow{"h17", "quest^quest_Map4", false},
    HelmetRow{"h18", "cost^coins^5000", false},
    HelmetRow{"h19", "quest^quest_get_10_pilots", false},
    HelmetRow{"h20", "cost^cash^helmet_pack_04", true},
    HelmetRow{"h21", "character^pilot_model_12", false},
    HelmetRow{"h22", "character^pilot_model_13", false},
};
// Stops the build when a helmet is added or removed without changing the total.
static_assert(HELMETS.size() == HELMETS_TOTAL);

// ---- Endless tracks --------------------------------------------------------------------------
struct TrackRow {
    const char* map;
    int neededTrophies;
    int lapsInARow;  // challenge 1
    int totalLaps;   // challenge 2
    int totalCoins;  // challenge 3
    int masterLaps;  // master challenge, laps in a row
    const char* masterHelmet;
};

// Each track asks more than the one before: Map1 needs no trophies and Map4 needs 8, while the
// master laps go up by 11 a track.
constexpr std::array TRACKS{
    TrackRow{"Map1", 0, 5, 20, 3000, 11, "h4"},
    TrackRow{"Map2", 2, 10, 30, 5000, 22, "h9"},
    TrackRow{"Map3", 5, 15, 50, 7000, 33, "h14"},
    TrackRow{"Map4", 8, 20, 70, 10000, 44, "h17"},
};

// ---- Academy ---------------------------------------------------------------------------------
struct AcademyLevelRow {
    const char* level;
    int coinsPlaced;           // challenge 2 target
    int starsPlaced;           // challenge 3 target
    const char* firstClearBonus; // "exp,coins"
    const char* buttonPilot;
    const char* unlockables;   // ";" list of "kind^code"; empty writes nothing
};

// The number before the dot is the academy track, matching the codes in ACADEMY_TRACKS. The whole
// code ends the save key as it stands, so level 1.2 has its coin target under
// data.academy.coinsCount.1.2.
constexpr std::array ACADEMY_LEVELS{
    AcademyLevelRow{"1.1", 65, 2, "100,2500", "pilot_model_2", "vehicle^player_brivex_car_skin_8"},
    AcademyLevelRow{"1.2", 91, 3, "100,2500", "pilot_model_2", ""},
    AcademyLevelRow{"1.3", 104, 4, "100,7000", "pilot_model_3", ""},
    AcademyLevelRow{"2.1", 147, 3, "200,6000", "pilot_model_4", ""},
    AcademyLevelRow{"2.2", 200, 3, "100,6000", "pilot_model_5", ""},
    AcademyLevelRow{"2.3", 176, 4, "100,10000", "pilot_model_7", ""},
    AcademyLevelRow{"3.1", 202, 3, "100,8500", "pilot_model_8", ""},
    AcademyLevelRow{"3.2", 223, 4, "100,8500", "pilot_model_9", ""},
    AcademyLevelRow{"3.3", 276, 4, "200,13000", "pilot_model_10", ""},
    AcademyLevelRow{"4.1", 236, 4, "100,10000", "pilot_model_11", ""},
    AcademyLevelRow{"4.2", 266, 4, "100,10000", "pilot_model_2", ""},
    AcademyLevelRow{"4.3", 195, 7, "100,16000", "pilot_model_2", ""},
};

// The teacher's look on each academy track.
struct AcademyTrackRow {
    const char* track;
    const char* pilot;
    const char* helmet;
    const char* vehicle;
};

constexpr std::array ACADEMY_TRACKS{
    AcademyTrackRow{"1", "pilot_model_2", "h1", "player_brivex_car_skin_8"},
    AcademyTrackRow{"2", "pilot_model_2", "h2", "player_brivex_car_skin_8"},
    AcademyTrackRow{"3", "pilot_model_2", "h3", "player_brivex_car_skin_8"},
    AcademyTrackRow{"4", "pilot_model_2", "h4", "player_brivex_car_skin_8"},
};

// ---- Progression -----------------------------------------------------------------------------
// Players reach level 40. Every level from 1 to 39 needs a threshold to the next one: 200 at
// every fifth level, 100 otherwise.
constexpr int LAST_LEVEL_WITH_THRESHOLD = 39;

// From level 1 to level 40 this adds up to 4600: seven levels (5, 10 and so on to 35) at 200 and
// the other 32 at 100. GameManagerScript::GetPlayerExp repeats the rule for the level a player
// starts from and reads the saved thresholds for the levels after it, so the two must change
// together.
constexpr int ExperienceNeeded(int level) { return level % 5 == 0 ? 200 : 100; }

// Base fuel per player level. Every level-up raises the tank: past level 30 by 2 a level, with
// the recovery climbing from 37 to 40.
struct FuelRow {
    int level;
    int capacity;
    int recovery;
};

// Capacity grows by 5 a level up to level 11, by 10 up to level 14, by 15 up to level 20 and by 2
// from there on. Recovery may stay level but never drops. There must be a row for level 40 too: it
// has no threshold of its own, but a player who reaches it is given its capacity and recovery.
constexpr std::array FUEL_BY_LEVEL{
    FuelRow{1, 50, 10},   FuelRow{2, 55, 11},   FuelRow{3, 60, 12},   FuelRow{4, 65, 12},
    FuelRow{5, 70, 14},   FuelRow{6, 75, 14},   FuelRow{7, 80, 15},   FuelRow{8, 85, 15},
    FuelRow{9, 90, 16},   FuelRow{10, 95, 16},  FuelRow{11, 100, 17}, FuelRow{12, 110, 18},
    FuelRow{13, 120, 18}, FuelRow{14, 130, 19}, FuelRow{15, 145, 20}, FuelRow{16, 160, 23},
    FuelRow{17, 175, 26}, FuelRow{18, 190, 29}, FuelRow{19, 205, 32}, FuelRow{20, 220, 35},
    FuelRow{21, 222, 35}, FuelRow{22, 224, 35}, FuelRow{23, 226, 35}, FuelRow{24, 228, 35},
    FuelRow{25, 230, 36}, FuelRow{26, 232, 36}, FuelRow{27, 234, 36}, FuelRow{28, 236, 36},
    FuelRow{29, 238, 36}, FuelRow{30, 240, 37}, FuelRow{31, 242, 37}, FuelRow{32, 244, 37},
    FuelRow{33, 246, 37}, FuelRow{34, 248, 38}, FuelRow{35, 250, 38}, FuelRow{36, 252, 38},
    FuelRow{37, 254, 39}, FuelRow{38, 256, 39}, FuelRow{39, 258, 39}, FuelRow{40, 260, 40},
};

// ---- Lucky wheel -----------------------------------------------------------------------------
// Twelve sectors in wheel order, coins and experience alternating.
constexpr const char* LUCKY_WHEEL_REWARDS =
    "coins,100;exp,25;coins,200;exp,50;coins,300;exp,75;coins,400;exp,100;coins,500;exp,150;coins,1000;exp,200";

// ---- Shop ------------------------------------------------------------------------------------
// Contents are "kind,value" entries joined by "^"; the coin bundles hold a plain amount.
struct BundleRow {
    const char* code;
    // Codes in here must match the vehicle, pilot and helmet tables. An entry may also be a bare
    // word with no value, as "remove_ads" is.
    const char* contents;
};

// The rows mix two formats: the three coin packs hold only a number, so "15000" is the whole
// content of coins_pack_02, while vehicle_pack_01 holds two entries, a kart and 10000 coins.
constexpr std::array SHOP_BUNDLES{
    BundleRow{"girls_pack_01", "pilot,pilot_model_12^pilot,pilot_model_13^vehicle,player_brivex_car_skin_6^"
                               "vehicle,player_brivex_car_skin_7^helmet,h21^helmet,h22"},
    BundleRow{"remove_ads_pack", "remove_ads"},
    BundleRow{"vehicle_pack_01", "vehicle,player_go_kart_skin_4^coins,10000"},
    BundleRow{"vehicle_pack_02", "vehicle,player_brivex_car_skin_5^coins,10000"},
    BundleRow{"coins_pack_01", "1000"},
    BundleRow{"coins_pack_02", "15000"},
    BundleRow{"coins_pack_03", "40000"},
    BundleRow{"flash_offer_01", "helmet,h2^helmet,h3^helmet,h5"},
    BundleRow{"flash_offer_02", "helmet,h2^helmet,h3^helmet,h5"},
    BundleRow{"flash_offer_03", "vehicle,player_go_kart_skin_5"},
    BundleRow{"flash_offer_04", "vehicle,player_brivex_car_skin_3"},
    BundleRow{"flash_offer_05", "vehicle,player_brivex_car_skin_4"},
    BundleRow{"flash_offer_06", "vehicle,player_go_kart_skin_3"},
    BundleRow{"flash_offer_07", "pilot,random_pilot"},
};

// ---- Tutorial --------------------------------------------------------------------------------
// The guide's pose (0 to 2) at each line of the dialogues that carry step data.
struct DialogueRow {
    const char* code;
    // Room for four lines. Places a row leaves out are filled with 0, which is also a real pose,
    // so the array alone cannot tell how many lines there are.
    std::array<int, 4> poses;
    // The number of poses in use, set by hand. It must not go above 4, or WriteTutorial would read
    // past the end of the array.
    int steps;
};

constexpr std::array TUTORIAL_DIALOGUES{
    DialogueRow{"tut_dial_1", {0, 1}, 2},       DialogueRow{"tut_dial_3", {0, 2}, 2},
    DialogueRow{"tut_dial_5", {1, 0}, 2},       DialogueRow{"tut_dial_7", {2, 1}, 2},
    DialogueRow{"tut_dial_10", {1, 0}, 2},      DialogueRow{"tut_dial_12", {1, 2, 1}, 3},
    DialogueRow{"tut_dial_13", {1, 2, 0, 1}, 4},
};

// Pages of each race info panel.
struct InfoPanelRow {
    const char* code;
    int pages;
};

constexpr std::array INFO_PANELS{
    InfoPanelRow{"gameplay_info_1", 6},
};

// Collects one text field from each row, in row order and without repeats. The field is passed as
// a member pointer, so the same loop serves every table here.
template <typename Rows, typename Field>
std::vector<std::string> CodesOf(const Rows& rows, Field field) {
    std::vector<std::string> codes;
    for (const auto& row : rows) {
        // Copied into a string so that the search below compares the text and not the addresses of
        // the literals.
        std::string code = row.*field;
        // Matters for body types, which many pilots share: the fourteen pilots give just t1, t2
        // and t3. The search is linear, which is enough for tables this small.
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
    }
    return codes;
}

} // namespace

// Body types have no table of their own and are gathered from the pilots, so a type exists here
// only while some pilot uses it. With no default case, a compiler can warn when a new kind is left
// out.
std::vector<std::string> GameCatalogue::Codes(CatalogueCode kind) {
    switch (kind) {
    case CatalogueCode::Vehicle: return CodesOf(VEHICLES, &VehicleRow::code);
    case CatalogueCode::Pilot: return CodesOf(PILOTS, &PilotRow::code);
    case CatalogueCode::Helmet: return CodesOf(HELMETS, &HelmetRow::code);
    case CatalogueCode::BodyType: return CodesOf(PILOTS, &PilotRow::bodyType);
    case CatalogueCode::Track: return CodesOf(TRACKS, &TrackRow::map);
    case CatalogueCode::AcademyLevel: return CodesOf(ACADEMY_LEVELS, &AcademyLevelRow::level);
    }
    // Reached only by a value outside the enum, which gives an empty list.
    return {};
}

// The writers use separate keys and read nothing from each other, so their order is free.
void GameCatalogue::GenerateDataInfo() {
    WriteVehicles();
    WriteVehicleStatTables();
    WritePilots();
    WriteHelmets();
    WriteTracks();
    WriteAcademy();
    WriteProgression();
    WriteLuckyWheel();
    WriteShopBundles();
    WriteTutorial();
    WriteInfoPanels();
    // Must come last, so that the one sync covers all the writers above.
    GameSaveManager::SyncFile();
}

void GameCatalogue::WriteVehicles() {
    for (const auto& v : VEHICLES) {
        const std::string code = v.code;
        SaveInt("data.vehicles.cost." + code, v.cost);
        // Tests the first character, so a row must use "" and not a null pointer for no flag.
        // Nothing is written then, not even an empty text.
        if (*v.buyableInShop) SaveText("data.vehicles.buyableInShop." + code, v.buyableInShop);
        SaveInt("data.vehicles.stars." + code, v.stars);
        SaveText("data.vehicles.stats." + code, v.grades);
        SaveText("data.vehicles.model." + code, v.model);
    }
}

void GameCatalogue::WriteVehicleStatTables() {
    for (const auto& table : VEHICLE_STAT_TABLES) {
        // Gives keys such as data.vehicles.stats.lv.maxSpeed. The "lv." part keeps them apart from
        // the grades of a vehicle, which sit under data.vehicles.stats and its code.
        SaveText(std::string("data.vehicles.stats.lv.") + table.parameter, table.values);
    }
}

void GameCatalogue::WritePilots() {
    for (const auto& p : PILOTS) {
        const std::string code = p.code;
        SaveText("data.pilots.names." + code, p.name);
        SaveInt("data.pilots.cost." + code, p.cost);
        if (*p.buyableInShop) SaveText("data.pilots.buyableInShop." + code, p.buyableInShop);
        // Ties the pilot to one of the body types that Codes returns.
        SaveText("data.pilots.bodyType." + code, p.bodyType);
    }
}

void GameCatalogue::WriteHelmets() {
    SaveInt("data.helmets.total", HELMETS_TOTAL);
    for (const auto& h : HELMETS) {
        const std::string code = h.code;
        // A helmet without a rule gets no key, so h1 is known by the missing entry.
        if (*h.unlockRule) SaveText("data.helmets.unlock." + code, h.unlockRule);
        // Only true is written; a helmet with no effect has no key.
        if (h.animatedEffect) SaveText("data.helmets.fx." + code, "Y");
    }
}

void GameCatalogue::WriteTracks() {
    for (const auto& t : TRACKS) {
        // For Map1 this gives data.maps.Map1, so its first challenge lands in
        // data.maps.Map1.mission.1 with the value 5.
        const std::string prefix = std::string("data.maps.") + t.map;
        SaveInt(prefix + ".neededTrophiesCount", t.neededTrophies);
        SaveInt(prefix + ".mission.1", t.lapsInARow);
        SaveInt(prefix + ".mission.2", t.totalLaps);
        SaveInt(prefix + ".mission.3", t.totalCoins);
        SaveInt(prefix + ".mission.master", t.masterLaps);
        // The key for the master laps is also the start of this one. That works because the keys
        // are plain names and not a tree.
        SaveText(prefix + ".mission.master.helmet", t.masterHelmet);
    }
}

void GameCatalogue::WriteAcademy() {
    for (const auto& l : ACADEMY_LEVELS) {
        const std::string level = l.level;
        SaveInt("data.academy.coinsCount." + level, l.coinsPlaced);
        // The stars of a level are saved under the name trophiesCount; readers have to use that
        // spelling.
        SaveInt("data.academy.trophiesCount." + level, l.starsPlaced);
        SaveText("data.academy.ftc." + level, l.firstClearBonus);
        SaveText("data.academy.levels.pilot." + level, l.buttonPilot);
        // Only level 1.1 has something to unlock at present, so the other levels get no key.
        if (*l.unlockables) SaveText("data.academy.unlockables." + level, l.unlockables);
    }
    // These keys end in a track code such as "1", while the pilot on a level's button sits under
    // data.academy.levels.pilot with a level code such as "1.1".
    for (const auto& t : ACADEMY_TRACKS) {
        const std::string track = t.track;
        SaveText("data.academy.pilot." + track, t.pilot);
        SaveText("data.academy.pilot.helmet." + track, t.helmet);
        SaveText("data.academy.vehicle." + track, t.vehicle);
    }
}

void GameCatalogue::WriteProgression() {
    // The bound is included, so the keys run from 1 to 39. Level 40 gets none, and GetPlayerExp
    // falls back to 100 when it looks for one.
    for (int level = 1; level <= LAST_LEVEL_WITH_THRESHOLD; ++level) {
        SaveInt("data.level.expNeeded." + std::to_string(level), ExperienceNeeded(level));
    }
    // The level comes from the row and not from its position, so a row keeps its meaning if the
    // table is reordered.
    for (const auto& f : FUEL_BY_LEVEL) {
        const std::string level = std::to_string(f.level);
        SaveInt("data.fuel.capacity." + level, f.capacity);
        SaveInt("data.fuel.recovery." + level, f.recovery);
    }
}

// The whole wheel goes into one key, so the place of a reward in the text is its sector.
void GameCatalogue::WriteLuckyWheel() { SaveText("data.luckyWheel.rewards", LUCKY_WHEEL_REWARDS); }

void GameCatalogue::WriteShopBundles() {
    for (const auto& b : SHOP_BUNDLES) SaveText(std::string("data.shop.offers.") + b.code, b.contents);
}

void GameCatalogue::WriteTutorial() {
    for (const auto& d : TUTORIAL_DIALOGUES) {
        const std::string code = d.code;
        SaveInt("data.tutorial.steps." + code, d.steps);
        // Steps count from 0 in the keys. For tut_dial_12 this writes 1, 2 and 1 under
        // step.0.character, step.1.character and step.2.character, after the count of 3 above.
        for (int step = 0; step < d.steps; ++step) {
            SaveInt("data.tutorial." + code + ".step." + std::to_string(step) + ".character", d.poses[step]);
        }
    }
}

void GameCatalogue::WriteInfoPanels() {
    for (const auto& panel : INFO_PANELS) SaveInt(std::string("data.infoImage.count.") + panel.code, panel.pages);
}

} // namespace brivex
