#include "hud/CaptionLog.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> textsOf(const std::vector<ShownLine>& lines) {
    std::vector<std::string> texts;
    for (const ShownLine& line : lines) texts.push_back(line.text);
    return texts;
}

// A growl heard three times is one line, moved to the bottom and shown for
// three seconds from its last hearing; once gone, it counts from one again.
TEST(CaptionLog, RepeatsMergeIntoOneCountedLineThatFadesAfterThreeSeconds) {
    CaptionLog log;
    log.add("[bear growls, behind]", 0.0);
    log.add("[spear thrown]", 0.5);
    log.add("[bear growls, behind]", 1.0);
    log.add("[bear growls, behind]", 2.0);
    EXPECT_EQ(textsOf(log.visible(2.0)), (std::vector<std::string>{"[spear thrown]", "[bear growls, behind] x3"}));
    EXPECT_EQ(textsOf(log.visible(4.0)), (std::vector<std::string>{"[bear growls, behind] x3"}));
    EXPECT_NEAR(log.visible(4.75)[0].alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(log.visible(5.0).empty());
    log.add("[bear growls, behind]", 6.0);
    EXPECT_EQ(textsOf(log.visible(6.0)), (std::vector<std::string>{"[bear growls, behind]"}));
}

TEST(CaptionLog, ShowsTheThreeNewestLines) {
    CaptionLog log;
    for (const char* text : {"[a]", "[b]", "[c]", "[d]"}) log.add(text, 1.0);
    EXPECT_EQ(textsOf(log.visible(1.0)), (std::vector<std::string>{"[b]", "[c]", "[d]"}));
}

}  // namespace
