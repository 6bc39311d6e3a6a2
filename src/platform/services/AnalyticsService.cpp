/*
 * Appends each analytics event to a file as one line of JSON. Both senders end in Append, which
 * opens the file anew for each event.
 */
#include "platform/services/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace brivex {

AnalyticsService::AnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsParams& params) { Append(name, params); }

void AnalyticsService::SendAdComplete(bool rewarded, const std::string& network, const std::string& placement,
                                      const AnalyticsParams& data) {
    AnalyticsParams params = data;
    // Set after the copy, so these three replace entries of the same name in data.
    params["rewarded"] = rewarded;
    params["ad_network"] = network;
    params["placement"] = placement;
    Append("ad complete", params);
}

void AnalyticsService::Append(const std::string& name, const AnalyticsParams& params) {
    nlohmann::json line;
    line["event"] = name;
    line["frame"] = World::HasCurrent() ? World::Current().frameCount() : 0;
    // Starts as an object so that an event without parameters writes {} and not null.
    nlohmann::json p = nlohmann::json::object();
    for (const auto& param : params) {
        nlohmann::json& slot = p[param.first];
        std::visit([&slot](const auto& v) { slot = v; }, param.second);
    }
    line["params"] = p;
    std::ofstream out(file_, std::ios::app);
    // The event is dropped with a warning, neither retried nor counted in sent_.
    if (!out) {
        Log::Warning("analytics event \"" + name + "\" could not be written to " + file_.string());
        return;
    }
    out << line.dump() << '\n';
    ++sent_;
}

} // namespace brivex
