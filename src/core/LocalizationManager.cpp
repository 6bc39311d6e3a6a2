/*
 * Picks the built-in text table that matches a language code and copies it entry by entry into the
 * file the caller supplies. Saving that file to disk is left to the caller.
 */
#include "core/LocalizationManager.h"

#include "platform/KeyValueFile.h"

namespace brivex {

void LocalizationManager::GenerateLocalizationFile(const std::string& language, KeyValueFile& localizationFile) {
    if (language == "it") {
        GenerateItalianLocalization(localizationFile);
    } else if (language == "en") {
        GenerateEnglishLocalization(localizationFile);
    }
}

void LocalizationManager::GenerateItalianLocalization(KeyValueFile& localizationFile) {
    WriteTexts(LocalizationTexts::Italian(), localizationFile);
}

void LocalizationManager::GenerateEnglishLocalization(KeyValueFile& localizationFile) {
    WriteTexts(LocalizationTexts::English(), localizationFile);
}

void LocalizationManager::WriteTexts(std::span<const LocalizationTexts::Entry> texts, KeyValueFile& localizationFile) {
    // The table holds string views, so each key and text is turned into a string of its own for
    // the file.
    for (const auto& [key, text] : texts) localizationFile.Set(std::string(key), std::string(text));
}

} // namespace brivex
