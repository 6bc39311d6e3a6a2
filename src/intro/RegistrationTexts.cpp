/*
 * Chooses a registration text by id and language. Short texts come from a two-language pair, while
 * the terms sentence is assembled around two links made by Link.
 */
#include "intro/RegistrationTexts.h"

namespace brivex {
namespace {

// The Italian text comes first; the braced pairs in Get rely on this order.
struct Pair {
    const char* it;
    const char* en;
};

// Wraps the words in link, colour and bold tags. The url is placed between double quotes as it is,
// so it must contain none.
std::string Link(const char* url, const char* words) {
    return std::string("<link=\"") + url + "\"><color=#2f8cf0><b>" + words + "</b></color></link>";
}

} // namespace

std::string RegistrationTexts::Get(const std::string& language, Id id) {
    const bool english = language == "en";
    auto pick = [english](Pair p) { return std::string(english ? p.en : p.it); };
    switch (id) {
    case Id::LanguageTitle: return pick({"scegli la lingua", "choose your language"});
    case Id::Continue: return pick({"continua", "continue"});
    case Id::TermsTitle: return pick({"termini di utilizzo", "terms of use"});
    case Id::TermsLink:
        if (english) {
            return "Before your first race, please read the " + Link(TERMS_URL, "terms of use") + " and the " +
                   Link(PRIVACY_URL, "privacy policy") + " of Brivex Drivers.";
        }
        return "Prima della tua prima gara, leggi i " + Link(TERMS_URL, "termini di utilizzo") + " e l'" +
               Link(PRIVACY_URL, "informativa sulla privacy") + " di Brivex Drivers.";
    case Id::TermsDeclare: return pick({"ho letto e accetto i termini di utilizzo", "I have read and accept the terms of use"});
    case Id::PilotsTitle: return pick({"scegli il tuo pilota", "choose your pilot"});
    case Id::VehiclesTitle: return pick({"scegli il tuo veicolo", "choose your vehicle"});
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

} // namespace brivex
