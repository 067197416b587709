#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The triangles of one frame, gathered into as few draw calls as their overlaps allow. It needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec2 position;  // pixels from the bottom left
        Vec2 uv;
        /// Premultiplied. Alpha 0 with some colour left adds light.
        uint8_t color[4];
        uint8_t grey, flash;
    };

    /// One draw call.
    struct Batch {
        Texture texture;
        bool blended = true;
        /// Some vertex is greyed or flashed, which takes the dearer shader.
        bool hasEffects = false;
        /// Some picture is shrunk so far that it takes the dearer sampling from mipmaps.
        bool needsMipmaps = false;
        std::vector<Vertex> triangles;
    };

    /// Starts a frame of `size` pixels, keeping the memory of the last.
    void Reset(Vec2 size, Color background);
    /// Adds a convex polygon that lies within `bounds`, in front of everything added so far.
    void Add(const Texture& texture, bool blended, std::span<const Vertex> polygon, const Rect& bounds);

    Vec2 Size() const { return size; }
    Color Background() const { return background; }
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// How many times over the polygons' bounds cover the frame.
    float Overdraw() const { return coveredArea / (size.x * size.y); }

private:
    /// The first batch from `earliest` on that is drawn this way, or a new one.
    size_t FindBatch(const Texture& texture, bool blended, size_t earliest);

    Vec2 size;
    Color background;
    std::vector<Batch> batches;
    size_t batchCount = 0;
    float coveredArea = 0;
    /// A coarse grid over the frame: for each cell, the last batch that draws into it.
    std::vector<int16_t> topBatch;
};

}  // namespace engine
