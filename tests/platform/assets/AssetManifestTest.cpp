/*
 * Checks how the manifest.json files below an art folder become sprites, and how an SVG's size is
 * read from its text. Reading never stops at the first problem: each one becomes an error line,
 * the entry or file concerned is left out, and the rest still loads. The broken inputs are written
 * to a fresh temporary folder, while the good path uses the fixture art.
 */
#include "platform/assets/AssetManifest.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/assets/SvgSize.h"
#include "support/TempFolder.h"

using namespace brivex;
using brivex::test::TempFolder;

namespace {

// Keeps the expected error lines off the test output.
struct QuietLog {
    Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    ~QuietLog() { Log::SetSink(previous); }
};

TEST(AssetManifestTest, ReadsFixtureSpritesWithSizesPivotsSlicesAndAnchors) {
    AssetManifest manifest(test::FixtureAssets());
    EXPECT_TRUE(manifest.errors().empty());
    EXPECT_EQ(manifest.manifestCount(), 2);

    auto blue = manifest.WithAddress("test_blue");
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0]->sizePx, Vector2(240, 120)); // from the viewBox alone
    // One world unit is 100 pixels, so 240 by 120 becomes 2.4 by 1.2.
    EXPECT_EQ(blue[0]->WorldSize(), Vector2(2.4f, 1.2f));
    EXPECT_EQ(blue[0]->pivot, Vector2(0, 0));
    EXPECT_EQ(blue[0]->anchors.at("pilot"), Vector2(0.25f, 0.5f));
    EXPECT_TRUE(std::filesystem::exists(blue[0]->file));

    auto panel = manifest.WithAddress("test_panel");
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_TRUE(panel[0]->IsSliced());
    EXPECT_EQ(panel[0]->sizePx, Vector2(96, 96)); // "96px"
    EXPECT_EQ(panel[0]->pivot, Vector2(0.5f, 0.5f));

    auto set = manifest.WithAddress("map_Test");
    ASSERT_EQ(set.size(), 2u);
    // The order within an address matters, because a load of a single asset takes the first entry.
    EXPECT_EQ(set[0]->name, "BG1");
    EXPECT_EQ(set[1]->name, "BG2");
    EXPECT_EQ(manifest.WithLabel("test_shapes").size(), 3u);
    EXPECT_EQ(manifest.Addresses(), (std::set<std::string>{"map_Test", "test_blue", "test_panel", "test_red"}));
    EXPECT_EQ(manifest.Labels(), (std::set<std::string>{"test_shapes"}));
}

// Holds one faulty entry as raw JSON and a piece of the error it must cause. The piece names the
// address in brackets where the entry has one, so the author of the art can find it.
struct BrokenEntry {
    const char* entry;
    const char* expectedInError;
};

