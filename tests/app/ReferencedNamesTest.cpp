// Every name the code asks for by a literal — a text key, a sound, a sprite, a template — exists
// in the texts, the sound table, the art manifest or the template registry. Catches a typo in a
// key before a player sees a fallback text or an empty sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "../support/TempDataFolder.h"
#include "core/LocalizationManager.h"
#include "platform/KeyValueFile.h"
#include "platform/assets/AssetManifest.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/engine/World.h"
#include "presentation/MusicManager.h"
#include "scenes/GameScenes.h"

using namespace brivex;

namespace {
// Scans the game's sources for calls that take a quoted name and looks each name up in the table
// the game itself uses. FindUses runs one regular expression over the .cpp and .h files under
// BRIVEX_SOURCE_DIR and returns a Use per match: the file's name for the message, the first
// captured text, and the second or an empty string. The tests differ only in their pattern and
// their table. A name passed in a variable does not match, so it is not checked.
struct Use {
    std::string file;
    std::string first, second;
};

// The pattern needs at least one capture group. Repeated uses are kept, so each file that asks for
// a missing name is reported.
std::vector<Use> FindUses(const std::regex& pattern) {
    std::vector<Use> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRIVEX_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The matches hold iterators into this string, so it must be a named variable that
        // outlives the loop.
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it) {
            // size() counts the whole match as group 0: one group gives 2, two groups give 3. An
            // optional group that took no part gives an empty text, the same as having no second
            // group.
            uses.push_back({entry.path().filename().string(), (*it)[1].str(), it->size() > 2 ? (*it)[2].str() : ""});
        }
    }
    return uses;
}

class ReferencedNamesTest : public test::TempDataFolderTest {};
} // namespace

TEST_F(ReferencedNamesTest, TextKeysExistInBothLanguages) {
    KeyValueFile it(folder / "it.data"), en(folder / "en.data");
    LocalizationManager::GenerateLocalizationFile("it", it);
    LocalizationManager::GenerateLocalizationFile("en", en);
    // The comma after the literal is required, so a key put together with + is skipped instead of
    // being looked up by its first piece.
    const auto uses = FindUses(std::regex(R"re(LoadLocalizedString\(\s*"([^"]+)"\s*,)re"));
    // Without this, a renamed function would leave nothing to check and the test would still pass.
    EXPECT_FALSE(uses.empty());
    for (const Use& u : uses) {
        EXPECT_TRUE(it.Has(u.first)) << u.file << " asks for the text \"" << u.first << "\", missing in Italian";
        EXPECT_TRUE(en.Has(u.first)) << u.file << ": \"" << u.first << "\" missing in English";
    }
}

TEST_F(ReferencedNamesTest, SoundsAreInTheSoundTable) {
    // Begin and end come from two separate calls, so these functions must return a reference to
    // one lasting container, not a copy.
    std::set<std::string> effects(MusicManager::EffectNames().begin(), MusicManager::EffectNames().end());
    std::set<std::string> music(MusicManager::SoundtrackNames().begin(), MusicManager::SoundtrackNames().end());
    std::set<std::string> vehicle(MusicManager::VehicleEffectNames().begin(), MusicManager::VehicleEffectNames().end());
    for (const Use& u : FindUses(std::regex(R"re(PlayEffect\(\s*"([^"]+)")re")))
        EXPECT_TRUE(effects.count(u.first)) << u.file << " plays the unknown effect " << u.first;
    for (const Use& u : FindUses(std::regex(R"re(PlayMusic\(\s*"([^"]+)")re")))
        EXPECT_TRUE(music.count(u.first)) << u.file << " plays the unknown soundtrack " << u.first;
    for (const Use& u : FindUses(std::regex(R"re(PlayVehicleEffect\(\s*"([^"]+)")re")))
        EXPECT_TRUE(vehicle.count(u.first)) << u.file << " plays the unknown vehicle sound " << u.first;
}

TEST_F(ReferencedNamesTest, SpritesAndTemplatesExist) {
    AssetManifest manifest(AssetManifest::DefaultAssetDir());
    for (const Use& u : FindUses(std::regex(R"re(SceneSprite\(\s*"([^"]+)"(?:\s*,\s*"([^"]+)")?\s*\))re"))) {
        // An address can hold several sprites. With no second name one sprite is enough; with one,
        // found starts again from false and a sprite of that name must be among them.
        const auto sprites = manifest.WithAddress(u.first);
        bool found = !sprites.empty();
        if (!u.second.empty()) {
            found = false;
            for (const Sprite* s : sprites) found = found || s->name == u.second;
        }
        EXPECT_TRUE(found) << u.file << " uses the sprite " << u.first << (u.second.empty() ? "" : "/" + u.second)
                           << ", which the art lacks";
    }
    // The optional s matches both the single and the plural call, so either an address or a label
    // will do.
    for (const Use& u : FindUses(std::regex(R"re(LoadAssets?Async<Sprite>\(\s*"([^"]+)"\s*\))re"))) {
        EXPECT_TRUE(manifest.HasAddress(u.first) || manifest.HasLabel(u.first)) << u.file << " loads sprites " << u.first;
    }
    World world;
    TemplateRegistry templates;
    // The registry is filled by the game's own registration, so the lookups below see the
    // templates the game would.
    RegisterGameScenes(world, templates);
    for (const Use& u : FindUses(std::regex(R"re(LoadAssetAsync<ObjectTemplate>\(\s*"([^"]+)"\s*\))re"))) {
        EXPECT_NE(templates.Find(u.first), nullptr) << u.file << " loads the template " << u.first;
    }
    for (const Use& u : FindUses(std::regex(R"re(LoadAssetsAsync<ObjectTemplate>\(\s*"([^"]+)"\s*\))re"))) {
        EXPECT_FALSE(templates.WithLabel(u.first).empty()) << u.file << " loads the templates labelled " << u.first;
    }
}
