/*
 * Loads the sprites and object templates through an AssetLoader in a temporary world and turns the
 * errors that are logged into an exit code. While the loads run, a log sink gathers the errors in
 * a list; once the previous sink is back, the list and a summary are printed.
 */
#include "app/AssetCheck.h"

#include <ostream>
#include <vector>

#include "platform/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/PlatformBackends.h"

namespace brivex {

int AssetCheck::Run(const std::filesystem::path& assetDir, const TemplateRegistry& templates, std::ostream& out,
                    std::ostream& err) {
    std::vector<std::string> problems;
    // Every problem comes back through the log as well; collect them instead of printing twice.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        // Lower levels are dropped, so a warning is neither printed nor counted as a problem.
        if (level == LogLevel::Error) problems.emplace_back(line);
    });

    World world;
    auto* loader = world.SetService(std::make_unique<AssetLoader>(std::make_unique<AssetManifest>(assetDir), &templates));
    const AssetManifest& manifest = loader->manifest();
    // The handles are held until the function ends; declared after the world, they are released
    // before it and its loader.
    std::vector<AssetHandle<Sprite>> spriteLoads;
    std::vector<AssetHandle<ObjectTemplate>> templateLoads;
    for (const auto& address : manifest.Addresses()) spriteLoads.push_back(loader->LoadAssetsAsync<Sprite>(address));
    for (const auto& label : manifest.Labels()) spriteLoads.push_back(loader->LoadAssetsAsync<Sprite>(label));
    for (const auto& address : templates.Addresses()) templateLoads.push_back(loader->LoadAssetAsync<ObjectTemplate>(address));
    for (const auto& label : templates.Labels()) templateLoads.push_back(loader->LoadAssetsAsync<ObjectTemplate>(label));
    world.Step(1.0f / 60.0f);

    // This runs before the sink is put back, so errors logged while drawing land in the list too.
    const int rasterised = PlatformBackends::CountRasterisable(manifest.sprites());
    // The sink writes to a local list, so it must be replaced before this function returns.
    Log::SetSink(previous);

    for (const auto& p : problems) err << "problem: " << p << "\n";
    out << "assets in " << assetDir.string() << ": " << manifest.manifestCount() << " manifests, "
        << manifest.sprites().size() << " sprites (" << rasterised << " rasterised) under " << manifest.Addresses().size()
        << " addresses and " << manifest.Labels().size() << " labels; " << templates.size() << " object templates under "
        << templates.Labels().size() << " labels\n";
    if (!problems.empty()) {
        err << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found\n";
        return 1;
    }
    out << "every asset loads and draws\n";
    return 0;
}

} // namespace brivex
