/*
 * Checks codes against the catalogue and swaps an unknown one for a usable replacement. Load reads
 * a key and passes what it finds to OrDefault, which asks IsKnown and picks the caller's fallback
 * or the kind's default. The codes already warned about are shared through the world, so repeated
 * reads stay quiet.
 */
#include "core/KnownCodes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/GameSaveManager.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "platform/QuotedText.h"

namespace brivex {
namespace {

const char* KindName(CatalogueCode kind) {
    switch (kind) {
    case CatalogueCode::Vehicle: return "vehicle";
    case CatalogueCode::Pilot: return "pilot";
    case CatalogueCode::Helmet: return "helmet";
    case CatalogueCode::BodyType: return "body type";
    case CatalogueCode::Track: return "track";
    case CatalogueCode::AcademyLevel: return "academy level";
    }
    return "code";
}

// The unknown codes already reported in this world, so a race that reads its code in several
// places warns once.
struct ReportedCodes {
    std::set<std::pair<CatalogueCode, std::string>> codes;
};

bool FirstReport(CatalogueCode kind, const std::string& code) {
    // With no world there is nowhere to remember reports, so each call counts as the first and
    // warns.
    if (!World::HasCurrent()) return true;
    // The second member of emplace's result is true only for a new pair. The kind is part of the
    // pair, so the same text unknown as a pilot and as a track is reported for both.
    return World::Current().Shared<ReportedCodes>().codes.emplace(kind, code).second;
}

} // namespace

bool KnownCodes::IsKnown(CatalogueCode kind, std::string_view code) {
    const auto codes = GameCatalogue::Codes(kind);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string KnownCodes::Default(CatalogueCode kind) {
    switch (kind) {
    case CatalogueCode::Vehicle: return "player_brivex_car_skin_1";
    case CatalogueCode::Pilot: return "pilot_model_2";
    case CatalogueCode::Helmet: return "h1";
    case CatalogueCode::BodyType: return "t1";
    case CatalogueCode::Track: return "Map1";
    case CatalogueCode::AcademyLevel: return "1.1";
    }
    return "";
}

std::string KnownCodes::OrDefault(CatalogueCode kind, const std::string& code, std::string_view source,
                                  const std::string& fallback) {
    if (IsKnown(kind, code)) return code;
    // The fallback is returned without a catalogue check, so the caller answers for its being
    // usable.
    const std::string replacement = fallback.empty() ? Default(kind) : fallback;
    if (FirstReport(kind, code)) {
        Log::Warning(std::string("unknown ") + KindName(kind) + " " + QuotedText::Of(code) + " in " + std::string(source) +
                     "; using " + QuotedText::Of(replacement));
    }
    return replacement;
}

std::string KnownCodes::Load(const std::string& key, CatalogueCode kind, const std::string& fallback) {
    const std::string whenMissing = fallback.empty() ? Default(kind) : fallback;
    // A missing key returns before OrDefault, which would warn about a fallback outside the
    // catalogue although nothing was stored.
    if (!GameSaveManager::HasKey(key)) return whenMissing;
    return OrDefault(kind, GameSaveManager::LoadValueFromFile(key, whenMissing), key, fallback);
}

} // namespace brivex
