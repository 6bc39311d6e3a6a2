#pragma once
// The game's built-in design data: prices, unlock rules, vehicle grades and the tables they
// index, track challenges, academy rewards, the experience curve, fuel per level, the wheel, the
// shop bundles and the tutorial dialogues. Written into the save data file under "data." at
// every launch, unconditionally, so a new build's values replace whatever the file held.
#include <string>
#include <vector>

namespace brivex {

// The kinds of code the player's state names: what a save may hold under the selection keys.
enum class CatalogueCode { Vehicle, Pilot, Helmet, BodyType, Track, AcademyLevel };

class GameCatalogue {
public:
    // Writes every catalogue key in memory, then syncs the save data file once.
    static void GenerateDataInfo();

    // Every code of that kind the game knows, in catalogue order.
    static std::vector<std::string> Codes(CatalogueCode kind);

private:
    static void WriteVehicles();
    static void WriteVehicleStatTables();
    static void WritePilots();
    static void WriteHelmets();
    static void WriteTracks();
    static void WriteAcademy();
    static void WriteProgression();
    static void WriteLuckyWheel();
    static void WriteShopBundles();
    static void WriteTutorial();
    static void WriteInfoPanels();
};

} // namespace brivex
