#include "platform/PreferenceStore.h"

#include <charconv>

#include "platform/DataFolder.h"
#include "platform/KeyValueFile.h"
#include "platform/Log.h"

namespace brivex {

std::unique_ptr<KeyValueFile> PreferenceStore::_file;

KeyValueFile& PreferenceStore::File() {
    if (!_file) _file = std::make_unique<KeyValueFile>(DataFolder::Get() / "preferences.json");
    return *_file;
}

float PreferenceStore::GetFloat(const std::string& name, float defaultValue) {
    const auto text = File().Get(name);
    if (!text) return defaultValue;
    float value = 0.0f;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) {
        Log::Warning("preference " + name + " holds \"" + *text + "\", not a number; using the default");
        return defaultValue;
    }
    return value;
}

void PreferenceStore::SetFloat(const std::string& name, float value) {
    // Shortest text that reads back to the same float, with "." whatever the locale.
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    File().Set(name, ec == std::errc() ? std::string(buffer, ptr) : std::string("0"));
}

bool PreferenceStore::HasKey(const std::string& name) { return File().Has(name); }

bool PreferenceStore::Save() { return File().Sync(); }

void PreferenceStore::Reset() { _file.reset(); }

} // namespace brivex
