#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// A wheel that spins clockwise and stops with one of its sectors under the pointer at its top.
/// The sectors are the active children of `disc`, equally wide and equally likely. Each is drawn upright, and has a
/// child `Edge` that is turned to its left border and holds the round image `Background`, which is cut to a slice.
class PrizeWheel : public engine::Component {
public:
    static void Describe(engine::Type<PrizeWheel>& type);

    /// Shares the circle out among the sectors that are active now.
    void Rebuild();
    /// In clockwise order.
    const std::vector<engine::Ref<engine::Object>>& Sectors() const { return sectors; }

    /// Any of the sectors, each as likely as the others.
    int RandomSector() const;
    void SpinTo(int index);
    void Blink(int index);

    float spinSeconds = 5;
    /// With the index of the sector under the pointer.
    engine::Event<int> stopped;

private:
    float SectorAngle() const { return 360.f / static_cast<float>(sectors.size()); }
    void TurnTo(float degrees);

    engine::Ref<engine::Object> disc, pointer;
    std::vector<engine::Ref<engine::Object>> sectors;
};

}  // namespace game
