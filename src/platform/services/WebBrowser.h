#pragma once
// Opens a web address in the player's browser, held by the world. Only http and https addresses
// are opened, and the address goes to xdg-open as one argument (never through a shell), or to the
// opener the backend gave the world (the page's new tab).
#include <functional>
#include <string>

#include "platform/engine/World.h"

namespace brivex {

class WebBrowser final : public WorldService {
public:
    static bool IsOpenable(const std::string& url);
    // The world's browser, made on first use.
    static WebBrowser& Of(World& world);

    // False when the address is refused or the browser could not be started.
    bool OpenUrl(const std::string& url);
    // Tests and headless runs record instead of opening.
    void SetRecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }
    const std::string& lastOpened() const { return last_; }
    // Where checked addresses go instead of xdg-open; an empty one restores xdg-open.
    using Opener = std::function<bool(const std::string& url)>;
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

private:
    bool recordOnly_ = false;
    std::string last_;
    Opener opener_;
};

} // namespace brivex
