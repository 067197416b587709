#pragma once

#include "engine/render/sorting_group.h"

namespace engine {

/// The root of a tree of rectangles, whose sizes are canvas units.
class Canvas : public SortingGroup {
public:
    enum class Space {
        Screen,  // covers the screen, over the whole world; world positions within it are pixels
        Camera,  // covers the camera's view, and sorts among the world's sprites by `order`
        World,   // stays where, and as large as, its object says
    };

    /// Always fits on the screen: a squarish screen keeps its width, a wide one its height.
    static constexpr Vec2 kReferenceSize{2560, 1440};

    static void Describe(Type<Canvas>& type);

    bool OnScreen() const override { return space == Space::Screen; }
    /// Pixels for each unit of a canvas that covers the screen.
    float ScaleFactor() const;
    /// Follows the screen and the camera. Done every frame.
    void Fit();

    Space space = Space::Screen;

private:
    void OnFilled() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
};

void Read(const Attribute& source, Canvas::Space& space);

}  // namespace engine
