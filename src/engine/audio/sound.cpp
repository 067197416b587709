/*
 * Turns a name in content into a sound; an unknown name is reported at its source.
 */
#include "engine/audio/sound.h"

#include "engine/audio/audio.h"
#include "engine/core/markup.h"

namespace engine {

void Read(const Attribute& source, Sound& sound) {
    sound = Audio::Get().Find(source.value);
    if (!sound && !source.value.empty()) source.Fail("there is no such sound");
}

}  // namespace engine
