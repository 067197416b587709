/*
 * Reads sound files through libsndfile as interleaved 16-bit samples.
 */
#include "engine/audio/decoder.h"

#include <sndfile.hh>

#include "engine/core/log.h"

namespace engine {

Decoder::Decoder(const std::string& path) : file(std::make_unique<SndfileHandle>(path)) {
    if (!file->rawHandle() || Frames() <= 0 || Channels() > 2)
        throw ContentError(Location::In(path), "this is not a mono or stereo sound");
}

// Defined here because the header only declares `SndfileHandle`, and `unique_ptr` needs the whole
// type to delete it.
Decoder::~Decoder() = default;

int Decoder::Channels() const { return file->channels(); }
int Decoder::SampleRate() const { return file->samplerate(); }
int64_t Decoder::Frames() const { return file->frames(); }

std::vector<int16_t> Decoder::Read(int64_t frames) {
    std::vector<int16_t> samples(frames * Channels());
    // `readf` counts frames: if 100 stereo frames are asked for and 30 are left, 60 samples
    // remain.
    samples.resize(file->readf(samples.data(), frames) * Channels());
    return samples;
}

void Decoder::Rewind() { file->seek(0, SEEK_SET); }

}  // namespace engine
