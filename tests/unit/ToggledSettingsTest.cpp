#include "app/Game.h"
#include "files/SettingsFile.h"

#include "ScratchFolder.h"

#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class ToggledSettings : public ScratchFolder {};

// The line a key's press writes, as the player reads it on the console.
std::string press(Game& game, int key) {
    testing::internal::CaptureStdout();
    game.onKey(key, GLFW_PRESS);
    return testing::internal::GetCapturedStdout();
}

// F11 and F5 flip what Options shows, and the settings file keeps it at once,
// that value alone: the next game starts from there, so its first press of
// the key goes back.
TEST_F(ToggledSettings, FullScreenAndTheRenderScaleOutliveTheRun) {
    struct KeptFlip {
        int key;
        bool Settings::*value;
        const char* firstSays;
        const char* nextGameSays;
    };
    const KeptFlip flips[] = {
        {GLFW_KEY_F11, &Settings::fullscreen, "[full screen activated]\n", "[full screen deactivated]\n"},
        {GLFW_KEY_F5, &Settings::automaticScale, "[render scale set to full resolution]\n",
         "[render scale set to automatic]\n"},
    };
    const std::filesystem::path file = root / "settings.ini";
    for (const KeptFlip& flip : flips) {
        SCOPED_TRACE(testing::Message() << "key " << flip.key);
        std::filesystem::remove(file);
        Game game;
        game.keepFiles({"", file, ""});
        EXPECT_EQ(press(game, flip.key), flip.firstSays);

        std::ostringstream errors;
        const Settings kept = SettingsFile::load(file, errors);
        EXPECT_EQ(errors.str(), "");
        Settings expected;
        expected.*flip.value = !(expected.*flip.value);
        EXPECT_EQ(kept, expected);
        Game next(kept);
        EXPECT_EQ(press(next, flip.key), flip.nextGameSays);
    }
}

}  // namespace
