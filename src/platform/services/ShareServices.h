#pragma once
// The phone's share sheet and a social app's story sharing. On the desktop both are stand-ins that
// record what would have been shared ("shares.jsonl" in the data folder) and report their outcome
// on the next frame: success when the picture exists, failure otherwise. A backend with a sheet of
// its own (the page's) gives it to the world's service, which then hands it the picture instead,
// and reports whether it could offer it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace brivex {

class ShareServices : public WorldService {
public:
    using Outcome = std::function<void(bool ok)>;
    explicit ShareServices(std::filesystem::path logFile);

    void ShareFile(const std::string& imagePath, const std::string& text, Outcome done = {});
    void ShareToStory(const std::string& imagePath, Outcome done = {});
    int sharedCount() const { return shared_; }
    // Takes the picture (and owns the file from then on); an empty one restores the record.
    using Sheet = std::function<bool(const std::string& imagePath, const std::string& text)>;
    void SetSheet(Sheet sheet) { sheet_ = std::move(sheet); }
    void BeginFrame() override;

    static ShareServices* Get() { return World::Current().Service<ShareServices>(); }

private:
    void Record(const std::string& kind, const std::string& imagePath, const std::string& text, Outcome done);
    std::filesystem::path logFile_;
    Sheet sheet_;
    std::vector<std::pair<Outcome, bool>> pending_;
    int shared_ = 0;
};

} // namespace brivex
