// The hostile-save matrix: a save holding one hostile value (per player key, and per kind of
// value that key can be given) plays the home's start with a monkey touring its sections, an
// endless race and an academy level, in the program's own world, and the game neither aborts
// (the sanitizer build runs this too) nor loses the save: it ends with status 0 and a save that
// opens clean, with the rest of the player's progress in it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameContent.h"
#include "app/MonkeyDriver.h"
#include "core/AutopilotSwitch.h"
#include "core/GameManagerScript.h"
#include "platform/Clock.h"
#include "platform/KeyValueFile.h"
#include "platform/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {

namespace fs = std::filesystem;

// A few seconds of each: enough for every start-up read, the panels the monkey opens and the
// first items of each race.
constexpr int kMenuFrames = 120;
constexpr int kRaceFrames = 150;

// Plays the home with a monkey, then an endless race and an academy level with the autopilot,
// then ends the run.
class HostileTour : public WorldService {
public:
    HostileTour(GameApp& app, std::string& lastScene) : app_(app), lastScene_(lastScene), monkey_(7) {}

    void EndFrame() override {
        ++frame_;
        if (frame_ < kMenuFrames) {
            monkey_.EndFrame();
        } else if (frame_ == kMenuFrames) {
            Race(GameManagerScript::GameMode::Endless, "Gameplay");
        } else if (frame_ == kMenuFrames + kRaceFrames) {
            Race(GameManagerScript::GameMode::Academy, "AcademyGameplay");
        } else if (frame_ == kMenuFrames + 2 * kRaceFrames) {
            lastScene_ = World::Current().currentSceneName();
            app_.RequestQuit(0);
        }
    }

private:
    static void Race(GameManagerScript::GameMode mode, const std::string& scene) {
        World& world = World::Current();
        Time::SetTimeScale(1); // the monkey may have left a race paused
        AutopilotSwitch::Set(world, true);
        GameManagerScript* game = GameManagerScript::Instance();
        ASSERT_NE(game, nullptr);
        game->SetGameMode(mode);
        game->LoadScene(scene);
    }

    GameApp& app_;
    std::string& lastScene_;
    MonkeyDriver monkey_;
    int frame_ = 0;
};

enum class Kind { Int, Flag, Text, Code, List, Rules, Level, Date };

struct PlayerKey {
    const char* key;
    Kind kind;
};

// Every key of the player's state (a family by one of its codes).
const PlayerKey kPlayerKeys[] = {
    {"player.registration.completed", Kind::Flag},
    {"player.options.language", Kind::Code},
    {"player.controls.scheme", Kind::Int},
    {"player.tutorial.step", Kind::Int},
    {"player.pilot.model", Kind::Code},
    {"player.vehicle.model", Kind::Code},
    {"player.pilot.helmet", Kind::Code},
    {"player.unlockedPilots", Kind::List},
    {"player.unlockedVehicles", Kind::List},
    {"player.unlockedHelmets", Kind::List},
    {"player.currency.coins", Kind::Int},
    {"player.exp", Kind::Int},
    {"player.level", Kind::Int},
    {"player.fuel.capacity", Kind::Int},
    {"player.fuel.recovery", Kind::Int},
    {"player.ads.removed", Kind::Flag},
    {"player.map.selected", Kind::Code},
    {"player.maps.lapsRecord.Map1", Kind::Int},
    {"player.maps.Map1.mission.1", Kind::Int},
    {"player.maps.Map1.mission.2", Kind::Int},
    {"player.maps.Map1.mission.3", Kind::Int},
    {"player.maps.Map1.mission.master", Kind::Int},
    {"player.maps.trophiesCount", Kind::Int},
    {"player.games.completed.count", Kind::Int},
    {"player.academy.level", Kind::Level},
    {"player.academy.lastLvDone", Kind::Level},
    {"player.academy.starsCount", Kind::Int},
    {"player.academy.challenges.1.1.1", Kind::Flag},
    {"player.academy.unlockablesToGet", Kind::Rules},
    {"player.menu.sceneToLoad", Kind::Text},
    {"player.luckyWheel.lastDate", Kind::Date},
    {"player.home.freeCoins.count", Kind::Int},
    {"player.home.freeCoins.refreshDate", Kind::Date},
    {"player.home.freeCoins.adDate", Kind::Date},
    {"player.shop.offers.available.vehicle_pack_01", Kind::Flag},
    {"player.shop.offers.flash.available", Kind::List},
    {"offers.flash.active", Kind::List},
    {"offers.flash.duration.flash_offer_01", Kind::Date},
};

std::string Repeated(const std::string& piece, int times, char separator) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        if (i > 0) text += separator;
        text += piece;
    }
    return text;
}

