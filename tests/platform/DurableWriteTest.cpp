/*
 * Checks that writing a file whole replaces only what may be replaced, and that a refusal gives a
 * reason. Real pipes, links and folders are made in a temporary folder, then the write is tried on
 * them and the disk is inspected. What stood at a refused name must keep its type, and a link's
 * target must keep its content.
 */
#include "platform/DurableWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TempFolder.h"

using namespace brivex;

namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only a regular file or a new name is replaced: whatever else stands at the name stays as it
// was, and no folder is made on the way.
TEST(DurableWriteTest, ReplacesOnlyARegularFileOrANewName) {
    test::TempFolder folder;
    const fs::path pipe = folder.path() / "pipe.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const fs::path target = folder.Write("target.txt", "kept");
    const fs::path link = folder.path() / "link.png";
    fs::create_symlink(target, link);
    fs::create_directories(folder.path() / "folder.png");

    struct Case {
        fs::path path;
        bool replaced;
    };
    // The calls to Write run while this table is built, so old.png exists before the first case is
    // tried.
    const Case cases[] = {
        {folder.path() / "new.png", true},
        {folder.Write("old.png", "old"), true},
        {pipe, false},
        {link, false},
        {folder.path() / "folder.png", false},
        {folder.path() / "missing" / "shot.png", false},
    };
    for (const Case& c : cases) {
        // symlink_status looks at the link itself; plain status would follow it and report the
        // type of target.txt.
        const auto before = fs::symlink_status(c.path).type();
        std::string reason;
        EXPECT_EQ(DurableWrite::ReplaceFile(c.path, "picture", reason), c.replaced) << c.path << ": " << reason;
        if (!c.replaced) {
            EXPECT_FALSE(reason.empty()) << c.path;
            EXPECT_EQ(fs::symlink_status(c.path).type(), before) << c.path;
        }
    }
    EXPECT_EQ(Content(folder.path() / "old.png"), "picture");
    EXPECT_EQ(Content(target), "kept");
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
    // Nothing but what was there and the two pictures: no temporary copy is left.
    size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++names;
    // The six are pipe.png, target.txt, link.png, folder.png, old.png and new.png.
    EXPECT_EQ(names, 6u);
}

TEST(DurableWriteTest, AFileIsNeverWrittenThroughALink) {
    test::TempFolder folder;
    // The link has the name of a save's temporary file, so a writer that followed it would
    // overwrite elsewhere.txt.
    const fs::path target = folder.Write("elsewhere.txt", "theirs");
    const fs::path link = folder.path() / "savedata.json.tmp";
    fs::create_symlink(target, link);
    std::string reason;
    EXPECT_FALSE(DurableWrite::WriteFile(link, "ours", reason));
    EXPECT_EQ(Content(target), "theirs");
}

} // namespace
