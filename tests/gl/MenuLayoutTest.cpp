#include "PlayedGame.h"

#include "files/SettingsTable.h"
#include "screens/ControlsScreen.h"
#include "screens/GameOverScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PauseMenu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The whole game in a window of a given size, its menus driven frame by
// frame.
class MenuLayout : public PlayedGame {
protected:
    void start(int width, int height, float textScale, bool captions = false) {
        Settings settings;
        settings.width = width;
        settings.height = height;
        settings.textScale = textScale;
        settings.captions = captions;
        game = std::make_unique<Game>(settings);
        game->useWindow(GlContext::window());
        game->buildRenderer();
    }
    void frames(int count) {
        for (int shown = 0; shown < count; ++shown) frame();
    }
    void press(int key) {
        game->onKey(key, GLFW_PRESS);
        frames(2);
    }
    void openOptions() {
        press(GLFW_KEY_P);
        press(GLFW_KEY_DOWN);
        press(GLFW_KEY_ENTER);
        // A panel sizes itself in its first frame, unseen.
        frames(2);
    }
    const OptionsScreen& options() {
        const auto* screen = dynamic_cast<const OptionsScreen*>(game->menus().top());
        EXPECT_NE(screen, nullptr) << "Options is not on top";
        return *screen;
    }
    static ImGuiWindow* panel(const char* title) { return ImGui::FindWindowByName(title); }
    // The height the panel's letters are drawn at, in window pixels.
    static float lettersHeight(const char* title) {
        const ImGuiWindow* window = panel(title);
        return window != nullptr && window->Active ? window->FontWindowScale * ImGui::GetIO().Fonts->Fonts[0]->FontSize
                                                   : 0.0f;
    }
    // The box the panel's rows scroll in.
    static ImGuiWindow* box(const char* title) {
        ImGuiWindow* window = panel(title);
        return window != nullptr && !window->DC.ChildWindows.empty() ? window->DC.ChildWindows[0] : nullptr;
    }
};

// At every text size the letters of each panel are that many times their
// height at 1, from the first frames to long after, and the panel shows
// (it neither collapses to nothing nor to a small box).
TEST_F(MenuLayout, EveryPanelDrawsItsLettersAtTheTextSizeForAsLongAsItIsOpen) {
    const auto openPause = [this] { press(GLFW_KEY_P); };
    const auto openOver = [this] {
        catchPlayer();
        frames(2);
    };
    const auto openOptionsScreen = [this] { openOptions(); };
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {PauseMenu::title, openPause}, {OptionsScreen::title, openOptionsScreen}, {"GAME OVER", openOver}};
    for (const glm::ivec2& size : {glm::ivec2(640, 360), glm::ivec2(1280, 720), glm::ivec2(3840, 2160)}) {
        for (const auto& [title, open] : screens) {
            std::vector<float> heights;
            for (const float scale : {1.0f, 0.75f, 1.5f, 2.0f}) {
                start(size.x, size.y, scale);
                open();
                const float first = lettersHeight(title);
                frames(30);
                heights.push_back(lettersHeight(title));
                EXPECT_EQ(heights.back(), first) << title << " at " << scale << " changed while open";
                const ImGuiWindow* window = panel(title);
                ASSERT_NE(window, nullptr) << title;
                EXPECT_GT(window->Size.y, 3.0f * heights.back()) << title << " at " << scale << " has collapsed";
                EXPECT_NEAR(heights.back() / heights.front(), scale, 0.06f * scale)
                    << title << " at text size " << scale << ", " << size.x << "x" << size.y;
            }
            EXPECT_GE(heights.back(), 1.8f * heights.front()) << title;
        }
    }
}

// The text size changed in Options holds there at once: Right up to 2,
// then back down to 1, the panel's letters follow each step and stay, and
// the focused row stays in view as the rows grow.
TEST_F(MenuLayout, TextSizeChangedInOptionsHoldsWhileOptionsStaysOpen) {
    start(1280, 720, 1.0f);
    openOptions();
    const float atOne = lettersHeight(OptionsScreen::title);
    // From the first row, Up goes round to Back, Reset, then the settings'
    // rows from the last.
    std::vector<const SettingRow*> shown;
    for (const SettingRow& row : SettingsTable::rows())
        if (row.inOptions) shown.push_back(&row);
    int textRow = 0;
    while (std::string(shown[textRow]->key) != "text_scale") ++textRow;
    for (int up = 0; up < static_cast<int>(shown.size()) + 2 - textRow; ++up) press(GLFW_KEY_UP);
    ASSERT_EQ(options().shownRows().focused(), textRow);
    for (int right = 0; right < 20; ++right) press(GLFW_KEY_RIGHT);
    frames(30);
    EXPECT_NEAR(lettersHeight(OptionsScreen::title), 2.0f * atOne, 0.05f * atOne);
    EXPECT_TRUE(options().shownRows().box().keeps(textRow)) << "the larger rows hid the focus";
    for (int left = 0; left < 20; ++left) press(GLFW_KEY_LEFT);
    frames(30);
    EXPECT_NEAR(lettersHeight(OptionsScreen::title), atOne, 0.03f * atOne);
}

