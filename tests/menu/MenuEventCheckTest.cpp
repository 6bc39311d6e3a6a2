// Which start-up event the home runs: one at most, in a fixed order of precedence.
#include "menu/MenuEventCheck.h"

#include <gtest/gtest.h>

#include "support/TempDataFolder.h"

using namespace brivex;
using Event = MenuEventCheck::Event;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// A fixed moment stands in for the current time, so the results do not depend on the day the tests
// run.
const MenuEventCheck::Time kMorning = std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + hours(10);

// Everything the decision looks at except the current time, which is kMorning in each row. The
// first field is the text printed when a row fails.
struct EventCase {
    const char* what;
    int step;
    MenuEventCheck::Time lastWheel;
    const char* unlockables;
    const char* scene;
    Event expected;
};

class MenuEventPrecedence : public ::testing::TestWithParam<EventCase> {};

TEST_P(MenuEventPrecedence, PicksTheFirstPendingEvent) {
    const EventCase& c = GetParam();
    EXPECT_EQ(MenuEventCheck::Decide({c.step, kMorning, c.lastWheel, c.unlockables, c.scene}), c.expected) << c.what;
}

// 23 hours before ten in the morning is eleven on the previous day. The wheel is still not due, so
// it is the time elapsed that counts and not the calendar date.
const MenuEventCheck::Time kSpunToday = kMorning - hours(23);
// Exactly 24 hours is the first moment at which the wheel is due again.
const MenuEventCheck::Time kSpunYesterday = kMorning - hours(24);

// The first row has every event pending, and later rows take away the leading one to reveal the
// next: tutorial, wheel, unlockables, academy. Steps 0 and 2 start a tutorial, 1 and 3 do not. A
// wheel date five hours ahead gives an elapsed time of -5 hours, which is less than a day.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuEventPrecedence,
    ::testing::Values(
        EventCase{"tutorial start takes precedence over all", 0, kSpunYesterday, "pilot^pilot_model_3", "Academy", Event::Tutorial},
        EventCase{"tutorial after the first race", 2, kSpunYesterday, "", "Academy", Event::Tutorial},
        EventCase{"step 1 is not a tutorial start", 1, kSpunToday, "", "", Event::None},
        EventCase{"wheel due a day after the spin", 3, kSpunYesterday, "helmet^h4", "Academy", Event::LuckyWheel},
        EventCase{"wheel not due 23 hours after", 3, kSpunToday, "", "", Event::None},
        EventCase{"wheel due a fraction past a day", 3, kMorning - hours(24) - minutes(1), "", "", Event::LuckyWheel},
        EventCase{"unlockables before the academy request", 3, kSpunToday, "vehicle^player_go_kart_skin_2", "Academy",
                  Event::AcademyUnlockables},
        EventCase{"academy request alone", 3, kSpunToday, "", "Academy", Event::OpenAcademy},
        EventCase{"other scene names are ignored", 3, kSpunToday, "", "Gameplay", Event::None},
        EventCase{"a wheel date in the future is not due", 3, kMorning + hours(5), "", "", Event::None}));

TEST(MenuEventCheck, UnlockablesKeepTheirOrderAndSkipMalformedEntries) {
    test::LogCapture log;
    const auto list = MenuEventCheck::ParseUnlockables("pilot^pilot_model_3;junk;vehicle^player_go_kart_skin_2;^h3;helmet^h4;");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, "pilot");
    EXPECT_EQ(list[0].code, "pilot_model_3");
    EXPECT_EQ(list[1].code, "player_go_kart_skin_2");
    EXPECT_EQ(list[2].kind, "helmet");
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "\"junk\""));
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "\"^h3\""));

    // A list of many malformed entries is told of in one line.
    test::LogCapture many;
    std::string junk;
    for (int i = 0; i < 1000; ++i) junk += "junk" + std::to_string(i) + ";";
    EXPECT_EQ(MenuEventCheck::ParseUnlockables(junk + "helmet^h2").size(), 1u);
    EXPECT_EQ(many.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(many.Mentions(LogLevel::Warning, "1000 academy rewards"));
}

class MenuEventStored : public test::TempDataWorldTest {};

TEST_F(MenuEventStored, AMissingOrUnreadableWheelDateMeansTheWheelIsDue) {
    // Step 3 keeps the tutorial out of the way, which would otherwise win over the wheel.
    GameSaveManager::SaveKeyToFile("player.tutorial.step", 3);
    EXPECT_EQ(MenuEventCheck::Decide(MenuEventCheck::ReadStored(kMorning)), Event::LuckyWheel);
    // Started after the first decision, so the warning found below belongs to the unreadable date
    // and not to the missing one.
    test::LogCapture log;
    GameSaveManager::SaveKeyToFile("player.luckyWheel.lastDate", std::string("yesterday-ish"));
    EXPECT_EQ(MenuEventCheck::Decide(MenuEventCheck::ReadStored(kMorning)), Event::LuckyWheel);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "player.luckyWheel.lastDate"));
}

TEST_F(MenuEventStored, ANonNumericTutorialStepReadsAsTheFirstVisit) {
    GameSaveManager::SaveKeyToFile("player.tutorial.step", std::string("three"));
    // No wheel date is stored either, so the wheel would be due; the tutorial still wins because
    // it ranks higher.
    EXPECT_EQ(MenuEventCheck::Decide(MenuEventCheck::ReadStored(kMorning)), Event::Tutorial);
}

} // namespace
