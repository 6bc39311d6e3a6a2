#include "platform/PreferenceStore.h"

#include <optional>

#include "platform/DataFolder.h"
#include "platform/FloatText.h"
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
    const std::optional<float> value = FloatText::Parse(*text);
    if (!value) {
        Log::Warning("preference " + name + " holds \"" + *text + "\", not a number; using the default");
        return defaultValue;
    }
    return *value;
}

void PreferenceStore::SetFloat(const std::string& name, float value) {
    // Shortest text that reads back to the same float, with "." whatever the locale.
    File().Set(name, FloatText::Format(value));
}

bool PreferenceStore::HasKey(const std::string& name) { return File().Has(name); }

bool PreferenceStore::Save() { return File().Sync(); }

void PreferenceStore::Reset() { _file.reset(); }

} // namespace brivex
