/*
 * Gives UI tests a canvas built from markup and fingers to touch it with. Send steps a frame after
 * every event, so a test can check the effect at once.
 */
#pragma once

#include "../engine_test.h"
#include "engine/core/host.h"
#include "engine/scene/input.h"
#include "engine/ui/geometry.h"

/// A screen of the canvas's reference size, so that a canvas unit is a pixel, in a paused game.
class UiTest : public EngineTest {
protected:
    using Kind = engine::InputEvent::Kind;
    using Vec2 = engine::Vec2;

    UiTest() {
        engine::Screen::Resize({2560, 1440});
        engine::Time::SetScale(0);
    }

    void AddCanvas(const std::string& objects) {
        AddScene("<Canvas name='Canvas'>" + objects + "</Canvas>");
        // The step lets the new objects be laid out before a test reads their positions.
        Step();
    }

    // The result is in screen pixels, so it can go straight to Down or Tap.
    static Vec2 At(std::string_view name) { return engine::ScreenAreaOf(Named(name)).Center(); }

    void Send(engine::InputEvent event) {
        engine::Input::Get().Push(std::move(event));
        Step();
    }
    void Down(Vec2 pixel, int finger = 0) { Send({Kind::FingerDown, finger, pixel}); }
    void Move(Vec2 pixel, int finger = 0) { Send({Kind::FingerMove, finger, pixel}); }
    void Up(Vec2 pixel, int finger = 0) { Send({Kind::FingerUp, finger, pixel}); }
    void Tap(Vec2 pixel) {
        Down(pixel);
        Up(pixel);
    }
};