// Controls' two-line swap message and every description of Options come and
// go in the same panel: its size and place stay.
TEST_F(MenuLayout, PanelsKeepTheirSizeAndPlaceWhileUsed) {
    start(1280, 720, 1.0f);
    openOptions();
    const ImGuiWindow* optionsPanel = panel(OptionsScreen::title);
    ASSERT_NE(optionsPanel, nullptr);
    const ImVec2 place = optionsPanel->Pos;
    const ImVec2 size = optionsPanel->Size;
    for (int row = 0; row < 30; ++row) {
        press(GLFW_KEY_DOWN);
        EXPECT_EQ(optionsPanel->Pos.y, place.y) << "row " << options().shownRows().focused();
        EXPECT_EQ(optionsPanel->Size.y, size.y) << "row " << options().shownRows().focused();
        EXPECT_EQ(optionsPanel->Size.x, size.x) << "row " << options().shownRows().focused();
    }
    press(GLFW_KEY_ESCAPE);
    press(GLFW_KEY_DOWN);
    press(GLFW_KEY_ENTER);
    frames(2);
    const auto* controls = dynamic_cast<const ControlsScreen*>(game->menus().top());
    ASSERT_NE(controls, nullptr);
    const ImGuiWindow* controlsPanel = panel(ControlsScreen::title);
    ASSERT_NE(controlsPanel, nullptr);
    const ImVec2 before = controlsPanel->Size;
    const float firstRow = controlsPanel->DC.ChildWindows[0]->Size.y;
    press(GLFW_KEY_ENTER);
    press(GLFW_KEY_S);
    ASSERT_NE(controls->said().find("which takes"), std::string::npos) << controls->said();
    frames(5);
    EXPECT_EQ(controlsPanel->Size.x, before.x);
    EXPECT_EQ(controlsPanel->Size.y, before.y);
    EXPECT_EQ(controlsPanel->DC.ChildWindows[0]->Size.y, firstRow) << "the message took room from the rows";
}

// With captions on, a list loses one row at most to their band, shows whole
// rows only, and stands still when a caption comes.
TEST_F(MenuLayout, CaptionsCostAListOneRowAtMostAndMoveNoPanel) {
    const auto shownBox = [&](bool captions) {
        start(1280, 720, 1.0f, captions);
        openOptions();
        return options().shownRows().box().last();
    };
    const ScrollBox::Drawn without = shownBox(false);
    const ScrollBox::Drawn with = shownBox(true);
    const auto wholeRows = [](const ScrollBox::Drawn& box) { return (box.height + box.gap) / box.pitch; };
    EXPECT_LE(wholeRows(without) - wholeRows(with), 1.0f + 1e-3f);
    EXPECT_NEAR(wholeRows(with), std::round(wholeRows(with)), 1e-3f) << "a row cut at the box's foot";
    const ImVec2 place = panel(OptionsScreen::title)->Pos;
    game->renderer().showCaption("[bear growls, behind]", game->round().now());
    frames(3);
    EXPECT_EQ(panel(OptionsScreen::title)->Pos.y, place.y);
}

// The wheel over Options scrolls it to its last row, the focus coming
// along; a box dragged elsewhere stays there until the keys move the focus.
TEST_F(MenuLayout, TheWheelScrollsToTheLastRowAndADraggedBoxStays) {
    start(1280, 720, 1.0f);
    openOptions();
    for (int notch = 0; notch < 10; ++notch) {
        game->onScroll(-1.0);
        frames(1);
        EXPECT_TRUE(options().shownRows().box().keeps(options().shownRows().focused())) << "notch " << notch;
    }
    ImGuiWindow* rows = box(OptionsScreen::title);
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(rows->ScrollMax.y, 0.0f) << "Options fits without scrolling: nothing to check";
    EXPECT_EQ(rows->Scroll.y, rows->ScrollMax.y);

    // Near the top, where the focus the wheel took along is out of view.
    const float dragged = std::round(rows->ScrollMax.y * 0.1f);
    ASSERT_GE(options().shownRows().focused(), 11) << "the focus is not where the check needs it";
    ImGui::SetScrollY(rows, dragged);
    frames(10);
    EXPECT_EQ(rows->Scroll.y, dragged) << "the box went back after the drag";
    press(GLFW_KEY_DOWN);
    frames(1);
    EXPECT_TRUE(options().shownRows().box().keeps(options().shownRows().focused()));
}

// After every move of the keys the focused row stands whole in the box with
// a row to spare, in the smallest window at the largest text.
TEST_F(MenuLayout, TheKeysKeepTheFocusedRowWholeInView) {
    start(640, 360, 2.0f);
    openOptions();
    for (const int key : {GLFW_KEY_DOWN, GLFW_KEY_UP}) {
        for (int move = 0; move < 25; ++move) {
            press(key);
            frames(1);
            const MenuRows& rows = options().shownRows();
            EXPECT_TRUE(rows.box().keeps(rows.focused())) << "row " << rows.focused();
        }
    }
}

}  // namespace
