#pragma once
// The save file as the disk holds it: what a kill, or a world dropped without its shutdown,
// leaves behind. A test of a reward or a purchase reads it from here, not from the store.
#include <filesystem>
#include <fstream>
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

// Every copy of the save file the store writes while it lives, read back from the disk just
// after each sync: each is a state a kill at that moment would have left.
class SyncRecorder {
public:
    SyncRecorder() {
        GameSaveManager::SetSyncListener(
            [this](const KeyValueFile& file) { snapshots.push_back(ReadSave(file.Path().parent_path())); });
    }
    ~SyncRecorder() { GameSaveManager::SetSyncListener(nullptr); }
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    std::vector<nlohmann::json> snapshots;
};

// The keys whose values differ between two saves.
inline std::string ChangedKeys(const nlohmann::json& a, const nlohmann::json& b) {
    std::string keys;
    for (const auto& [key, value] : a.items()) {
        if (!b.contains(key) || b[key] != value) keys += " " + key;
    }
    for (const auto& [key, value] : b.items()) {
        if (!a.contains(key)) keys += " " + key;
    }
    return keys;
}

// Runs the action and checks each copy of the save synced meanwhile: it is the save on disk from
// before the action or the one after it, never a state between.
template <typename Action>
void ExpectBeforeOrAfter(const std::filesystem::path& dataFolder, Action&& action) {
    const nlohmann::json before = ReadSave(dataFolder);
    SyncRecorder syncs;
    action();
    const nlohmann::json after = ReadSave(dataFolder);
    for (size_t i = 0; i < syncs.snapshots.size(); ++i) {
        const nlohmann::json& seen = syncs.snapshots[i];
        EXPECT_TRUE(seen == before || seen == after)
            << "sync " << i + 1 << " of " << syncs.snapshots.size() << " wrote a state between: differs from before in"
            << ChangedKeys(before, seen) << "; from after in" << ChangedKeys(seen, after);
    }
}

} // namespace brivex::test
