#pragma once

#include "engine/audio/sound_player.h"
#include "engine/scene/component.h"

namespace engine {

/// A sound that belongs to an object, and stops when that is switched off.
class AudioSource : public Component, public SoundPlayer {
public:
    static void Describe(Type<AudioSource>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool playOnEnable = false;
};

}  // namespace engine
