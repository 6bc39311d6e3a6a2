// The layers, from the ground up: platform < core < presentation < race < academy < menu, intro <
// scenes < app. A file includes headers of its own layer and the layers below, never above; SDL
// only in the SDL backend (and the SDL audio device), browser code only in the web backend.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "../support/SourceFiles.h"

namespace {

// Only the order of the numbers matters. Menu and intro share rank 5, so each may include the
// other. A new top folder under src/ needs an entry here, because includes from or to a folder
// without a rank are not compared.
const std::map<std::string, int> kLayerRank = {
    {"platform", 0}, {"core", 1}, {"presentation", 2}, {"race", 3}, {"academy", 4},
    {"menu", 5},     {"intro", 5}, {"scenes", 6},      {"app", 7},
};

// With 0 as the start, rfind tries only the beginning of the string, so a match further in does
// not count.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// What is wrong with one include line of a file (path from src/), if anything.
std::optional<std::string> IncludeFault(const std::string& file, const std::string& line) {
    // Group 1 is the opening quote or bracket, group 2 the path. The pattern is anchored to the
    // start of the line, so an include behind // does not match. It is static so that the regex is
    // built once, not for every line of the sources.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::smatch m;
    if (!std::regex_search(line, m, include)) return std::nullopt;
    const std::string target = m[2].str();
    const std::string fileLayer = file.substr(0, file.find('/'));
    // The dot at the end of the second prefix takes in both the header and the source of that
    // device, but no file whose name merely starts the same way.
    const bool sdlHome = StartsWith(file, "platform/sdl/") || StartsWith(file, "platform/audio/SdlMixerAudioDevice.");
    if ((StartsWith(target, "SDL") || StartsWith(target, "SDL2/")) && !sdlHome) {
        return file + " includes " + target + ": SDL belongs in platform/sdl";
    }
    if (StartsWith(target, "emscripten") && !StartsWith(file, "platform/web/")) {
        return file + " includes " + target + ": browser code belongs in platform/web";
    }
    // Past this point only quoted includes matter. The SDL and browser checks have to come before
    // it, since those headers are usually included with angle brackets.
    if (m[1] != "\"") return std::nullopt;
    const std::string targetLayer = target.substr(0, target.find('/'));
    const auto from = kLayerRank.find(fileLayer);
    const auto to = kLayerRank.find(targetLayer);
    // A path without a known layer in front, such as "../support/X.h" with the first part "..", is
    // left alone.
    if (from == kLayerRank.end() || to == kLayerRank.end()) return std::nullopt;
    // For example, core (1) including menu (5) is a fault as 5 > 1, while menu (5) including intro
    // (5) passes.
    if (to->second > from->second) return file + " includes " + target + ": " + targetLayer + " is above " + fileLayer;
    return std::nullopt;
}

// Tries the rule on set lines with known answers, so that a rule that stopped finding faults could
// not let the test over the real sources pass unnoticed. The files named need not exist, as only
// the text is looked at.
TEST(LayerOrder, TheRuleTellsAllowedIncludesFromFaults) {
    struct Case {
        const char* file;
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {"core/GameManagerScript.cpp", R"(#include "platform/engine/World.h")", false},
        {"core/GameManagerScript.cpp", R"(#include "core/GameSaveManager.h")", false},
        {"core/GameManagerScript.cpp", R"(#include "menu/HomeLevelUpPanelController.h")", true},
        {"core/GameManagerScript.cpp", R"(#include "presentation/AlertPopupManager.h")", true},
        {"presentation/RewardedVideoOverlay.cpp", R"(#include "scenes/SceneArt.h")", true},
        {"scenes/TitleSceneBuilder.cpp", R"(#include "app/Version.h")", true},
        {"menu/HomeController.cpp", R"(#include "intro/IntroController.h")", false},
        {"app/GameApp.cpp", R"(#include "scenes/GameScenes.h")", false},
        {"app/GameApp.cpp", "#include <SDL2/SDL.h>", true},
        {"platform/Vibration.cpp", "#include <SDL.h>", true},
        {"platform/sdl/SdlBackend.cpp", "#include <SDL2/SDL.h>", false},
        {"platform/audio/SdlMixerAudioDevice.cpp", "#include <SDL2/SDL_mixer.h>", false},
        {"race/GameplayManager.cpp", "#include <emscripten.h>", true},
        {"race/GameplayManager.cpp", "#include <vector>", false},
        {"race/GameplayManager.cpp", "// #include \"menu/X.h\" in a comment after code", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IncludeFault(c.file, c.line).has_value(), c.fault) << c.file << ": " << c.line;
}

TEST(LayerOrder, NoFileIncludesALayerAboveItsOwn) {
    // Faults are gathered and shown together, so one run lists every include to mend.
    std::vector<std::string> faults;
    for (const auto& source : brivex::test::GameSources()) {
        std::istringstream lines(source.text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            if (auto fault = IncludeFault(source.path, line)) faults.push_back(*fault + " (line " + std::to_string(n) + ")");
        }
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

} // namespace
