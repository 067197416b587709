#pragma once

#include <functional>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/scene_painter.h"

namespace engine {

class GlDevice;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// How many times over the screen is painted. Without a GPU, this is what a frame costs.
    float overdraw = 0;
    size_t textureBytes = 0;
};

/// Draws the scenes at the size of the `Screen`: the world as the main camera sees it, and the screen groups over it.
/// GL is first touched when pixels are asked for.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    void DrawToWindow();
    Bitmap DrawToBitmap();
    /// What drawing the scenes now would take. Needs no GL.
    DrawStatistics Measure();

    /// The world as it is now, without the screen groups, one art unit to a pixel. It is only drawn once it is shown,
    /// or its pixels are read with `picture->texture.Load()`.
    Picture CaptureWorld();

    /// Called before the first use of GL, for a program that makes its context only when it must.
    std::function<void()> makeContext;
    /// For rolls that only change how things look, so that they never shift the rolls of the rules.
    RandomStream random;

private:
    GlDevice& Device();

    ScenePainter scenePainter;
    DrawList list;
    std::unique_ptr<GlDevice> device;
};

}  // namespace engine
