// Every screen of the game, as a player reads it: tests/scripts/screen_walk.txt walks them all from
// a fresh data folder (registration, tour, first race and its panels, the home's sections and
// panels) in both languages at 16:9, 4:3 and 21:9, writing what each shows with the script verb
// "layout"; no screen may show a text too small to read, spilling out of its box or over another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/ScreenListing.h"
#include "support/TempFolder.h"

using namespace brivex;
using test::ListedObject;

namespace {

// Checks screens given as one JSON object per line, in three steps that build on each other.
// Made-up screens go through Parse to prove what ScreenFaults reports, then a real run proves that
// the layout verb writes what is drawn, and last the whole walk is played and each listing it
// leaves is judged by the same ScreenFaults. The width and height given when reading a listing
// must be those of the window it was made for.
std::vector<ListedObject> Parse(const std::string& lines, float width = 1280, float height = 720) {
    std::istringstream in(lines);
    return test::ParseScreen(in, width, height);
}

// The judge itself, on small screens made up to show each fault and what is not one.
TEST(ScreenListing, FaultsAreTextsTooSmallOutOfTheirBoxOrOverEachOther) {
    // The height serves both as the screen's and as the judge's measure, while the width stays
    // 1280. The number of faults must match exactly, so a fault reported twice fails too.
    struct Case {
        const char* what;
        std::string lines;
        float height;
        size_t faults;
    };
    // The box spans 100 to 300 across and 100 to 160 down, and the ink 120 to 220 and 105 to 155,
    // so the text lies well inside. The two-label cases are placed against these numbers.
    const std::string play = R"({"path":"Play","kind":"text","rect":[100,100,200,60],"alpha":1,"text":"play","textPx":40,"ink":[120,105,100,50]})";
    // "Long" has ink from 10 to 130 in a box from 20 to 120, 10 px out on both sides. "Over" has
    // ink from 150 across and 120 down, which covers 70 by 35 px of play's ink. "Under" starts at
    // 152 where play's ink ends at 155, and those 3 px are allowed. "Side" is 12 px at scale 0.8,
    // which is 15 px at full size.
    const Case cases[] = {
        {"a readable label", play, 720, 0},
        {"13 px at 720", R"({"path":"Hint","kind":"text","rect":[0,0,200,40],"alpha":1,"text":"hint","textPx":13,"ink":[0,0,40,15]})", 720, 1},
        {"14 px at 768 is under the share of the height",
         R"({"path":"Hint","kind":"text","rect":[0,0,200,40],"alpha":1,"text":"hint","textPx":14,"ink":[0,0,40,16]})", 768, 1},
        {"a line wider than its box",
         R"({"path":"Long","kind":"text","rect":[20,0,100,40],"alpha":1,"text":"a long line","textPx":20,"ink":[10,0,120,24]})", 720, 1},
        {"two labels over each other",
         play + "\n" + R"({"path":"Over","kind":"text","rect":[150,120,200,60],"alpha":1,"text":"over","textPx":40,"ink":[150,120,100,50]})",
         720, 1},
        {"two lines whose air touches",
         play + "\n" + R"({"path":"Under","kind":"text","rect":[100,152,200,30],"alpha":1,"text":"under","textPx":20,"ink":[120,152,100,24]})",
         720, 0},
        {"a small text under a panel drawn over it",
         R"({"path":"Hint","kind":"text","rect":[0,0,200,40],"alpha":1,"text":"hint","textPx":9,"ink":[0,0,40,12]})" "\n"
         R"({"path":"Dim","kind":"image","rect":[0,0,1280,720],"alpha":0.7})", 720, 0},
        {"a small card at a carousel's side, large enough at the front",
         R"({"path":"Side","kind":"text","rect":[0,0,200,40],"alpha":1,"scale":0.8,"text":"side","textPx":12,"ink":[0,0,40,14]})", 720, 0},
        {"a card peeking in at the screen's edge",
         R"({"path":"Peek","kind":"text","rect":[-100,0,200,40],"alpha":1,"text":"peek","textPx":9,"ink":[-100,0,140,12]})", 720, 0},
        {"a small text fading out", R"({"path":"Hint","kind":"text","rect":[0,0,200,40],"alpha":0.1,"text":"hint","textPx":9,"ink":[0,0,40,12]})", 720, 0},
    };
    for (const Case& c : cases) {
        const auto faults = test::ScreenFaults(Parse(c.lines, 1280, c.height), c.height);
        // The test for empty also guards front(), which must not be called on an empty vector.
        EXPECT_EQ(faults.size(), c.faults) << c.what << (faults.empty() ? "" : ": " + faults.front());
    }
}

// The verb lists what is drawn, where, with its text and size, and nothing that is hidden.
TEST(ScreenListing, TheLayoutVerbListsTheHomeAsDrawn) {
    // Two folders keep the script and the listing apart from the game's data.
    test::TempFolder data, out;
    // A fresh folder would open on the registration; this save leads to the home.
    std::filesystem::copy_file(std::string(BRIVEX_TEST_DIR) + "/fixtures/saves/registered_player.json", data.path() / "savedata.json");
    const std::string listing = (out.path() / "home.jsonl").string();
    // The stream is a temporary, closed at the end of the statement, so the script is whole on
    // disk before the program starts.
    std::ofstream(out.path() / "script.txt") << "until-visible PlayButton 10\nwait 1\nlayout " << listing << "\nquit\n";
    const auto run = test::RunProgram({"--headless", "--data-dir", data.path().string(), "--scene", "Menu", "--now",
                                       "2026-12-23T12:00:00Z", "--window", "1280x720", "--script",
                                       (out.path() / "script.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto screen = test::ReadScreen(listing, 1280, 720);
    const auto play = std::find_if(screen.begin(), screen.end(),
                                   [](const ListedObject& o) { return o.path.ends_with("HomePanel/PlayButton/Text"); });
    // Must stop the test here, since the lines below read through the iterator.
    ASSERT_NE(play, screen.end());
    EXPECT_EQ(play->text, "play");
    EXPECT_GE(play->textPx, 30);
    EXPECT_TRUE(test::Holds({0, 0, 1280, 720}, play->rect, 0));
    EXPECT_TRUE(test::Holds(play->rect, play->ink, 2));
    // Searches the whole path, so a child of the closed panel counts as much as the panel itself.
    EXPECT_TRUE(std::none_of(screen.begin(), screen.end(), [](const ListedObject& o) { return o.path.find("OptionsPanel") != std::string::npos; }))
        << "the closed options are not on screen";
}

struct Walk {
    const char* language;
    int width, height;
};

// Works on its own copy of the script, so the caller can fill the same template for each walk. At
// 1024x768 left is 102, right 819 and middle 384; multiplying by 8 before dividing by 10 keeps the
// rounding small, as 102 * 8 would give 816.
std::string Fill(std::string script, const Walk& walk, const std::string& out) {
    // The braces are escaped because a regular expression reads a bare { as a repeat count.
    const std::pair<const char*, std::string> values[] = {
        {"\\{language\\}", walk.language},
        {"\\{out\\}", out},
        {"\\{left\\}", std::to_string(walk.width / 10)},
        {"\\{right\\}", std::to_string(walk.width * 8 / 10)},
        {"\\{middle\\}", std::to_string(walk.height / 2)},
    };
    for (const auto& [tag, value] : values) script = std::regex_replace(script, std::regex(tag), value);
    return script;
}

TEST(ScreenWalk, EveryScreenIsReadableInBothLanguagesAtEveryShape) {
    std::ifstream in(std::string(BRIVEX_TEST_DIR) + "/scripts/screen_walk.txt");
    std::stringstream script;
    script << in.rdbuf();
    // 1280x720 is 16:9, 1024x768 is 4:3 and 1680x720 is 21:9, each in both languages.
    const Walk walks[] = {{"Italian", 1280, 720}, {"English", 1280, 720}, {"Italian", 1024, 768},
                          {"English", 1024, 768}, {"Italian", 1680, 720}, {"English", 1680, 720}};
    for (const Walk& w : walks) {
        const std::string shape = std::string(w.language) + " " + std::to_string(w.width) + "x" + std::to_string(w.height);
        // New folders for each walk: the game starts from registration again, and listings of an
        // earlier shape are not judged at this one's size.
        test::TempFolder data, out;
        std::ofstream(out.path() / "walk.txt") << Fill(script.str(), w, out.path().string());
        const auto run = test::RunProgram({"--headless", "--data-dir", data.path().string(), "--seed", "3", "--now",
                                           "2026-12-23T12:00:00Z", "--ads", "instant", "--window",
                                           std::to_string(w.width) + "x" + std::to_string(w.height), "--script",
                                           (out.path() / "walk.txt").string()});
        // A run that failed may have listed only part of the screens, so the test ends here and
        // the remaining shapes are not played.
        ASSERT_EQ(run.status, 0) << shape << ": " << run.err;
        int screens = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
            // The filled script lies in the same folder and is passed over by its extension.
            if (entry.path().extension() != ".jsonl") continue;
            ++screens;
            const auto listed = test::ReadScreen(entry.path().string(), static_cast<float>(w.width), static_cast<float>(w.height));
            for (const std::string& fault : test::ScreenFaults(listed, static_cast<float>(w.height))) {
                // Does not stop the test, so one run reports the faults of each screen, named
                // after its listing file.
                ADD_FAILURE() << shape << ", " << entry.path().stem().string() << ": " << fault;
            }
        }
        // A walk that wrote no listing would otherwise pass with nothing judged.
        EXPECT_GT(screens, 0) << shape;
    }
}

} // namespace
