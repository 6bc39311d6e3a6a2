/*
 * Checks the static helpers of ShopOffers without building a menu or a save; a table row that
 * fails prints its input or its name. The parts that ParseParts reads from a bundle's text go on
 * to IsOnSale, together with the offer's kind, its flag and the owned vehicles joined by
 * semicolons. The countdown text and the pilot draw stand apart from that path.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu/ShopOffers.h"
#include "platform/engine/Random.h"

using namespace brivex;

TEST(ShopOffers, KindsFollowTheCodes) {
    struct Case {
        const char* code;
        OfferKind kind;
    };
    const Case cases[] = {{"girls_pack_01", OfferKind::Custom}, {"remove_ads_pack", OfferKind::Custom},
                          {"vehicle_pack_02", OfferKind::Custom}, {"coins_pack_03", OfferKind::Coins},
                          {"flash_offer_07", OfferKind::Flash}};
    for (const Case& c : cases) EXPECT_EQ(ShopOffers::KindOf(c.code), c.kind) << c.code;
}

TEST(ShopOffers, BundleContentsSplitIntoParts) {
    const auto parts = ShopOffers::ParseParts("vehicle,player_go_kart_skin_4^coins,10000^remove_ads");
    // An assertion, because the indexes below would read past the end of a shorter list.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].kind, "vehicle");
    EXPECT_EQ(parts[0].value, "player_go_kart_skin_4");
    EXPECT_EQ(parts[1].value, "10000");
    EXPECT_EQ(parts[2].kind, "remove_ads");
    EXPECT_EQ(parts[2].value, "");
    // Empty text gives no parts at all, not one part with an empty kind.
    EXPECT_TRUE(ShopOffers::ParseParts("").empty());
}

TEST(ShopOffers, OnSaleUntilTakenOrOneOfItsVehiclesIsOwned) {
    const auto pack02 = ShopOffers::ParseParts("vehicle,player_brivex_car_skin_5^coins,10000");
    const auto adsPack = ShopOffers::ParseParts("remove_ads");
    struct Case {
        const char* name;
        OfferKind kind;
        bool flag;
        const std::vector<ShopOffers::Part>* parts;
        const char* owned;
        bool onSale;
    };
    const std::vector<ShopOffers::Part> none;
    // The flag closes Custom and Flash offers but leaves a coin bag on sale. Owned codes are
    // compared whole: player_brivex_car_skin_55 begins with the bundle's player_brivex_car_skin_5
    // and still must not match it.
    const Case cases[] = {
        {"fresh bundle", OfferKind::Custom, true, &pack02, "player_brivex_car_skin_1", true},
        {"its car owned", OfferKind::Custom, true, &pack02, "player_brivex_car_skin_1;player_brivex_car_skin_5", false},
        {"a longer code is not the car", OfferKind::Custom, true, &pack02, "player_brivex_car_skin_55", true},
        {"taken", OfferKind::Custom, false, &adsPack, "", false},
        {"nothing owned", OfferKind::Custom, true, &pack02, "", true},
        {"coin bag flagged off", OfferKind::Coins, false, &none, "", true},
        {"flash taken", OfferKind::Flash, false, &none, "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopOffers::IsOnSale(c.kind, c.flag, *c.parts, c.owned), c.onSale) << c.name;
}

TEST(ShopOffers, FlashCountdownInBothLanguages) {
    const ShopOffers::DurationTexts english{"expires in [value]", "d", "h", "m"};
    const ShopOffers::DurationTexts italian{"scade tra [value]", "g", "h", "m"};
    struct Case {
        double seconds;
        const ShopOffers::DurationTexts* texts;
        const char* text;
    };
    // Units round down and never below zero. 47 h 59 m is 172740 seconds: one day leaves 86340,
    // which is 23 whole hours, so the minutes are dropped. Hours appear alone under a day, minutes
    // alone under an hour.
    const Case cases[] = {
        {47 * 3600 + 59 * 60, &english, "expires in 1d 23h"},
        {5 * 3600 + 30 * 60, &english, "expires in 5h"},
        {45 * 60, &english, "expires in 45m"},
        {59, &english, "expires in 0m"},
        {86400, &english, "expires in 1d 0h"},
        {86399, &english, "expires in 23h"},
        {3599.9, &english, "expires in 59m"},
        {-0.5, &english, "expires in 0m"},
        {47 * 3600 + 59 * 60, &italian, "scade tra 1g 23h"},
        {45 * 60 + 10, &italian, "scade tra 45m"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopOffers::FlashDuration(c.seconds, *c.texts), c.text) << c.seconds;
}

TEST(ShopOffers, MysteryPilotIsOneWithAButton) {
    // The fixed seed makes the draws repeatable. Comparing whole sets catches both a code outside
    // 2 to 11 and one that never comes up in 400 draws.
    Random random(3);
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(ShopOffers::DrawRandomPilot(random));
    std::set<std::string> expected;
    for (int n = 2; n <= 11; ++n) expected.insert("pilot_model_" + std::to_string(n));
    EXPECT_EQ(drawn, expected);
}
