#pragma once
// What every launch does before the first scene opens, whichever scene that is: write the
// catalogue, rebuild the localization file for the stored language, and make sure the
// "Screenshots" folder exists. The intro scene runs the same steps itself, in its own order.
#include <filesystem>
#include <string>

namespace brivex {

void RunLaunchWork();

// "Screenshots" in the data folder, where the race results' share feature writes its pictures.
std::filesystem::path ScreenshotsFolder();
// Creates the folder when it is missing; an existing one is left as it is.
void EnsureScreenshotsFolder();

// "player.options.language" when it is "it" or "en"; anything else was not written by the game,
// so it reads as the default "it", with a warning naming the stored value.
std::string StoredLanguage();

} // namespace brivex
