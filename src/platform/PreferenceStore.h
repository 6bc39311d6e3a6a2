#pragma once
// The platform's store of option values (music and effects volume, vibration), floats by name,
// kept in "preferences.json" in the data folder. The open file is held by the current game world,
// read from the disk on that world's first use (a fresh world reads it afresh); Save() writes it.
// Using it with no world running is a fault of the caller and ends the program.
#include <string>

namespace brivex {

class KeyValueFile;

class PreferenceStore {
public:
    static float GetFloat(const std::string& name, float defaultValue);
    static void SetFloat(const std::string& name, float value); // memory only
    static bool HasKey(const std::string& name);
    static bool Save();

    // Forgets the current world's open file (if any world runs), so the next use reads it again
    // from the world's data folder.
    static void Reset();
    // Whether the current world holds the file open; a fresh world holds none.
    static bool IsOpen();

private:
    struct Held;
    static KeyValueFile& File();
};

} // namespace brivex
