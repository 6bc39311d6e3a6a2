/*
 * Guards the Italian and English texts: both languages must hold the same keys, keep their
 * placeholders and markup, and reach the disk when the language is chosen. Tests of the content
 * fill a separate file through Generated() and look at its entries. Tests of the behaviour go
 * through GameSaveManager and RunLaunchWork, which work on the live Localization.data, and read it
 * with Text(). The key list in AllTextKeys is the reference for both paths, so adding or removing
 * a text means changing it together with both generators.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/GameSaveManager.h"
#include "core/LaunchWork.h"
#include "core/LocalizationManager.h"
#include "platform/KeyValueFile.h"
#include "../support/TempDataFolder.h"

using namespace brivex;

namespace {

// Every key the game's texts are looked up by; both languages hold all of them.
const std::set<std::string>& AllTextKeys() {
    // Built on the first call and then shared by reference. Being a set, it ignores the order of
    // the lines below, and a key typed twice would go unnoticed.
    static const std::set<std::string> keys = {
        "generic.confirm", "generic.continue", "generic.cancel", "generic.retry", "generic.buy",
        "generic.adLoadingMsg", "generic.back",

        "alerts.info.playerCoins", "alerts.info.cost", "alerts.offers.pilotObtained",
        "alerts.offers.vehicleObtained", "alerts.offers.helmetObtained", "alerts.buyHelmet", "alerts.buyPilot",
        "alerts.notEnoughCurrency", "alerts.buyVehicle", "alerts.shareSuccess", "alerts.shareFail",
        "alerts.saveFailed", "alerts.saveFailed.full", "alerts.saveFailed.readOnly", "alerts.saveFailed.noFolder",
        "alerts.saveRepaired.values", "alerts.saveRepaired.backup", "alerts.saveRepaired.afresh",

        "gameplay.hud.laps", "gameplay.hud.time", "gameplay.hud.trophies", "gameplay.pause.title1",
        "gameplay.pause.quit", "gameplay.pause.resume", "gameplay.pause.title2", "gameplay.pause.alert",
        "gameplay.continue.title", "gameplay.continue.descr", "gameplay.continue.recharge1",
        "gameplay.continue.recharge2", "gameplay.endGame", "gameplay.endGamePanel.reward",
        "gameplay.endGamePanel.showAd", "gameplay.endGamePanel.freeWithPass", "gameplay.endGamePanel.doubleNow",
        "gameplay.endGamePanel.share", "gameplay.egp.coins", "gameplay.actions.death", "gameplay.actions.turbo",
        "gameplay.actions.turbo.1.4", "gameplay.actions.turbo.1.45", "gameplay.actions.turbo.1.5",
        "gameplay.actions.turbo.1.55", "gameplay.actions.turbo.1.6", "gameplay.actions.shield", "gameplay.actions.block", "gameplay.actions.oil",
        "gameplay.actions.fuel", "gameplay.actions.emptyFuel", "gameplay.alerts.newLap",
        "gameplay.academy.endGamePanel.title", "gameplay.academy.youLose", "gameplay.academy.ftc",
        "gameplay.academy.loseAdvice1", "gameplay.academy.loseAdvice2", "gameplay.academy.loseAdvice3",
        "gameplay.academy.loseAdvice4", "gameplay.academy.loseAdvice5", "gameplay.academy.loseAdvice6",
        "gameplay.academy.lesson.1.1", "gameplay.academy.lesson.1.2", "gameplay.academy.lesson.1.3",
        "gameplay.academy.lesson.2.1", "gameplay.academy.lesson.2.2", "gameplay.academy.lesson.2.3",
        "gameplay.academy.lesson.3.1", "gameplay.academy.lesson.3.2", "gameplay.academy.lesson.3.3",
        "gameplay.academy.lesson.4.1", "gameplay.academy.lesson.4.2", "gameplay.academy.lesson.4.3",
        "gameplay.academy.loseCause.emptyTank", "gameplay.academy.loseCause.blocks", "gameplay.academy.loseCause.spikes",
        "gameplay.academy.loseVehicle.tank", "gameplay.academy.loseVehicle.impact",

        "home.helmetSelection.title", "home.helmetSelection.page", "home.pilots.owned", "home.pilots.selected",
        "home.pilots.use", "home.collections.howToGet", "home.vehicles.info", "home.buttons.play.1", "home.buttons.play.2",
        "home.buttons.pilots.1", "home.buttons.pilots.2", "home.buttons.vehicles.1", "home.buttons.vehicles.2",
        "home.buttons.helmets", "home.buttons.options", "home.buttons.shop", "home.buttons.watchAd",
        "home.buttons.freeCoins", "home.shop.buyHelmet", "home.options.sfx", "home.options.music",
        "home.options.vibration", "home.options.language", "home.options.credits", "home.credits.text", "home.options.scheme",
        "home.options.scheme.title", "home.options.scheme1", "home.options.scheme2", "home.options.scheme3",
        "home.options.scheme4", "home.options.scheme5", "home.modeSelection.tracksDone",
        "home.modeSelection.academy", "home.modeSelection.endless", "home.academy.levelButton.challenges",
        "home.academy.title", "home.academy.levelButton.unlock", "home.academy.challenges.1",
        "home.academy.challenges.2", "home.academy.challenges.3", "home.academy.challenges.gameplay.1",
        "home.academy.challenges.gameplay.2", "home.academy.challenges.gameplay.3",

        "helmet.buyPanel.unlockCharacter", "helmet.buyPanel.completeChallenge",

        "menu.levelUp.title1", "menu.levelUp.title2", "menu.maps.title", "menu.pilots.title",
        "menu.vehicles.title", "menu.vehicles.stats.title", "menu.vehicles.stats.1", "menu.vehicles.stats.2",
        "menu.vehicles.stats.3", "menu.vehicles.stats.4", "menu.vehicles.stats.5", "menu.vehicles.stats.6",
        "menu.vehicles.unlockText.player_brivex_car_skin_6", "menu.vehicles.unlockText.player_brivex_car_skin_7",
        "menu.vehicles.unlockText.player_brivex_car_skin_8", "menu.pilots.unlockText.pilot_model_12",
        "menu.pilots.unlockText.pilot_model_13",

        "maps.record.laps", "maps.quests.master.completed", "maps.quests.master", "maps.quests.master.helmet",
        "maps.quests.master.helmet.done", "maps.quests.1.title", "maps.quests.2.title", "maps.quests.3.title",
        "maps.locked.title", "maps.locked.howTo", "maps.locked.trophies", "maps.names.Map1", "maps.names.Map2",
        "maps.names.Map3", "maps.names.Map4", "maps.academy.names.Map1", "maps.academy.names.Map2",
        "maps.academy.names.Map3", "maps.academy.names.Map4", "maps.quests.names.quest_Map1",
        "maps.quests.names.quest_Map2", "maps.quests.names.quest_Map3", "maps.quests.names.quest_Map4",
        "maps.quests.names.quest_get_10_pilots",

        "intro.touchStart", "intro.loading",

        "tutorial.title",

        "vehicles.names.player_brivex_car_skin_1", "vehicles.names.player_brivex_car_skin_2",
        "vehicles.names.player_brivex_car_skin_3", "vehicles.names.player_brivex_car_skin_4",
        "vehicles.names.player_brivex_car_skin_5", "vehicles.names.player_brivex_car_skin_6",
        "vehicles.names.player_brivex_car_skin_7", "vehicles.names.player_brivex_car_skin_8",
        "vehicles.names.player_go_kart_skin_1", "vehicles.names.player_go_kart_skin_2",
        "vehicles.names.player_go_kart_skin_3", "vehicles.names.player_go_kart_skin_4",
        "vehicles.names.player_go_kart_skin_5",

        "helmets.names.h1", "helmets.names.h2", "helmets.names.h3", "helmets.names.h4", "helmets.names.h5",
        "helmets.names.h6", "helmets.names.h7", "helmets.names.h8", "helmets.names.h9", "helmets.names.h10",
        "helmets.names.h11", "helmets.names.h12", "helmets.names.h13", "helmets.names.h14", "helmets.names.h15",
        "helmets.names.h16", "helmets.names.h17", "helmets.names.h18", "helmets.names.h19", "helmets.names.h20",
        "helmets.names.h21", "helmets.names.h22",

        "shop.offers.duration", "shop.offers.duration.dd", "shop.offers.duration.hh", "shop.offers.duration.mm",
        "shop.offers.girls_pack_01", "shop.offers.remove_ads_pack", "shop.offers.vehicle_pack_01",
        "shop.offers.vehicle_pack_02", "shop.offers.coins_pack_01", "shop.offers.coins_pack_02",
        "shop.offers.coins_pack_03", "shop.offers.coinsBag", "shop.offers.flash_offer_01", "shop.offers.flash_offer_02",
        "shop.offers.flash_offer_03", "shop.offers.flash_offer_04", "shop.offers.flash_offer_05",
        "shop.offers.flash_offer_06", "shop.offers.flash_offer_07", "shop.offers.girls_pack_01_t1",
        "shop.offers.remove_ads_pack_t1", "shop.offers.vehicle_pack_01_t1", "shop.offers.vehicle_pack_02_t1",
        "shop.offers.flash_offer_01_t1", "shop.offers.flash_offer_02_t1", "shop.offers.flash_offer_03_t1",
        "shop.offers.flash_offer_04_t1", "shop.offers.flash_offer_05_t1", "shop.offers.flash_offer_06_t1",
        "shop.offers.flash_offer_07_t1",
        "shop.offers.take", "shop.flashPopup.title", "home.shop.flashOffers", "home.luckyWheel.title",
        "home.luckyWheel.subtitle", "home.luckyWheel.spin", "home.luckyWheel.won", "home.luckyWheel.collect",
        "home.luckyWheel.coins", "home.luckyWheel.exp",

        "dialogues.tut_dial_1.0", "dialogues.tut_dial_1.1", "dialogues.tut_dial_2.0", "dialogues.tut_dial_2.5.0",
        "dialogues.tut_dial_3.0", "dialogues.tut_dial_3.1", "dialogues.tut_dial_4.0", "dialogues.tut_dial_5.0",
        "dialogues.tut_dial_5.1", "dialogues.tut_dial_6.0", "dialogues.tut_dial_7.0", "dialogues.tut_dial_7.1",
        "dialogues.tut_dial_8.0", "dialogues.tut_dial_9.0", "dialogues.tut_dial_10.0", "dialogues.tut_dial_10.1",
        "dialogues.tut_dial_11.0", "dialogues.tut_dial_12.0", "dialogues.tut_dial_12.1", "dialogues.tut_dial_12.2",
        "dialogues.tut_dial_13.0", "dialogues.tut_dial_13.1", "dialogues.tut_dial_13.2", "dialogues.tut_dial_13.3",

        "gameInfo.elementsToStart", "gameInfo.gameplay_info_1.0.0", "gameInfo.gameplay_info_1.0.1",
        "gameInfo.gameplay_info_1.0.2", "gameInfo.gameplay_info_1.0.3", "gameInfo.gameplay_info_1.1.0", "gameInfo.gameplay_info_1.1.1",
        "gameInfo.gameplay_info_1.2.0", "gameInfo.gameplay_info_1.2.1", "gameInfo.gameplay_info_1.3.0",
        "gameInfo.gameplay_info_1.3.1", "gameInfo.gameplay_info_1.4.0", "gameInfo.gameplay_info_1.4.1",
        "gameInfo.gameplay_info_1.5.0", "gameInfo.gameplay_info_1.5.1", "gameInfo.gameplay_info_1.5.2",
        "gameInfo.gameplay_info_1.5.3", "gameInfo.gameplay_info_1.5.4", "gameInfo.gameplay_info_1.5.5",
    };
    return keys;
}

class LocalizationTest : public brivex::test::TempDataWorldTest {
protected:
    // The file a generator writes for one language, starting from nothing.
    KeyValueFile Generated(const std::string& language) {
        // Each language gets its own file, for example texts-it.data, so that neither can fill a
        // gap in the other and the live Localization.data stays untouched.
        KeyValueFile file(folder / ("texts-" + language + ".data"));
        LocalizationManager::GenerateLocalizationFile(language, file);
        return file;
    }

    static std::set<std::string> KeysOf(const KeyValueFile& file) {
        std::set<std::string> keys;
        // The texts are dropped, which lets two languages be compared by keys alone.
        for (const auto& [key, text] : file.Entries()) keys.insert(key);
        return keys;
    }

    // Reads the live localization file, unlike Generated(). The fallback is a marker that no real
    // text uses, so a missing key shows up in the failure message instead of passing.
    static std::string Text(const std::string& key) { return GameSaveManager::LoadLocalizedString(key, "<missing>"); }
};

TEST_F(LocalizationTest, EveryKeyIsADottedNameWithoutSpaces) {
    // The first part starts with a small letter, and at least one more part must follow after a
    // dot. "gameplay.actions.turbo.1.45" passes because parts may be bare digits; "generic" alone
    // or a key with a space fails.
    const std::regex dotted(R"(^[a-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+$)");
    // Checking Italian is enough, since the next test holds both languages to the same set of
    // keys.
    for (const std::string& key : KeysOf(Generated("it"))) EXPECT_TRUE(std::regex_match(key, dotted)) << key;
}

TEST_F(LocalizationTest, EachGeneratorWritesExactlyItsKeys) {
    // Comparing whole sets catches a forgotten key as well as a surplus one, for instance a
    // misspelt key, which would be both at once.
    EXPECT_EQ(KeysOf(Generated("it")), AllTextKeys());
    EXPECT_EQ(KeysOf(Generated("en")), AllTextKeys());
}

TEST_F(LocalizationTest, NoTextIsEmptyAndMarkupIsClosed) {
    // Counts how often a tag occurs, searching on from one character after each hit. In
    // "<i>a</i><i>b</i>" the opening tag is found at 0 and 8, giving 2.
    auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    for (const char* language : {"it", "en"}) {
        const KeyValueFile file = Generated(language);
        for (const auto& [key, text] : file.Entries()) {
            // The checks below show only texts and numbers, so the trace is what names the
            // language and key of a failure.
            SCOPED_TRACE(std::string(language) + " " + key);
            EXPECT_FALSE(text.empty());
            // Only the totals are compared: a missing closing tag is caught, tags in the wrong
            // order are not.
            EXPECT_EQ(count(text, "<i>"), count(text, "</i>"));
            EXPECT_EQ(count(text, "<color=red>"), count(text, "</color>"));
            // Both searches must stop at the same place, or both find nothing. An unclosed
            // "[value" at position 5 gives 5 against npos and fails. Only the first placeholder in
            // a text is tested this way, and "[val]" is not touched by it.
            EXPECT_EQ(text.find("[value"), text.find("[value]"));
        }
    }
}

TEST_F(LocalizationTest, TextsThatCallersFillInCarryTheirPlaceholders) {
    // There are two spellings, "[value]" and "[val]", and they are not interchangeable: a search
    // for "[val]" finds neither "[value]" nor "[val1]". A text translated with the wrong one would
    // reach the player with the bracket still in it.
    const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
        {"alerts.offers.pilotObtained", {"[value]"}}, {"alerts.offers.vehicleObtained", {"[value]"}},
        {"alerts.offers.helmetObtained", {"[value]"}}, {"shop.offers.duration", {"[value]"}},
        {"alerts.buyPilot", {"[val]"}},               {"alerts.buyHelmet", {"[val]"}},               {"alerts.buyVehicle", {"[val]"}},
        {"helmet.buyPanel.unlockCharacter", {"[val]"}}, {"helmet.buyPanel.completeChallenge", {"[val]"}},
        {"maps.record.laps", {"[val]"}},              {"maps.quests.1.title", {"[val]"}},
        {"maps.locked.trophies", {"[val]"}},          {"maps.quests.master", {"[val1]", "[val2]"}},
    };
    for (const char* language : {"it", "en"}) {
        const KeyValueFile file = Generated(language);
        for (const auto& [key, placeholders] : cases) {
            for (const char* placeholder : placeholders) {
                // An absent key reads as an empty text, where no placeholder can be found, so it
                // fails here as well.
                EXPECT_NE(file.Get(key, "").find(placeholder), std::string::npos) << language << " " << key;
            }
        }
    }
}

TEST_F(LocalizationTest, QuotedTextsAreKeptToTheLetter) {
    struct Case {
        const char* key;
        const char* italian;
        const char* english;
    };
    // The comparison is exact, so spaces count: "giri: " ends in one and "ottenuti   " in three.
    // Whoever rewords one of these texts must change the matching column here. The rows also cover
    // accents, apostrophes, colour tags and line breaks.
    const std::vector<Case> cases = {
        {"generic.cancel", "indietro", "cancel"},
        {"generic.buy", "acquista", "purchase"},
        {"gameplay.hud.laps", "giri: ", "laps: "},
        {"home.pilots.owned", "ottenuti   ", "owned   "},
        {"maps.quests.2.title", "giri completati ", "completed laps "},
        {"alerts.buyVehicle", "confermi l'acquisto di <color=red>[val]</color>?", "confirm <color=red>[val]</color> purchase?"},
        {"shop.offers.duration.dd", "g", "d"},
        {"home.academy.title", "modalità accademia", "academy mode"},
        {"home.academy.levelButton.unlock", "completa il livello precedente per sbloccare",
         "complete the previous level to unlock it"},
        {"menu.vehicles.stats.6", "resistenza agli urti", "impact resistance"},
        {"generic.retry", "rigioca gara", "race again"},
        {"vehicles.names.player_brivex_car_skin_2", "Macchina Stella Rossa", "Red Carpet Car"},
        {"helmets.names.h20", "Anima di fuoco", "Fire soul"},
        {"maps.academy.names.Map3", "Pista 3 - Lungomare", "Track 3 - Seaside"},
        {"maps.quests.names.quest_get_10_pilots", "'Ottieni 10 piloti'", "'Unlock 10 pilots'"},
        {"dialogues.tut_dial_1.0",
         "Benvenuto in Brivex Drivers! <br> Io sono Tobrik, manager del Karvetto Racing Team e ti guiderò all'inizio del gioco!",
         "Welcome to Brivex Drivers! <br> I'm Tobrik, manager of the Karvetto Racing Team, and I will show you the game's basics!"},
        {"gameInfo.gameplay_info_1.5.0",
         "<i>striscia chiodata</i> <br> se passi sopra ai chiodi, la partita finisce. Turbo e immunità ti fanno passare indenne",
         "<i>spike strip</i> <br> if you pass over the spikes, the game is over. Turbo and immunity take you over them safely"},
    };
    // Both languages are generated once and then serve all rows, since the checks only read them.
    const KeyValueFile italian = Generated("it");
    const KeyValueFile english = Generated("en");
    for (const auto& c : cases) {
        EXPECT_EQ(italian.Get(c.key), c.italian) << c.key;
        EXPECT_EQ(english.Get(c.key), c.english) << c.key;
    }
}

TEST_F(LocalizationTest, SwitchingToEnglishLeavesNoItalianTextOnDisk) {
    // Italian is written first on purpose. A key that the English generator left out would keep
    // its Italian text in the same file and fail the comparison below.
    GameSaveManager::GenerateLocalizationFile("it");
    GameSaveManager::GenerateLocalizationFile("en");
    GameSaveManager::Open(); // what the disk holds
    // The expected texts come from a file that never held Italian, so they cannot carry the same
    // leftover.
    const KeyValueFile english = Generated("en");
    for (const std::string& key : AllTextKeys()) EXPECT_EQ(Text(key), english.Get(key)) << key;
}

// An English text the same as the Italian one is a word both languages use, never a gap.
TEST_F(LocalizationTest, EnglishPlayersReadEnglish) {
    // Holds texts, not keys: any key may share one of these words. Hours and minutes are "h" and
    // "m" in both languages, but days are "g" in Italian and "d" in English and so are not listed.
    // A new text that is rightly the same in both has to be added.
    const std::set<std::string> shared = {"turbo!", "credits", "Go Kart", "h", "m"};
    const KeyValueFile italian = Generated("it");
    const KeyValueFile english = Generated("en");
    for (const auto& [key, text] : english.Entries()) {
        // Only an exact match is noticed. An Italian text left in English with one letter changed
        // would pass.
        if (text == italian.Get(key)) EXPECT_TRUE(shared.count(text)) << key << " is Italian in English: " << text;
    }
}

TEST_F(LocalizationTest, UnknownLanguageWritesNoTextButStillWritesTheFile) {
    GameSaveManager::GenerateLocalizationFile("fr");
    const auto path = folder / "Localization.data";
    ASSERT_TRUE(std::filesystem::exists(path));
    // The file must be a valid, empty JSON object, not a file of zero length, so that it can be
    // parsed like any other.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(path)), nlohmann::json::object());

    GameSaveManager::GenerateLocalizationFile("it");
    const std::string italian = ReadFile(path);
    // A second unknown language, now with texts in place. It must not clear them: the file stays
    // the same to the byte, and the player keeps the last language that worked.
    GameSaveManager::GenerateLocalizationFile("de");
    EXPECT_EQ(ReadFile(path), italian);
}

TEST_F(LocalizationTest, FirstLaunchOnAFreshInstallSpeaksItalian) {
    // Nothing is stored beforehand, so the language comes from the launch work's own default.
    RunLaunchWork();
    EXPECT_EQ(Text("generic.confirm"), "conferma");
    // Falling back to Italian must not be recorded as a choice, so a later reader can still tell
    // that the player has not picked a language.
    EXPECT_FALSE(GameSaveManager::HasKey("player.options.language"));
}

TEST_F(LocalizationTest, LaunchRebuildsTheTextsForTheStoredLanguage) {
    // The first launch leaves Italian texts on disk. Without it, the second would start from an
    // empty file and prove nothing about replacing them.
    RunLaunchWork();
    // The sync is needed because Reset reopens the store from disk: a language saved only in
    // memory would be lost and the second launch would speak Italian again.
    GameSaveManager::SaveKeyToFileAndSync("player.options.language", "en");
    GameSaveManager::Reset();
    // Stands for the next start of the game, which has to find "en" and write the texts anew over
    // the Italian ones.
    RunLaunchWork();
    EXPECT_EQ(Text("generic.confirm"), "confirm");
    EXPECT_EQ(Text("generic.retry"), "race again");
}

TEST_F(LocalizationTest, EveryTurboChainStepHasItsOwnTextInBothLanguages) {
    // Each step is the exact ending of a key, so "1.5" and "1.50" would be different keys.
    const char* steps[] = {"1.4", "1.45", "1.5", "1.55", "1.6"};
    for (const char* language : {"it", "en"}) {
        // The live file is regenerated for each language, and the second pass replaces the texts
        // of the first.
        GameSaveManager::GenerateLocalizationFile(language);
        std::set<std::string> texts;
        for (const char* step : steps) {
            // The fallback doubles as the sign of a missing key: getting "extreme speed" back
            // means that the step has no text of its own.
            const std::string text = GameSaveManager::LoadLocalizedString(std::string("gameplay.actions.turbo.") + step, "extreme speed");
            EXPECT_NE(text, "extreme speed") << language << " " << step;
            texts.insert(text);
        }
        // The set keeps equal texts once. If 1.5 and 1.55 read the same, it would hold four
        // entries against five steps.
        EXPECT_EQ(texts.size(), std::size(steps)) << language << ": two steps share a text";
    }
    // The loop ended with English, so Italian has to be written again before one of its texts can
    // be checked by its wording.
    GameSaveManager::GenerateLocalizationFile("it");
    EXPECT_EQ(GameSaveManager::LoadLocalizedString("gameplay.actions.turbo.1.5", "extreme speed"), "veloce!");
}

} // namespace
