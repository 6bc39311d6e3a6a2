#include <gtest/gtest.h>

#include <regex>

#include "core/SaveKeys.h"
#include "support/SourceFiles.h"

using namespace brivex;

namespace {

// The save keys a line of code spells out, comments left aside.
std::vector<std::string> KeysSpelledOut(const std::string& text) {
    static const std::regex key(R"re("((player|offers|data)\.[A-Za-z0-9_.]*)")re");
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto comment = line.find("//");
        if (comment != std::string::npos) line.resize(comment);
        for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it) keys.push_back((*it)[1]);
    }
    return keys;
}

TEST(SaveKeys, TheRuleSeesAKeySpelledOutAndNotOneInAComment) {
    EXPECT_EQ(KeysSpelledOut("Load(\"player.currency.coins\", 0);"), std::vector<std::string>{"player.currency.coins"});
    EXPECT_EQ(KeysSpelledOut("x = \"data.maps.\" + map;"), std::vector<std::string>{"data.maps."});
    EXPECT_TRUE(KeysSpelledOut("// the key \"player.exp\" is read").empty());
    EXPECT_TRUE(KeysSpelledOut("Load(\"home.buttons.shop\", \"negozio\");").empty()) << "a text, not a save key";
}

// Every read and write of the save names a row of the table; only the table, and the catalogue
// that writes its own data, spell keys out.
TEST(SaveKeys, OnlyTheTableAndTheCatalogueSpellOutSaveKeys) {
    for (const test::SourceFile& file : test::GameSources()) {
        if (file.path == "core/SaveKeys.h" || file.path == "core/GameCatalogue.cpp") continue;
        for (const std::string& key : KeysSpelledOut(file.text)) ADD_FAILURE() << file.path << " spells out " << key;
    }
}

TEST(SaveKeys, AFamilyPutsTheCodeBetweenItsPrefixAndSuffix) {
    EXPECT_EQ(SaveKeys::CoinsAddedUp.For("Map2").name, "player.maps.Map2.mission.3");
    EXPECT_EQ(SaveKeys::TrackChallenge(1).For("Map1").name, "player.maps.Map1.mission.1");
    EXPECT_EQ(SaveKeys::AcademyChallenge.For("2.3.1").name, "player.academy.challenges.2.3.1");
    EXPECT_EQ(SaveKeys::OfferAvailable.For("coins_pack_01").fallback, "Y");
}

} // namespace
