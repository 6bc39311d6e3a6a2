#pragma once
// Screen capture to a PNG file: the frame is drawn and written at the end of the frame in which it
// was asked for, and the outcome is reported on the next one.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace brivex {

class ScreenCapture : public WorldService {
public:
    using Done = std::function<void(bool ok, const std::string& path)>;
    void CaptureScreenshot(const std::string& path, Done done = {});
    bool CaptureNow(const std::string& path); // draws and writes at once
    void EndFrame() override;
    void BeginFrame() override;

    static ScreenCapture* Get() { return World::Current().Service<ScreenCapture>(); }

private:
    struct Request {
        std::string path;
        Done done;
        bool ok = false;
    };
    std::vector<Request> asked_, written_;
};

} // namespace brivex
