#pragma once
// Opens a web address in the player's browser. Only http and https addresses are opened, and
// the address goes to xdg-open as one argument (never through a shell), or to the opener the
// backend set (the page's new tab).
#include <functional>
#include <string>

namespace brivex {

class WebBrowser {
public:
    static bool IsOpenable(const std::string& url);
    // False when the address is refused or the browser could not be started.
    static bool OpenUrl(const std::string& url);
    // Tests and headless runs record instead of opening.
    static void SetRecordOnly(bool recordOnly);
    static const std::string& LastOpened();
    // Where checked addresses go instead of xdg-open; an empty one restores xdg-open.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);
};

} // namespace brivex
