#pragma once

#include "GlContext.h"

#include "files/UsualWindow.h"
#include "renderer/Renderer.h"
#include "rules/Camera.h"
#include "rules/World.h"

#include <glm/glm.hpp>

#include <memory>

// The classic valley drawn without the game around it: its world, the camera
// at the player's start in the usual window, and a renderer with every
// program, image and target on the shared hidden window. After each test the
// renderer goes and the context is left as a frame's end leaves it, so
// nothing one test changes reaches another.
class DrawnValley : public GlTest {
protected:
    static constexpr int width = UsualWindow::width;
    static constexpr int height = UsualWindow::height;

    void SetUp() override {
        GlTest::SetUp();
        renderer = std::make_unique<Renderer>(world, width, height);
        const Player& start = world.player();
        placePlayer(start.position(), start.horizontalAngle(), start.verticalAngle());
        glViewport(0, 0, width, height);
    }

    void TearDown() override {
        renderer.reset();
        GlContext::leaveAsAFrameEnds();
        GlTest::TearDown();
    }

    // The player at `eye` looking along yaw and pitch, and the camera with it.
    void placePlayer(glm::vec3 eye, float yaw, float pitch) {
        world.placePlayer(eye, yaw, pitch);
        camera = Camera::of(world.player(), width, height, camera);
    }

    // A frame of play as the game runs it, the world held still: the time
    // moves the fire and the ripples on by `seconds`, then every pass draws
    // at the whole window's size.
    void playFrame(const RenderSwitches& switches, float seconds) {
        renderer->beginFrame(switches);
        renderer->advance(seconds);
        renderer->drawFrame(world, camera, switches, FrameQuality{}, 0.0, [](FrameStep) {});
    }

    World world;
    Camera camera;
    std::unique_ptr<Renderer> renderer;
};