// Far past any message's quote and any real value, yet cheap to carry through a sanitizer run.
constexpr size_t kHugeText = 64 * 1024;
constexpr int kManyCopies = 2000;

// The hostile values of a kind; every kind also gets a huge text.
std::vector<std::string> HostileValues(Kind kind) {
    std::vector<std::string> values = {std::string(kHugeText, '9')};
    switch (kind) {
    case Kind::Int: values.insert(values.end(), {"2147483647", "-2147483648", "x"}); break;
    case Kind::Flag: values.insert(values.end(), {"maybe", ""}); break;
    case Kind::Text: values.insert(values.end(), {"Academy;Academy", ""}); break;
    case Kind::Code: values.insert(values.end(), {"no_such_code", ""}); break;
    case Kind::List:
        values.insert(values.end(), {Repeated("h2", kManyCopies, ';'), ";;;", Repeated("flash_offer_09", kManyCopies, ';')});
        break;
    case Kind::Rules:
        values.insert(values.end(), {Repeated("helmet^h2", kManyCopies, ';'), "pilot^nobody;vehicle^;^;helmet", ";;"});
        break;
    case Kind::Level: values.insert(values.end(), {"9.9", "1.-2147483648", "2147483647.2147483647", "4"}); break;
    case Kind::Date:
        values.insert(values.end(),
                      {"9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "2262-04-11T23:47:17Z", "tomorrow"});
        break;
    }
    return values;
}

// A registered player part way through the game.
nlohmann::json RegisteredPlayer() {
    std::ifstream in(fs::path(BRIVEX_TEST_DIR) / "fixtures" / "saves" / "registered_player.json");
    nlohmann::json save = nlohmann::json::parse(in);
    save["player.registration.completed"] = "Y";
    return save;
}

struct Outcome {
    int status = -1;
    KeyValueFile::Repair reopened = KeyValueFile::Repair::None;
    std::optional<std::string> pilot;
    std::string lastScene; // where the tour ended: the academy level
};

// Plays the tour on `saveText` as the save data file, in the program's own world.
Outcome PlayTour(const std::string& saveText) {
    test::TempFolder data;
    { std::ofstream(data.path() / "savedata.json", std::ios::binary) << saveText; }
    Outcome outcome;
    GameApp app;
    InstallGameContent(app);
    app.startScript = [&outcome](World& world, GameApp& game, const std::string&) {
        world.SetService(std::make_unique<HostileTour>(game, outcome.lastScene));
        return 0;
    };
    CommandLineOptions options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.seed = 11;
    options.scene = "Menu";
    options.ads = "instant";
    options.now = Clock::ParseIso8601("2026-12-23T10:00:00Z");
    options.script = "hostile tour";
    // The program's warnings about the hostile value are expected; they are not this test's output.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    outcome.status = app.Run(options);
    Log::SetSink(previous);
    const KeyValueFile reopened(data.path() / "savedata.json");
    outcome.reopened = reopened.repair();
    outcome.pilot = reopened.Get("player.pilot.model");
    return outcome;
}

TEST(HostileSaveMatrix, NoValueOfAnyPlayerKeyAbortsTheHomeARaceOrAnAcademyLevel) {
    int cases = 0;
    for (const PlayerKey& k : kPlayerKeys) {
        for (const std::string& value : HostileValues(k.kind)) {
            nlohmann::json save = RegisteredPlayer();
            save[k.key] = value;
            const Outcome outcome = PlayTour(save.dump());
            const std::string what = std::string(k.key) + " = \"" + value.substr(0, 40) + "\"";
            EXPECT_EQ(outcome.status, 0) << what;
            EXPECT_EQ(outcome.lastScene, "AcademyGameplay") << what;
            EXPECT_EQ(outcome.reopened, KeyValueFile::Repair::None) << what << ": the save is left whole";
            if (std::string(k.key) != "player.pilot.model") EXPECT_EQ(outcome.pilot, "pilot_model_2") << what;
            ++cases;
        }
    }
    // Values that are not texts at all: each player key a number, then each one a list.
    for (const char* raw : {"12", "[\"h1\"]"}) {
        std::string text = "{";
        for (const PlayerKey& k : kPlayerKeys) text += std::string("\"") + k.key + "\": " + raw + ", ";
        text += "\"player.registration.completed\": \"Y\", \"player.pilot.model\": \"pilot_model_2\"}";
        const Outcome outcome = PlayTour(text);
        EXPECT_EQ(outcome.status, 0) << raw;
        EXPECT_EQ(outcome.lastScene, "AcademyGameplay") << raw;
        EXPECT_EQ(outcome.pilot, "pilot_model_2") << raw;
        ++cases;
    }
    std::cout << "hostile-save matrix: " << cases << " cases played\n";
}

} // namespace
