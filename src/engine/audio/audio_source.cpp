/*
 * Offers the component's fields and methods to content by name, and plays its sound on enabling if
 * so set.
 */
#include "engine/audio/audio_source.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("sound", &AudioSource::sound);
    // The type arguments are spelled out because a pointer to an inherited member has the base
    // class's type, not `AudioSource`'s.
    type.Field<float, AudioSource>("volume", &AudioSource::volume);
    type.Field<float, AudioSource>("pitch", &AudioSource::pitch);
    type.Field<bool, AudioSource>("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Method("Play", &AudioSource::Play);
    type.Method("PlayOneShot", &AudioSource::PlayOneShot);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace engine
