#pragma once
// Every sprite of the game's art, read from each art/**/manifest.json under the asset folder.
// A broken manifest or entry is reported by name and skipped; the rest still loads.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace brivex {

class AssetManifest {
public:
    // The asset folder: $BRIVEX_ASSETS when set (tests), else the one the build points at.
    static std::filesystem::path DefaultAssetDir();

    AssetManifest() = default;
    // Reads every art/**/manifest.json under assetDir.
    explicit AssetManifest(const std::filesystem::path& assetDir);
    AssetManifest(const AssetManifest&) = delete;
    AssetManifest& operator=(const AssetManifest&) = delete;

    // Reads one manifest file; its files are relative to its folder. Returns false when the file
    // itself could not be used (entries with problems are skipped either way).
    bool ReadFile(const std::filesystem::path& manifestPath);

    // Sprites in manifest order; the pointers stay valid for the manifest's life.
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
    std::vector<const Sprite*> WithAddress(const std::string& address) const;
    std::vector<const Sprite*> WithLabel(const std::string& label) const;
    bool HasAddress(const std::string& address) const { return byAddress_.count(address) > 0; }
    bool HasLabel(const std::string& label) const { return byLabel_.count(label) > 0; }
    std::set<std::string> Addresses() const;
    std::set<std::string> Labels() const;

    // What was wrong, one line per problem ("art/items/manifest.json: items_coin: file ... is missing").
    const std::vector<std::string>& errors() const { return errors_; }
    int manifestCount() const { return manifestCount_; }

private:
    void ReadEntry(const nlohmann::json& e, const std::filesystem::path& folder, const std::string& where);
    void Report(const std::string& message);

    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::map<std::string, std::vector<const Sprite*>> byAddress_;
    std::map<std::string, std::vector<const Sprite*>> byLabel_;
    std::set<std::pair<std::string, std::string>> names_;
    std::vector<std::string> errors_;
    std::filesystem::path root_;
    int manifestCount_ = 0;
};

} // namespace brivex
