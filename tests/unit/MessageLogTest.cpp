/*
 * Feeds two logs of timed lines with times given as plain numbers of seconds, so no test waits on
 * a real clock. Lines go in through add with the time they came, and visible answers for a given
 * time with the lines still showing, oldest first, each with its alpha. One log keeps every
 * message as its own line, while the other merges repeats into one counted line and shows lines
 * for longer.
 */
#include "hud/CaptionLog.h"
#include "hud/MessageLog.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> textsOf(const std::vector<ShownLine>& lines) {
    std::vector<std::string> texts;
    for (const ShownLine& line : lines) texts.push_back(line.text);
    return texts;
}

TEST(MessageLog, ShowsAMessageFullyThenFadesItOutAndDropsIt) {
    MessageLog log;
    EXPECT_TRUE(log.visible(0.0).empty());
    log.add("[sound deactivated]", 10.0);
    struct Case {
        double at;
        float alpha;
    };
    // A message added at 10.0 is whole through 11.5 and gone at 12.0, so at 11.75 half of the fade
    // is left and at 11.95 a tenth.
    const Case cases[] = {{10.0, 1.0f}, {11.5, 1.0f}, {11.75, 0.5f}, {11.95, 0.1f}};
    for (const Case& c : cases) {
        const std::vector<ShownLine> lines = log.visible(c.at);
        ASSERT_EQ(lines.size(), 1u) << c.at;
        EXPECT_EQ(lines[0].text, "[sound deactivated]");
        EXPECT_NEAR(lines[0].alpha, c.alpha, 1e-4) << c.at;
    }
    EXPECT_TRUE(log.visible(10.0 + MessageLog::shownFor).empty());
}

TEST(MessageLog, NewestAtTheBottomEachOnItsOwnClock) {
    MessageLog log;
    log.add("first", 0.0);
    log.add("second", 1.0);
    EXPECT_EQ(textsOf(log.visible(1.0)), (std::vector<std::string>{"first", "second"}));
    // At 1.8 the first line is 1.8 seconds old and already fading, while the second is 0.8 old and
    // whole.
    const std::vector<ShownLine> later = log.visible(1.8);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_LT(later[0].alpha, 1.0f);
    EXPECT_EQ(later[1].alpha, 1.0f);
    EXPECT_EQ(textsOf(log.visible(2.5)), (std::vector<std::string>{"second"}));
}

TEST(MessageLog, KeepsOnlyTheNewestFewWhenKeysComeQuickly) {
    MessageLog log;
    // The last message comes at 0.7 and the log is read at 0.8, so none has run out by age. The
    // three missing ones were pushed out by the line limit.
    for (int i = 0; i < 8; ++i) log.add("message " + std::to_string(i), 0.1 * i);
    const std::vector<std::string> texts = textsOf(log.visible(0.8));
    ASSERT_EQ(texts.size(), MessageLog::mostLines);
    EXPECT_EQ(texts.front(), "message 3");
    EXPECT_EQ(texts.back(), "message 7");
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
    // The spear came at 0.5 and so ended at 3.5; the growl's three seconds run from 2.0, not from
    // its first hearing at 0.0.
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
