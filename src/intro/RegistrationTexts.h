#pragma once
// The registration panels' own texts, in both languages. They belong to the panels rather than to
// the localization file, because the panels switch language the moment a language is picked,
// before the file is rebuilt for it.
#include <string>

namespace brivex {

class RegistrationTexts {
public:
    enum class Id { LanguageTitle, Continue, TermsTitle, TermsLink, TermsDeclare, PilotsTitle, VehiclesTitle };
    static constexpr const char* TERMS_URL = "https://brivexdrivers.example/terms";
    static constexpr const char* PRIVACY_URL = "https://brivexdrivers.example/privacy";

    // "en" gives the English text; any other language the Italian one.
    static std::string Get(const std::string& language, Id id);
};

} // namespace brivex
