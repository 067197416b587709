#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kColumns = 128;
constexpr int kRows = 72;

int CellOf(float fraction, int cells) { return std::clamp(ToInt(fraction * cells), 0, cells - 1); }

/// From two texels to a pixel on, bilinear sampling skips some.
bool SkipsTexels(const DrawList::Vertex& from, const DrawList::Vertex& to, Vec2 textureSize) {
    return ((to.uv - from.uv) * textureSize).SquaredLength() > 4 * (to.position - from.position).SquaredLength();
}

}  // namespace

void DrawList::Reset(Vec2 newSize, Color newBackground) {
    size = newSize;
    background = newBackground;
    for (Batch& batch : batches) batch.texture = {};
    batchCount = 0;
    coveredArea = 0;
    topBatch.assign(kColumns * kRows, 0);
}

// The polygon may join any batch that is not drawn before something it covers. So a menu whose labels and pictures
// alternate takes one call for each depth of overlap, not one for each change of texture.
void DrawList::Add(const Texture& texture, bool blended, std::span<const Vertex> polygon, const Rect& bounds) {
    const int left = CellOf(bounds.min.x / size.x, kColumns), right = CellOf(bounds.max.x / size.x, kColumns);
    const int bottom = CellOf(bounds.min.y / size.y, kRows), top = CellOf(bounds.max.y / size.y, kRows);
    const auto cellsInRow = [&](int row) {
        return std::span(topBatch).subspan(row * kColumns + left, right - left + 1);
    };

    int16_t earliest = 0;
    for (int row = bottom; row <= top; ++row) earliest = std::max(earliest, std::ranges::max(cellsInRow(row)));
    const size_t index = FindBatch(texture, blended, earliest);
    for (int row = bottom; row <= top; ++row) std::ranges::fill(cellsInRow(row), static_cast<int16_t>(index));

    coveredArea += bounds.Size().x * bounds.Size().y;
    Batch& batch = batches[index];
    batch.hasEffects |= polygon[0].grey > 0 || polygon[0].flash > 0;
    if (texture.Mipmapped() && !batch.needsMipmaps)
        batch.needsMipmaps =
            SkipsTexels(polygon[0], polygon[1], texture.Size()) || SkipsTexels(polygon[1], polygon[2], texture.Size());
    for (size_t i = 2; i < polygon.size(); ++i)
        batch.triangles.insert(batch.triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

size_t DrawList::FindBatch(const Texture& texture, bool blended, size_t earliest) {
    for (size_t index = earliest; index < batchCount; ++index)
        if (batches[index].texture == texture && batches[index].blended == blended) return index;

    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount];
    batch.texture = texture;
    batch.blended = blended;
    batch.hasEffects = batch.needsMipmaps = false;
    batch.triangles.clear();
    return batchCount++;
}

}  // namespace engine
