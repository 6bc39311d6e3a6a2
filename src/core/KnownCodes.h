#pragma once
// Codes read back from the save (the chosen vehicle, pilot, helmet, track, academy level, a
// pilot's body type) are checked against the catalogue before they pick a template or a table:
// a code the game does not know (an edited or older save) gives the kind's default instead, with
// one warning per code in a run, and the stored text is left as it is.
#include <string>
#include <string_view>

#include "core/GameCatalogue.h"
#include "core/SaveKeys.h"

namespace brivex {

class KnownCodes {
public:
    static bool IsKnown(CatalogueCode kind, std::string_view code);
    // "player_brivex_car_skin_1", "pilot_model_2", "h1", "t1", "Map1", "1.1".
    static std::string Default(CatalogueCode kind);

    // `code` when the game knows it; otherwise `fallback` (the kind's default when empty), with a
    // warning naming `source` (a key, a screen) the first time this code turns up in the world.
    static std::string OrDefault(CatalogueCode kind, const std::string& code, std::string_view source,
                                 const std::string& fallback = "");

    // The code stored under `key`, checked as above. A missing key gives `fallback` (the kind's
    // default when empty) unchecked, so a reader's own default such as the academy's "1.0" passes.
    static std::string Load(const std::string& key, CatalogueCode kind, const std::string& fallback = "");
    // The same through a row of the key table, with the row's default.
    static std::string Load(const TextKey& key, CatalogueCode kind) { return Load(key.name, kind, key.fallback); }
};

} // namespace brivex
