#pragma once
// The save file as the disk holds it: what a kill, or a world dropped without its shutdown,
// leaves behind. A test of a reward or a purchase reads it from here, not from the store.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameSaveManager.h"
#include "platform/KeyValueFile.h"

namespace brivex::test {

// The save file a run left in its data folder; discarded (is_discarded()) when missing or damaged.
inline nlohmann::json ReadSave(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / GameSaveManager::SAVE_DATA_FILE_NAME);
    return nlohmann::json::parse(in, nullptr, false);
}

// The text the file on disk holds for a key, or "<none>".
inline std::string KeyOnDisk(const std::filesystem::path& dataFolder, const std::string& key) {
    const nlohmann::json save = ReadSave(dataFolder);
    if (save.is_discarded() || !save.contains(key) || !save[key].is_string()) return "<none>";
    return save[key].get<std::string>();
}

using SaveSnapshot = std::map<std::string, std::string>;

// Every copy of the save file the store writes while it lives, read back from the disk just
// after each sync: each is a state a kill at that moment would have left.
class SyncRecorder {
public:
    SyncRecorder() {
        GameSaveManager::SetSyncListener([this](const KeyValueFile& file) {
            SaveSnapshot snapshot;
            const nlohmann::json save = ReadSave(file.Path().parent_path());
            if (save.is_object()) {
                for (const auto& [key, value] : save.items()) {
                    if (value.is_string()) snapshot[key] = value.get<std::string>();
                }
            }
            snapshots.push_back(std::move(snapshot));
        });
    }
    ~SyncRecorder() { GameSaveManager::SetSyncListener(nullptr); }
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    std::vector<SaveSnapshot> snapshots;
};

} // namespace brivex::test
