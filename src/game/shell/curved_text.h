#pragma once

#include "engine/core/curve.h"
#include "engine/text/label.h"

namespace game {

/// A label whose characters stand on a curve.
class CurvedText : public engine::Label {
public:
    static void Describe(engine::Type<CurvedText>& type);

    bool enableVertexWarping = true;
    /// The lift of a character, from the text's left edge at 0 to its right edge at 1.
    engine::Curve vertexCurve{{{0, 0}, {0.5f, -1}, {1, 0}}};
    /// Longer texts bend further: the curve counts this much for each character.
    float scaleMultiplierPerCharacter = 1;

private:
    void Bend(std::span<Quad> quads) const override;
};

}  // namespace game
