#pragma once
// Analytics events, appended as JSON lines to "analytics.jsonl" in the data folder (the desktop
// stand-in for the phone's analytics service).
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/engine/World.h"

namespace brivex {

using AnalyticsValue = std::variant<std::string, long long, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class AnalyticsService : public WorldService {
public:
    explicit AnalyticsService(std::filesystem::path file);
    void SendCustomEvent(const std::string& name, const AnalyticsParams& params = {});
    // The standard "ad complete" event of the rewarded-video service.
    void SendAdComplete(bool rewarded, const std::string& network, const std::string& placement,
                        const AnalyticsParams& data);
    const std::filesystem::path& file() const { return file_; }
    int sentCount() const { return sent_; }

    static AnalyticsService* Get() { return World::Current().Service<AnalyticsService>(); }

private:
    void Append(const std::string& name, const AnalyticsParams& params);
    std::filesystem::path file_;
    int sent_ = 0;
};

} // namespace brivex
