#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"

namespace engine {

/// A ribbon that its object leaves behind in the world. It starts at the object, and is wiped when it is disabled.
class TrailRenderer : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    void Clear() { marks.clear(); }

    /// When it is off, what is there fades away.
    bool emitting = true;
    float time = 0.3f;  // seconds that each part of it lasts
    Clock clock = Clock::Game;
    /// Widths are in the object's units.
    RibbonStyle style{.width = 0.1f, .taper = 0, .endColor{1, 1, 1, 0}};

private:
    /// Where the object was.
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    /// 1 or more once it has faded.
    float AgeOf(const Mark& mark) const { return static_cast<float>(Time::Now(clock) - mark.time) / time; }
    float WorldWidth() const { return style.width * Owner().WorldMatrix().Scale(); }

    std::deque<Mark> marks;  // the newest first
    bool wasEmitting = false;
};

}  // namespace engine