TEST(AssetManifestTest, EachBrokenEntryIsReportedByNameAndSkipped) {
    // The borders in "s2" add up to 30 + 30 = 60, more than the 40 pixels of ok.svg. The last
    // entry has no address to be named by, so it is reported by its position.
    const BrokenEntry cases[] = {
        {R"({"file": "ok.svg"})", "no \"address\""},
        {R"({"address": "gone", "file": "missing.svg"})", "(gone): file missing.svg is missing"},
        {R"({"address": "nofile"})", "(nofile): no \"file\""},
        {R"({"address": "png", "file": "picture.png"})", "(png): file picture.png is not an SVG"},
        {R"({"address": "nosize", "file": "nosize.svg"})", "(nosize): file nosize.svg: no width, height or viewBox"},
        {R"({"address": "pct", "file": "percent.svg"})", "(pct): file percent.svg: width or height is not a size"},
        {R"({"address": "p", "file": "ok.svg", "pivot": [0.5]})", "(p): \"pivot\" is not [x, y]"},
        {R"({"address": "s", "file": "ok.svg", "slice": [1, 2, 3]})", "(s): \"slice\" is not"},
        {R"({"address": "s2", "file": "ok.svg", "slice": [30, 0, 30, 0]})", "(s2): \"slice\" borders are larger"},
        {R"({"address": "l", "file": "ok.svg", "labels": "one"})", "(l): \"labels\" is not a list"},
        {R"({"address": "a", "file": "ok.svg", "anchors": {"pilot": "x"}})", "(a): anchor \"pilot\" is not [x, y]"},
        {R"({"address": "set", "name": 3, "file": "ok.svg"})", "(set): \"name\" is not a text"},
        {R"("just text")", "entry 1: not an object"},
    };
    QuietLog quiet;
    for (const auto& c : cases) {
        // A new folder for every case keeps one faulty manifest from adding errors to the next.
        TempFolder folder;
        folder.Write("art/x/ok.svg", test::SquareSvg(40, 40));
        folder.Write("art/x/picture.png", "not a picture");
        folder.Write("art/x/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
        folder.Write("art/x/percent.svg", "<svg width=\"100%\" height=\"100%\"></svg>");
        // The good entry comes first and is number 0, which makes the faulty one "entry 1". It
        // also shows that an error skips one entry and not the whole file.
        folder.Write("art/x/manifest.json", std::string(R"({"sprites": [{"address": "good", "file": "ok.svg"}, )") +
                                                 c.entry + "]}");
        AssetManifest manifest(folder.path());
        ASSERT_EQ(manifest.errors().size(), 1u) << c.entry;
        EXPECT_NE(manifest.errors()[0].find(c.expectedInError), std::string::npos) << manifest.errors()[0];
        EXPECT_NE(manifest.errors()[0].find("manifest.json"), std::string::npos) << manifest.errors()[0];
        EXPECT_EQ(manifest.sprites().size(), 1u) << "the good entry still loads: " << c.entry;
    }
}

// Address and name together must be unique across all manifests, not just within one. The 10 by 10
// sprite from art/a has to win, so the folders must be read in a fixed order, which a directory
// iterator does not promise by itself.
TEST(AssetManifestTest, DuplicateNameInAnAddressIsReportedAndTheFirstKept) {
    QuietLog quiet;
    TempFolder folder;
    folder.Write("art/a/one.svg", test::SquareSvg(10, 10));
    folder.Write("art/b/two.svg", test::SquareSvg(20, 20));
    folder.Write("art/a/manifest.json", R"({"sprites": [{"address": "map_X", "name": "BG1", "file": "one.svg"}]})");
    folder.Write("art/b/manifest.json", R"({"sprites": [{"address": "map_X", "name": "BG1", "file": "two.svg"}]})");
    AssetManifest manifest(folder.path());
    ASSERT_EQ(manifest.errors().size(), 1u);
    EXPECT_NE(manifest.errors()[0].find("map_X/BG1"), std::string::npos) << manifest.errors()[0];
    ASSERT_EQ(manifest.WithAddress("map_X").size(), 1u);
    EXPECT_EQ(manifest.WithAddress("map_X")[0]->sizePx, Vector2(10, 10));
}

TEST(AssetManifestTest, UnreadableManifestIsReportedAndOthersStillLoad) {
    QuietLog quiet;
    TempFolder folder;
    folder.Write("art/good/ok.svg", test::SquareSvg(10, 10));
    folder.Write("art/good/manifest.json", R"({"sprites": [{"address": "fine", "file": "ok.svg"}]})");
    // This text breaks off and cannot be parsed, while the next one is valid JSON but a list. The
    // two get different messages, and neither keeps "fine" from loading.
    folder.Write("art/bad/manifest.json", R"({"sprites": [ {"address": )");
    folder.Write("art/shape/manifest.json", R"([1, 2])");
    AssetManifest manifest(folder.path());
    ASSERT_EQ(manifest.errors().size(), 2u);
    EXPECT_NE(manifest.errors()[0].find("bad/manifest.json: not valid JSON"), std::string::npos);
    EXPECT_NE(manifest.errors()[1].find("shape/manifest.json: expected an object"), std::string::npos);
    EXPECT_TRUE(manifest.HasAddress("fine"));
}

// A missing folder is reported like any other problem and leaves an empty manifest, without an
// exception.
TEST(AssetManifestTest, MissingArtFolderIsOneError) {
    QuietLog quiet;
    TempFolder folder;
    AssetManifest manifest(folder.path() / "nowhere");
    ASSERT_EQ(manifest.errors().size(), 1u);
    EXPECT_TRUE(manifest.sprites().empty());
}

TEST(SvgSizeTest, ReadsWidthHeightOrViewBox) {
    struct Case {
        const char* svg;
        float w, h; // 0: no size
    };
    // Width and height win over the viewBox, so the first case gives 240 by 120 and not 10 by 10.
    // The names must match whole, or stroke-width and data-width would be taken for width. Pixels
    // are the only unit accepted, and a negative size counts as none.
    const Case cases[] = {
        {R"(<svg width="240" height="120" viewBox="0 0 10 10">)", 240, 120},
        {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0,0,64,32">)", 64, 32},
        {R"(<svg stroke-width="3" width='50px' height='20px'>)", 50, 20},
        {R"(<svg data-width="9" viewBox="0 0 30 40">)", 30, 40},
        {R"(<svg width="2in" height="1in">)", 0, 0},
        {R"(<svg viewBox="0 0 -5 10">)", 0, 0},
        {R"(<html>)", 0, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto size = SvgSize::FromText(c.svg, &error);
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.svg;
            // A refused text must also say why, since the manifest puts this reason into its own
            // error line.
            EXPECT_FALSE(error.empty()) << c.svg;
        } else {
            ASSERT_TRUE(size) << c.svg << ": " << error;
            EXPECT_EQ(*size, Vector2(c.w, c.h)) << c.svg;
        }
    }
}

} // namespace
