/*
 * Has the scenes painted into a draw list and hands that to the GL device, which is made on first
 * use. Measuring stops at the list.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl_device.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
    scenePainter.Paint(list, ScenePainter::Layers::WorldAndScreen);
    Device().DrawToWindow(list);
    Device().ReleaseUnusedTextures();
}

Bitmap Renderer::DrawToBitmap() {
    scenePainter.Paint(list, ScenePainter::Layers::WorldAndScreen);
    Bitmap bitmap = Device().DrawToBitmap(list);
    Device().ReleaseUnusedTextures();
    return bitmap;
}

DrawStatistics Renderer::Measure() {
    scenePainter.Paint(list, ScenePainter::Layers::WorldAndScreen);
    // Reads `device` directly, since `Device()` would create the GL context.
    DrawStatistics statistics{.overdraw = list.Overdraw(), .textureBytes = device ? device->TextureBytes() : 0};
    for (const DrawList::Batch& batch : list.Batches()) {
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(batch.triangles.size() / 3);
    }
    return statistics;
}

Picture Renderer::CaptureWorld() {
    // A list of its own, as the shared one is repainted while the capture may still be waiting to
    // be drawn.
    DrawList captured;
    scenePainter.Paint(captured, ScenePainter::Layers::World);
    // Must be read before the list is moved into the loader.
    const Vec2 size = captured.Size();
    const Texture texture(RoundToInt(size.x), RoundToInt(size.y),
                          [captured = std::move(captured)] { return Get().Device().DrawToBitmap(captured); });
    return Picture({.texture = texture, .bounds = Rect::Around({}, size), .opaque = true});
}

GlDevice& Renderer::Device() {
    if (!device) {
        if (makeContext) makeContext();
        device = std::make_unique<GlDevice>();
    }
    return *device;
}

}  // namespace engine
