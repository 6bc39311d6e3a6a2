/*
 * Turns option values into text and back over one KeyValueFile that belongs to the current world.
 * Reading, setting and saving go through File(), which opens the file on first use. Reset() and
 * IsOpen() only look for a file already held, so they neither open one nor need a world.
 */
#include "platform/PreferenceStore.h"

#include <exception>
#include <memory>
#include <optional>

#include "platform/DataFolder.h"
#include "platform/FloatText.h"
#include "platform/KeyValueFile.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "platform/QuotedText.h"

namespace brivex {

// The pointer is null until File() fills it and again after Reset(), so finding a Held does not
// yet mean that the file is open.
struct PreferenceStore::Held {
    std::unique_ptr<KeyValueFile> file;
};

KeyValueFile& PreferenceStore::File() {
    if (!World::HasCurrent()) {
        Log::Error("the preference store was used with no game world running");
        std::terminate();
    }
    Held& held = World::Current().Shared<Held>();
    if (!held.file) held.file = std::make_unique<KeyValueFile>(DataFolder::Of(World::Current()) / "preferences.json");
    return *held.file;
}

float PreferenceStore::GetFloat(const std::string& name, float defaultValue) {
    const auto text = File().Get(name);
    if (!text) return defaultValue;
    const std::optional<float> value = FloatText::Parse(*text);
    if (!value) {
        Log::Warning("preference " + name + " holds " + QuotedText::Of(*text) + ", not a number; using the default");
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

void PreferenceStore::Reset() {
    if (!World::HasCurrent()) return;
    // Values set but not saved go with the file. The holder itself stays, and the next File() call
    // fills it again.
    if (Held* held = World::Current().FindShared<Held>()) held->file.reset();
}

bool PreferenceStore::IsOpen() {
    const Held* held = World::HasCurrent() ? World::Current().FindShared<Held>() : nullptr;
    return held && held->file;
}

} // namespace brivex
