#pragma once
// What every launch does before the first scene opens, whichever scene that is: write the
// catalogue, rebuild the localization file for the stored language, and make sure the
// "Screenshots" folder exists.
#include <filesystem>

namespace brivex {

void RunLaunchWork();

// "Screenshots" in the data folder, where the race results' share feature writes its pictures.
std::filesystem::path ScreenshotsFolder();

} // namespace brivex
