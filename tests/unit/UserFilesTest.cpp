#include "app/UserFiles.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* base;
    const char* home;
    const char* settings;
    const char* state;
};

TEST(UserFiles, FollowTheXdgFoldersThenTheHome) {
    const PathCase cases[] = {
        {"/x/conf", "/home/p", "/x/conf/mireholt/settings.ini", "/x/conf/mireholt/state.ini"},
        {nullptr, "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"", "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"relative", "/home/p", "/home/p/.config/mireholt/settings.ini", "/home/p/.local/state/mireholt/state.ini"},
        {"/x", nullptr, "/x/mireholt/settings.ini", "/x/mireholt/state.ini"},
        {nullptr, nullptr, "", ""},
        {"", "", "", ""},
    };
    for (const PathCase& c : cases) {
        const std::string label = std::string(c.base ? c.base : "(unset)") + " " + (c.home ? c.home : "(unset)");
        EXPECT_EQ(UserFiles::settingsPath(c.base, c.home), c.settings) << label;
        EXPECT_EQ(UserFiles::statePath(c.base, c.home), c.state) << label;
    }
}

}  // namespace
