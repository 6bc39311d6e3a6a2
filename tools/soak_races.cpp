// Chains endless races in one headless process, as a long play session would, and checks that
// memory stays flat: the resident size after the last race must be within a margin of the size
// after an early one (by then every cache is warm). A check of size, not of speed.
//
//   soak_races [--races N] [--warm-up W] [--margin PERCENT] [--seed S]
//
// Defaults: 1000 races, measured after race 100 and after the last, 5% margin. Each race starts
// from "Gameplay" through the game manager's scene load, as the menu does; the vehicle drives on
// its own lane with a small tank, the continue offer is declined and the results are saved.
// Exit status 0 when memory stayed within the margin, 1 when it grew, 2 on a bad argument.
#include <stdlib.h>

#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameContent.h"
#include "core/AutopilotSwitch.h"
#include "core/GameManagerScript.h"
#include "core/GameSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "race/GameplayManager.h"

using namespace brivex;

namespace {

// Resident memory of this process in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Settings {
    int races = 1000;
    int warmUp = 100;
    double marginPercent = 5;
    unsigned long long seed = 1;
};

bool ParseArgs(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        const char* end = value.data() + value.size();
        std::errc ec{};
        if (name == "--races") ec = std::from_chars(value.data(), end, s.races).ec;
        else if (name == "--warm-up") ec = std::from_chars(value.data(), end, s.warmUp).ec;
        else if (name == "--margin") ec = std::from_chars(value.data(), end, s.marginPercent).ec;
        else if (name == "--seed") ec = std::from_chars(value.data(), end, s.seed).ec;
        else return false;
        if (ec != std::errc()) return false;
    }
    return argc % 2 == 1 && s.races >= 1 && s.warmUp >= 1 && s.warmUp <= s.races && s.marginPercent >= 0;
}

// Watches the race after each frame: declines the continue offer, and once the end panel is up
// counts the race and loads the next one.
class RaceChain : public WorldService {
public:
    RaceChain(GameApp& app, Settings settings) : app_(app), settings_(settings) {}

    void EndFrame() override {
        GameplayManager* race = GameplayManager::Instance();
        // Nothing to do between races, nor for a race already counted while the next one loads.
        if (!race || race == counted_.Get()) return;
        if (race->endScreenShown()) {
            counted_ = race;
            NextRace();
            return;
        }
        if (GameObject* decline = World::Current().Find("ContinueEndButton")) {
            if (auto* button = decline->GetComponent<Button>()) button->onClick.Invoke();
        }
    }

private:
    void NextRace() {
        ++done_;
        if (done_ == settings_.warmUp) warmKb_ = ResidentKilobytes();
        if (done_ % 50 == 0 || std::getenv("SOAK_VERBOSE")) {
            const GameplayManager* race = GameplayManager::Instance();
            std::printf("race %d: %ld kB resident, %d coins, %.0f s played\n", done_, ResidentKilobytes(),
                        race ? race->coinsCollected() : 0, World::Current().time().unscaledTime);
        }
        if (done_ >= settings_.races) {
            const long lastKb = ResidentKilobytes();
            const double growth = 100.0 * static_cast<double>(lastKb - warmKb_) / static_cast<double>(warmKb_);
            const int saved = GameSaveManager::LoadValueFromFile("player.games.completed.count", 0);
            std::printf("after race %d: %ld kB; after race %d: %ld kB; growth %.2f%% (margin %.1f%%); %d races saved\n",
                        settings_.warmUp, warmKb_, done_, lastKb, growth, settings_.marginPercent, saved);
            app_.RequestQuit(growth <= settings_.marginPercent && saved == done_ ? 0 : 1);
            return;
        }
        if (GameManagerScript* game = GameManagerScript::Instance()) game->LoadScene("Gameplay");
        else World::Current().LoadSceneAsync("Gameplay");
    }

    GameApp& app_;
    Settings settings_;
    int done_ = 0;
    long warmKb_ = 0;
    Ref<GameplayManager> counted_;
};

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ParseArgs(argc, argv, settings)) {
        std::fprintf(stderr, "usage: soak_races [--races N] [--warm-up W] [--margin PERCENT] [--seed S]\n");
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "brivex-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const std::filesystem::path data = pattern;
    // A small tank keeps each race short; the tutorial is over so nothing stands before the race.
    std::ofstream(data / "savedata.json") << R"({"player.tutorial.step": "3"})";

    GameApp app;
    InstallGameContent(app);
    app.startScript = [&settings](World& world, GameApp& game, const std::string&) {
        AutopilotSwitch::Set(world, true);
        world.SetService(std::make_unique<RaceChain>(game, settings));
        return 0;
    };
    CommandLineOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.seed = settings.seed;
    options.scene = "Gameplay";
    options.mode = "endless";
    options.ads = "never";
    options.script = "chained races";
    const int status = app.Run(options);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
