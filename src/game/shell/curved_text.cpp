/*
 * Bends a label by moving each character's quad onto a curve and turning it to the slope there.
 */
#include "game/shell/curved_text.h"

namespace game {

using engine::Vec2;

ENGINE_COMPONENT(CurvedText);

void CurvedText::Describe(engine::Type<CurvedText>& type) {
    type.Extends<Label>();
    type.Field("enableVertexWarping", &CurvedText::enableVertexWarping);
    type.Field("vertexCurve", &CurvedText::vertexCurve);
    type.Field("scaleMultiplierPerCharacter", &CurvedText::scaleMultiplierPerCharacter);
}

void CurvedText::Bend(std::span<Quad> quads) const {
    constexpr float kSlopeStep = 0.0001f;
    const engine::Rect bounds = TextBounds();
    const float width = bounds.Size().x;
    // An empty text has no width to divide by.
    if (!enableVertexWarping || width <= 0) return;

    // Where the curve reads -1, a text of ten characters at a multiplier of 1 is lowered by 10.
    const float curveScale = scaleMultiplierPerCharacter * static_cast<float>(CharacterCount());
    for (Quad& quad : quads) {
        const Vec2 foot{(quad.corners[0].x + quad.corners[2].x) / 2, quad.baseline};
        const float along = (foot.x - bounds.min.x) / width;
        const float lift = vertexCurve(along) * curveScale;
        // The slope comes from a second curve reading a tiny step further right.
        const Vec2 tangent{width * kSlopeStep, vertexCurve(along + kSlopeStep) * curveScale - lift};
        const Vec2 right = tangent / std::hypot(tangent.x, tangent.y);
        // Each quad is turned about the middle of its baseline, then lifted.
        const engine::Matrix stand{right, {-right.y, right.x}, foot + Vec2{0, lift}};
        for (Vec2& corner : quad.corners) corner = stand * (corner - foot);
    }
}

}  // namespace game
