/*
 * Both kinds of share go through Record, which hands the picture to the sheet or appends a JSON
 * line to the log. The outcome waits in pending_ until BeginFrame, so a callback never runs inside
 * the share call itself.
 */
#include "platform/services/ShareServices.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace brivex {

ShareServices::ShareServices(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}

void ShareServices::ShareFile(const std::string& imagePath, const std::string& text, Outcome done) {
    Record("share-sheet", imagePath, text, std::move(done));
}

void ShareServices::ShareToStory(const std::string& imagePath, Outcome done) {
    Record("story", imagePath, "", std::move(done));
}

void ShareServices::Record(const std::string& kind, const std::string& imagePath, const std::string& text, Outcome done) {
    std::error_code ec;
    // With an error code this does not throw; a missing path or a directory simply gives false.
    bool ok = std::filesystem::is_regular_file(imagePath, ec);
    if (ok && sheet_) {
        ok = sheet_(imagePath, text);
        if (ok) ++shared_;
    } else if (ok) {
        std::ofstream out(logFile_, std::ios::app);
        out << nlohmann::json{{"kind", kind}, {"image", imagePath}, {"text", text}}.dump() << '\n';
        ++shared_;
        Log::Info(kind + ": shared " + imagePath);
    } else {
        Log::Warning(kind + ": nothing to share, " + imagePath + " does not exist");
    }
    pending_.emplace_back(std::move(done), ok);
}

void ShareServices::BeginFrame() {
    // A callback that shares again appends to the emptied pending_ and hears back a frame later.
    auto now = std::move(pending_);
    pending_.clear();
    for (auto& [done, ok] : now) {
        if (done) done(ok);
    }
}

} // namespace brivex
