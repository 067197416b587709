/*
 * Keeps time for all sounds and passes their volume, speed and looping to the device's voices, if
 * there are any. `Start` opens a channel, and `Update` moves its playback along and removes the
 * channel some time after the end. Channel and caller share the `Playback`: what the caller
 * changes in it takes effect at the next `Update`.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using State = Playback::State;

// A voice stays this long after its sound has ended. The device runs a little behind the clock, and a stopped
// sound has to fade in the mixer, since cutting it off would click.
constexpr float kLingerSeconds = 0.25f;

bool HasEnded(const Playback& playback) {
    return playback.state == State::Finished || playback.state == State::Stopped;
}

// A negative pitch counts as 0, so the position never runs backward.
float Speed(const Playback& playback) {
    return playback.state == State::Paused ? 0 : std::max(playback.settings.pitch, 0.f);
}

bool WillFinish(const Playback& playback) { return !playback.settings.loop && Speed(playback) > 0; }

// A looping sound of 2 s at position 1.9 and pitch 2 reaches 2.1 after 0.1 s, and wraps to 0.1 so
// that no time is lost.
void Advance(Playback& playback, float seconds) {
    playback.position += seconds * Speed(playback);
    if (playback.position < playback.sound.Seconds()) return;
    if (playback.settings.loop)
        playback.position = std::fmod(playback.position, playback.sound.Seconds());
    else
        playback.state = State::Finished;
}

}  // namespace

Audio::Audio(AudioOutput output) : device(AudioDevice::Open(output)) {
    if (!device && output != AudioOutput::None) Warn("There is no sound device, so the game runs silent.");
}

// The channels are declared after the device and so are destroyed before it, as voices must not
// outlive it.
Audio::~Audio() = default;

// The channel exists even without a voice, so a sound takes its course and is announced on a
// silent machine too.
std::shared_ptr<Playback> Audio::Start(Sound sound, const PlaybackSettings& settings) {
    auto playback = std::make_shared<Playback>(Playback{sound, settings});
    channels.push_back({playback, device ? device->NewVoice(sound) : nullptr});
    started.Raise(sound);
    return playback;
}

void Audio::Update(float realSeconds) {
    for (Channel& channel : channels) {
        Playback& playback = *channel.playback;
        // Only the channel itself still holds the playback.
        const bool abandoned = channel.playback.use_count() == 1;
        // The time of a frame had already passed when a sound started in it.
        const float seconds = std::exchange(channel.isNew, false) ? 0 : realSeconds;
        // With frames of 0.1 s, a stopped sound's channel goes in the third frame, when the count
        // first exceeds 0.25.
        if (HasEnded(playback))
            channel.secondsSinceEnd += seconds;
        else if (abandoned && !WillFinish(playback))
            playback.state = State::Stopped;
        else
            Advance(playback, seconds);
        // Comes after the change of state, so that a stop reaches the voice in the same frame.
        if (channel.voice) UpdateVoice(channel);
    }
    std::erase_if(channels, [](const Channel& channel) { return channel.secondsSinceEnd > kLingerSeconds; });
}

std::vector<float> Audio::Render(int frames) {
    return device ? device->Render(frames) : std::vector<float>(2 * frames);
}

// A finished sound keeps its gain, since the device may still be playing its last moments; only a
// stopped one is silenced.
void Audio::UpdateVoice(const Channel& channel) const {
    const Playback& playback = *channel.playback;
    const PlaybackSettings& settings = playback.settings;
    const bool silent = !focused || settings.mute || playback.state == State::Stopped;
    const float gain = Clamp01(settings.volume) * (settings.ignoreListenerVolume ? 1 : listenerVolume);
    channel.voice->Update(silent ? 0 : gain, Speed(playback), settings.loop);
}

}  // namespace engine
