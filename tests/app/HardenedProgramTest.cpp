// The program refuses what it cannot do well, before doing any of it, and says when a run's
// progress could not be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;
using test::RunProgram;

namespace {

namespace fs = std::filesystem;

// Drives the game through RunProgram and judges each run by its exit status, its error text and
// the files it leaves in a temporary data folder. Headless puts the shared arguments first (no
// window, seed 3, the data folder) and appends those of the test; two runs spell out their own
// list because their data folder is not the root of a TempFolder. The statuses tell the outcomes
// apart: 2 for a refused command line, 1 for a script that fails, 3 for a last save that failed, 0
// for a good end.
std::vector<std::string> Headless(const test::TempFolder& data, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--seed", "3", "--data-dir", data.path().string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A folder that was not created counts as empty. The existence check must come first, since
// fs::is_empty throws on a missing path.
bool IsEmpty(const fs::path& folder) { return !fs::exists(folder) || fs::is_empty(folder); }

TEST(HardenedProgramTest, AnUnknownSceneIsRefusedWithTheUsageBeforeAnyFileIsWritten) {
    test::TempFolder data;
    const auto run = RunProgram(Headless(data, {"--frames", "5", "--scene", "Nope"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("there is no scene \"Nope\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Gameplay"), std::string::npos) << "the scenes there are: " << run.err;
    EXPECT_NE(run.err.find("Usage: brivex"), std::string::npos) << run.err;
    EXPECT_TRUE(IsEmpty(data.path())) << "no launch work before the check";
}

TEST(HardenedProgramTest, AModeThatDisagreesWithTheSceneIsRefused) {
    test::TempFolder data;
    // Both values are valid alone; only the pair is refused, because Gameplay is the endless
    // race's scene.
    const auto run = RunProgram(Headless(data, {"--frames", "5", "--scene", "Gameplay", "--mode", "academy"}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--mode academy is raced in the scene \"AcademyGameplay\""), std::string::npos) << run.err;
}

TEST(HardenedProgramTest, TheModeOpensTheRaceOfThatMode) {
    // No --scene is passed here, so the mode alone has to pick the scene.
    const std::pair<const char*, const char*> cases[] = {{"academy", "AcademyGameplay"}, {"endless", "Gameplay"}};
    for (const auto& [mode, scene] : cases) {
        test::TempFolder data;
        // For academy this gives "expect-scene AcademyGameplay", "wait 4", "expect-visible
        // Teacher", "quit". The inner parentheses are needed because + binds tighter than ?:, and
        // the std::string around mode makes == compare the characters, not two pointers.
        const fs::path script = data.Write("script.txt", std::string("expect-scene ") + scene + "\nwait 4\n" +
                                                             (std::string(mode) == "academy" ? "expect-visible Teacher\n"
                                                                                             : "expect-hidden Teacher\n") +
                                                             "quit\n");
        // A subfolder the test does not create, which keeps script.txt out of the game's own data.
        const fs::path saves = data.path() / "saves";
        const auto run = RunProgram({"--headless", "--seed", "3", "--data-dir", saves.string(), "--mode", mode,
                                     "--script", script.string()});
        EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
    }
}

TEST(HardenedProgramTest, AScriptThatIsNoFileOrTooLargeIsABadValue) {
    test::TempFolder data;
    fs::create_directories(data.path() / "scripts");
    // Larger than any script: a few MB of waits.
    std::string huge;
    while (huge.size() <= 4 * 1024 * 1024) huge += "wait 0\n";
    // Each line is 7 bytes, so the loop stops after 599187 lines at 4194309 bytes, 5 past the
    // limit of 4194304.
    const fs::path large = data.Write("large.txt", huge);
    struct Case {
        std::string script;
        const char* problem;
    };
    // Each path fails for a different reason, and the message must name it. /dev/zero has no end,
    // so a program that read it whole before checking would hang.
    const Case cases[] = {
        {(data.path() / "scripts").string(), "it is a folder"},
        {(data.path() / "nothing.txt").string(), "No such file or directory"},
        {"/dev/zero", "it is a device"},
        {large.string(), "it is larger than 4 MB"},
    };
    for (const Case& c : cases) {
        const auto run = RunProgram(Headless(data, {"--frames", "600", "--script", c.script}));
        EXPECT_EQ(run.status, 2) << c.script << ": " << run.err;
        EXPECT_NE(run.err.find("cannot read the script"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
    }
}

TEST(HardenedProgramTest, AnUnknownKeyInAScriptFailsWithItsLine) {
    test::TempFolder data;
    const fs::path script = data.Write("keys.txt", "key space\nkey ESCAPE\nkey Nonexistent\nquit\n");
    const auto run = RunProgram(Headless(data, {"--script", script.string()}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 3: there is no key \"Nonexistent\""), std::string::npos) << run.err;
}

// A headless run whose last save failed exits non-zero with the reason, and a folder left where
// the save writes its temporary copy is set aside at start rather than blocking every save.
TEST(HardenedProgramTest, ARunThatCouldNotSaveSaysSoInItsExitStatus) {
    test::TempFolder data;
    // Nothing can be created beneath a plain file, so the save fails whatever rights the user
    // running the test has.
    const fs::path notAFolder = data.Write("data", "a file where the data folder should be");
    const auto failed = RunProgram({"--headless", "--seed", "3", "--frames", "30", "--data-dir", notAFolder.string()});
    EXPECT_EQ(failed.status, 3) << failed.err;
    EXPECT_NE(failed.err.find("the last save failed"), std::string::npos) << failed.err;

    test::TempFolder blocked;
    // The inner folder keeps savedata.json.tmp from being empty, so a plain remove could not clear
    // it out of the way.
    fs::create_directories(blocked.path() / "savedata.json.tmp" / "inside");
    const auto run = RunProgram(Headless(blocked, {"--frames", "30"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(blocked.path() / "savedata.json"));
}

TEST(HardenedProgramTest, DataFilesThatAreFoldersNeverStopTheGame) {
    // One name per run, each in a fresh folder, so a failure points at a single blocked file.
    for (const char* name : {"savedata.json", "Localization.data", "preferences.json", "savedata.json.bak"}) {
        test::TempFolder data;
        fs::create_directories(data.path() / name / "inside");
        const auto run = RunProgram(Headless(data, {"--frames", "30"}));
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    }
}

// Codes the game does not know (an edited or older save) give the defaults, with one warning
// each, in the menu, the endless race and the academy.
TEST(HardenedProgramTest, UnknownCodesInTheSaveGiveTheDefaultsWithOneWarning) {
    for (const char* scene : {"Menu", "Gameplay", "AcademyGameplay"}) {
        test::TempFolder data;
        data.Write("savedata.json", R"({"player.vehicle.model": "nosuch", "player.pilot.helmet": "h99",
            "player.pilot.model": "pilot_x", "player.map.selected": "Map9", "player.academy.level": "9.9",
            "player.registration.completed": "Y", "player.tutorial.step": "3"})");
        // The long run gives code that looks the vehicle up again and again time to repeat its
        // warning.
        const auto run = RunProgram(Headless(data, {"--scene", scene, "--frames", "1800"}));
        EXPECT_EQ(run.status, 0) << scene << ": " << run.err;
        const std::string warning = "unknown vehicle \"nosuch\"";
        const size_t first = run.err.find(warning);
        EXPECT_NE(first, std::string::npos) << scene << ": " << run.err;
        // Searching from first + 1 finds a second copy only. If there was no first one, npos + 1
        // wraps to 0 and this search also finds nothing, so just the check above fails.
        EXPECT_EQ(run.err.find(warning, first + 1), std::string::npos) << scene << ": warned more than once";
    }
}

} // namespace
