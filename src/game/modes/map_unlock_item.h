#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// A token on the league map for one thing that a league's end unlocks.
class MapUnlockItem : public engine::Component {
public:
    static void Describe(engine::Type<MapUnlockItem>& type);

    /// With `lvlUp`, it celebrates if the league just reached is its own.
    void Reset(bool lvlUp);

private:
    void OnEnable() override;

    int UnlockAtLvl = 0;
    /// Optional. Unseen until the unlock.
    engine::Ref<engine::Label> text;
};

}  // namespace game
