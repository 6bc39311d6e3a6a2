#include <gtest/gtest.h>

#include "app/AutomationDriver.h"
#include "platform/input/Input.h"

using namespace brivex;

TEST(AutomationScript, ParseErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* error; // empty: parses
    };
    const Case cases[] = {
        {"wait 1\n# a comment\n\ntap PauseButton\nexpect-text CoinsText x 120\nquit\n", ""},
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"tap\n", "line 1: \"tap\" takes 1 argument(s), got 0"},
        {"wait soon\n", "line 1: \"soon\" is not a number of seconds or pixels"},
        {"until-scene Menu -4\n", "line 1: \"-4\" is not a number of seconds or pixels"},
        {"autopilot maybe\n", "line 1: autopilot takes on or off"},
        {"swipe 1 2 3\n", "line 1: \"swipe\" takes 4 argument(s), got 3"},
        {"wait 1\nkey Nonexistent\n", "line 2: there is no key \"Nonexistent\" (keys: "},
        {"key space\nkey ESCAPE\nkey w\nkey Up\n", ""},
    };
    for (const Case& c : cases) {
        const std::string error = AutomationScript::Parse(c.script).error;
        // A script with no expected error must give an empty one. Otherwise the expected text only
        // has to begin the error, so the list of key names after "(keys: " can change without
        // breaking this test.
        if (*c.error == 0) EXPECT_EQ(error, "") << c.script;
        else EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
    }
    // The last argument takes the rest of the line, spaces included, so a shown text or a saved
    // name needs no quotes.
    auto ok = AutomationScript::Parse("expect-text CoinsText x 120\nexpect-key player.name Ada Lovelace\n");
    ASSERT_EQ(ok.commands.size(), 2u);
    EXPECT_EQ(ok.commands[0].args, (std::vector<std::string>{"CoinsText", "x 120"}));
    EXPECT_EQ(ok.commands[1].args[1], "Ada Lovelace");
}

// Key names are the game's own spellings whatever case the script uses.
TEST(AutomationScript, KeyNamesAreReadInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"space", "Space"}, {"ESCAPE", "Escape"}, {"escape", "Escape"}, {"w", "W"}, {"down", "Down"}, {"Return", "Return"}};
    for (const auto& [written, meant] : cases) {
        // The parser itself puts the game's spelling into the command, so "ESCAPE" is already
        // "Escape" before a driver sees it.
        const auto parsed = AutomationScript::Parse(std::string("key ") + written + "\n");
        ASSERT_EQ(parsed.error, "") << written;
        EXPECT_EQ(parsed.commands.at(0).args.at(0), meant);
    }
}

namespace {
// The world must be declared before input, whose initializer registers the service in it.
struct Fixture {
    World world;
    Input* input = world.SetService(std::make_unique<Input>());
    std::vector<PointerEvent> seen;
    std::map<std::string, std::string> save{{"player.currency.coins", "120"}};

    AutomationDriver* Start(const std::string& script) {
        auto parsed = AutomationScript::Parse(script);
        EXPECT_EQ(parsed.error, "");
        AutomationHooks hooks;
        // Every object reports the same rectangle, 50 by 20 at (100, 200), so the centre of a tap
        // is x = 100 + 25 = 125 and y = 200 + 10 = 210.
        hooks.screenRectOf = [](GameObject&) { return std::optional<PixelRect>(PixelRect{100, 200, 50, 20}); };
        hooks.textOf = [](GameObject& o) { return std::optional<std::string>(o.name() == "CoinsText" ? "x 120" : ""); };
        // This hook captures the fixture's address, so a Fixture must not be copied or moved once
        // Start has been called.
        hooks.readSaveKey = [this](const std::string& k) -> std::optional<std::string> {
            auto it = save.find(k);
            return it == save.end() ? std::nullopt : std::optional(it->second);
        };
        return world.SetService(std::make_unique<AutomationDriver>(parsed.commands, hooks));
    }
    void Run(AutomationDriver* d, int maxFrames = 100000) {
        // The frame limit ends a script that would never finish. Events are gathered after each
        // step, because the tests look at them only when the run is over.
        for (int i = 0; i < maxFrames && !d->finished(); ++i) {
            world.Step(1.0f / 60);
            for (const auto& e : input->PointerEvents()) seen.push_back(e);
        }
    }
};
} // namespace

TEST(AutomationDriver, TapPressesTheCentreAndExpectationsPass) {
    Fixture f;
    f.world.CreateObject("PauseButton");
    f.world.CreateObject("CoinsText");
    auto* d = f.Start("tap PauseButton\nexpect-text CoinsText x 120\nexpect-key player.currency.coins 120\nwait 0.5\nquit\n");
    f.Run(d);
    EXPECT_EQ(d->exitCode(), 0) << d->message();
    // A tap is exactly one press and one release. The half second of waiting in the script gives a
    // stray third event time to show up here.
    ASSERT_EQ(f.seen.size(), 2u);
    EXPECT_EQ(f.seen[0].phase, PointerPhase::Down);
    EXPECT_EQ(f.seen[1].phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(f.seen[0].screen.x, 125);
    EXPECT_FLOAT_EQ(f.seen[0].screen.y, 210);
}

TEST(AutomationDriver, FailuresStopWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\ntap NoSuchButton\n", "script line 2 (tap): no active object named \"NoSuchButton\""},
        {"expect-text CoinsText x 99\n", "script line 1 (expect-text): \"CoinsText\" shows \"x 120\", not \"x 99\""},
        {"expect-key player.level 3\n", "script line 1 (expect-key): the save file has no key \"player.level\""},
        {"until-scene Menu 2\n", "script line 1 (until-scene): waited 2 s and the scene is still \"\", not \"Menu\""},
        {"expect-hidden CoinsText\n", "script line 1 (expect-hidden): \"CoinsText\" is visible"},
        {"until-visible NoSuchPanel 0.5\n",
         "script line 1 (until-visible): waited 0.5 s and \"NoSuchPanel\" never became visible"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each script keeps one failure from affecting the next. It loads no
        // scene, which is why the until-scene message reports the scene as "".
        Fixture f;
        f.world.CreateObject("CoinsText");
        auto* d = f.Start(c.script);
        // 600 frames of 1/60 s are 10 seconds, well beyond the longest wait in the table, 2
        // seconds, so a driver that is still running has missed its own time limit.
        f.Run(d, 600);
        EXPECT_TRUE(d->finished()) << c.script;
        EXPECT_EQ(d->exitCode(), 1) << c.script;
        EXPECT_EQ(d->message(), c.message);
    }
}
