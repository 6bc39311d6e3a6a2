#pragma once
// Shares the end of a race: the screen is captured at the end of the frame into the data folder's
// "Screenshots" as "Screenshot_" + the Unix time in seconds, then handed to the share sheet (way 1)
// or to the story service (way 2, which reports back with a notice). One share at a time.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace brivex {

class GameplayScreenshotShare : public Component {
public:
    enum class Way { ShareSheet, Story };

    void Share(Way way);
    bool busy() const { return _busy; }

    // The file a capture at this Unix time goes to.
    static std::filesystem::path ScreenshotPath(long long unixSeconds);

private:
    void OnCaptured(Way way, bool ok, const std::string& path);
    static void Notify(bool ok);

    bool _busy = false;
    // Cleared when the panel goes with its scene, so late reports from the services find nobody.
};

} // namespace brivex
