/*
 * Holds codes read from the save data against the known ones and checks which default replaces an
 * unknown code. The table test asks KnownCodes directly, while the other two store codes through
 * GameSaveManager and read them with KnownCodes::Load. Those two create their own World, because a
 * warning is given once per world and the counts must start from zero.
 */
#include <gtest/gtest.h>

#include "core/GameSaveManager.h"
#include "core/KnownCodes.h"
#include "platform/engine/World.h"
#include "../support/TempDataFolder.h"

using namespace brivex;
using brivex::test::LogCapture;

namespace {

class KnownCodesTest : public brivex::test::TempDataFolderTest {};

struct CodeCase {
    CatalogueCode kind;
    const char* known;
    const char* unknown;
    const char* fallback;
};

// Several rows sit on the edge of a range, such as pilot 14 known and 15 not. An empty code is
// unknown too, and "1.0" is no academy level although it looks like one.
const CodeCase kCases[] = {
    {CatalogueCode::Vehicle, "player_go_kart_skin_5", "nosuch", "player_brivex_car_skin_1"},
    {CatalogueCode::Vehicle, "player_brivex_car_skin_8", "player_brivex_car_skin_9", "player_brivex_car_skin_1"},
    {CatalogueCode::Pilot, "pilot_model_14", "pilot_model_15", "pilot_model_2"},
    {CatalogueCode::Helmet, "h22", "h23", "h1"},
    {CatalogueCode::Helmet, "h1", "", "h1"},
    {CatalogueCode::BodyType, "t3", "t9", "t1"},
    {CatalogueCode::Track, "Map4", "Map5", "Map1"},
    {CatalogueCode::AcademyLevel, "4.3", "1.0", "1.1"},
    {CatalogueCode::AcademyLevel, "2.2", "9.9", "1.1"},
};

TEST_F(KnownCodesTest, KnownCodesPassAndUnknownOnesGiveTheDefault) {
    for (const auto& c : kCases) {
        EXPECT_TRUE(KnownCodes::IsKnown(c.kind, c.known)) << c.known;
        EXPECT_FALSE(KnownCodes::IsKnown(c.kind, c.unknown)) << c.unknown;
        EXPECT_EQ(KnownCodes::OrDefault(c.kind, c.known, "test"), c.known);
        EXPECT_EQ(KnownCodes::OrDefault(c.kind, c.unknown, "test"), c.fallback) << c.unknown;
        EXPECT_EQ(KnownCodes::Default(c.kind), c.fallback);
    }
}

TEST_F(KnownCodesTest, AnUnknownCodeWarnsOncePerWorldNamingWhereItCameFrom) {
    World world;
    // The world must be tied to the temporary folder before the first save.
    UseFolder(world);
    LogCapture log;
    GameSaveManager::SaveKeyToFile("player.vehicle.model", std::string("nosuch"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KnownCodes::Load("player.vehicle.model", CatalogueCode::Vehicle), "player_brivex_car_skin_1");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "nosuch"));
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.vehicle.model"));
    // The player's text stays as it was: nothing is lost by reading it.
    EXPECT_EQ(GameSaveManager::LoadValueFromFile("player.vehicle.model", std::string()), "nosuch");

    // A different unknown code in the same world gets its own warning, so the count goes from 1 to
    // 2.
    KnownCodes::OrDefault(CatalogueCode::Helmet, "h99", "player.pilot.helmet");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(KnownCodesTest, AMissingKeyGivesTheReadersOwnDefaultWithoutAWarning) {
    World world;
    UseFolder(world);
    LogCapture log;
    // "1.0" is not a known level, yet it comes back as given: the reader's own default is not
    // checked against the catalogue.
    EXPECT_EQ(KnownCodes::Load("player.academy.level", CatalogueCode::AcademyLevel, "1.0"), "1.0");
    EXPECT_EQ(KnownCodes::Load("player.map.selected", CatalogueCode::Track), "Map1");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    GameSaveManager::SaveKeyToFile("player.academy.level", std::string("7.7"));
    // The reader's default also wins over the kind's "1.1" when the stored code is unknown, but
    // this time with a warning.
    EXPECT_EQ(KnownCodes::Load("player.academy.level", CatalogueCode::AcademyLevel, "1.0"), "1.0");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

} // namespace
