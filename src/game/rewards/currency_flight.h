#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// A handful of coins or rubies that scatters from a card and flies into the top bar. It despawns itself.
class CurrencyFlight : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyFlight>& type);

    /// Both places are in pixels.
    void Launch(engine::Vec2 from, engine::Vec2 to);

private:
    std::vector<engine::Ref<engine::Object>> pieces;
    float scatter = 600;  // canvas units
};

}  // namespace game
