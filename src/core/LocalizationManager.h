#pragma once
// Writes the display texts of one language into the open localization file. The texts are built
// into the game (LocalizationTexts); the file is only a cache of the current language.
#include <span>
#include <string>

#include "core/LocalizationTexts.h"

namespace brivex {

class KeyValueFile;

class LocalizationManager {
public:
    // "it" writes the Italian texts, "en" the English ones, any other code nothing. In memory
    // only, and without clearing first: a key only the previous language wrote keeps its text.
    static void GenerateLocalizationFile(const std::string& language, KeyValueFile& localizationFile);

private:
    static void GenerateItalianLocalization(KeyValueFile& localizationFile);
    static void GenerateEnglishLocalization(KeyValueFile& localizationFile);
    static void WriteTexts(std::span<const LocalizationTexts::Entry> texts, KeyValueFile& localizationFile);
};

} // namespace brivex
