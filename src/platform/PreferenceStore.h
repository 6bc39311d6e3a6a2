#pragma once
// The platform's store of option values (music and effects volume, vibration), floats by name,
// kept in "preferences.json" in the data folder. Opened on first use; Save() writes it.
#include <memory>
#include <string>

namespace brivex {

class KeyValueFile;

class PreferenceStore {
public:
    static float GetFloat(const std::string& name, float defaultValue);
    static void SetFloat(const std::string& name, float value); // memory only
    static bool HasKey(const std::string& name);
    static bool Save();

    // Forgets the open file, so the next use reads it again from the current data folder.
    static void Reset();

private:
    static KeyValueFile& File();
    static std::unique_ptr<KeyValueFile> _file;
};

} // namespace brivex
