#include "input/InputNames.h"

#include "GlContext.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace {

// With GLFW up the printable keys take the layout's names (Xvfb's is US
// English): ";" where the file says "Semicolon"; the rest keep the file's.
TEST(InputNames, ShownNamesPrintableKeysByTheLayout) {
    ASSERT_NE(GlContext::window(), nullptr);
    const struct {
        InputCode input;
        const char* shown;
    } cases[] = {
        {{InputCode::Device::key, GLFW_KEY_W}, "W"},
        {{InputCode::Device::key, GLFW_KEY_SEMICOLON}, ";"},
        {{InputCode::Device::key, GLFW_KEY_SLASH}, "/"},
        {{InputCode::Device::key, GLFW_KEY_KP_8}, "Keypad 8"},
        {{InputCode::Device::key, GLFW_KEY_SPACE}, "Space"},
        {{InputCode::Device::key, GLFW_KEY_UP}, "Up"},
        {{InputCode::Device::mouse, GLFW_MOUSE_BUTTON_LEFT}, "Mouse Left"},
    };
    for (const auto& c : cases) EXPECT_EQ(InputNames::shown(c.input), c.shown) << c.shown;
}

}  // namespace
