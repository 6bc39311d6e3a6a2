#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/DataFolder.h"

using namespace brivex;

namespace {

// One variable of the environment set (or unset) for a test, and put back as it was afterwards.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvironmentValue() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Where the game keeps the player's files when the command line names no folder.
TEST(DataFolder, TheDefaultPlaceFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/brivex-drivers"},
        {"", "/home/p", "/home/p/.local/share/brivex-drivers"},
        {nullptr, "/home/p", "/home/p/.local/share/brivex-drivers"},
        {nullptr, "", "./.local/share/brivex-drivers"},
        {nullptr, nullptr, "./.local/share/brivex-drivers"},
    };
    for (const Case& c : cases) {
        EnvironmentValue xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DataFolder::Default().string(), c.folder) << (c.xdg ? c.xdg : "(no XDG_DATA_HOME)");
    }
}

} // namespace
