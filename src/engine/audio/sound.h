#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Attribute;

/// What is known of a baked sound without decoding it.
struct SoundFile {
    std::string name;
    std::string path;   // on the disk
    float seconds = 0;  // at pitch 1
};

/// A baked sound, or none. As cheap to copy as a pointer, and good for as long as the engine lives.
class Sound {
public:
    Sound() = default;
    explicit Sound(const SoundFile& file) : file(&file) {}

    explicit operator bool() const { return file != nullptr; }
    std::string_view Name() const { return file ? std::string_view(file->name) : std::string_view(); }
    float Seconds() const { return file ? file->seconds : 0; }
    /// Only for a sound that is set.
    const SoundFile& File() const { return *file; }

private:
    const SoundFile* file = nullptr;
};

/// Content gives a sound by its name; an empty one is none.
void Read(const Attribute& source, Sound& sound);

}  // namespace engine
