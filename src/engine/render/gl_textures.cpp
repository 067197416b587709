/*
 * Uploads textures when they are first needed, notes when each was last used, and frees them by
 * age and by a memory budget. Prepare is the way in: on a miss it makes room and uploads, and
 * either way it then applies waiting patches. The map holds the states weakly, so it does not keep
 * a texture alive, and the entry of a dead one is freed by a later sweep. A live texture without a
 * source is not dropped, as its pixels could not be loaded again.
 */
#include "engine/render/gl_textures.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Three full pages with their mipmaps. What is on the screen stays even beyond it.
constexpr size_t kBudgetBytes = 66 << 20;
/// Seconds. Loading a page again costs a few frames, so one that was drawn just now is kept at any price.
constexpr double kShortestIdle = 1;
constexpr double kLongestIdle = 60;

// Each mipmap level has a quarter of the texels of the one before, so a full chain adds about a
// third: 16 x 16 at four channels is 1024 bytes, or 1365 with mipmaps.
size_t BytesOf(int width, int height, bool mipmapped) {
    const size_t bytes = static_cast<size_t>(width) * height * Bitmap::kChannels;
    return mipmapped ? bytes * 4 / 3 : bytes;
}

/// Averages each two by two texels, in place.
void Halve(Bitmap& bitmap) {
    constexpr size_t kTexel = Bitmap::kChannels;
    // The old row length is kept, because the rows are still read at that stride after the width
    // is halved.
    const size_t row = bitmap.width * kTexel;
    // A side of one texel has no neighbour to average with, so an offset of 0 reads the same texel
    // again.
    const size_t right = bitmap.width > 1 ? kTexel : 0, below = bitmap.height > 1 ? row : 0;
    bitmap.width = std::max(bitmap.width / 2, 1);
    bitmap.height = std::max(bitmap.height / 2, 1);

    uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Writing never overtakes reading, which is what allows one buffer for both. An odd last
        // row or column is left out: a width of 5 becomes 2 and reads columns 0 to 3.
        const uint8_t* from = bitmap.pixels.data() + 2 * y * row;
        for (int x = 0; x < bitmap.width; ++x, from += 2 * kTexel)
            for (size_t c = 0; c < kTexel; ++c)
                *to++ = static_cast<uint8_t>(
                    (from[c] + from[c + right] + from[c + below] + from[c + below + right] + 2) / 4);
    }
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [state, resident] : residents) glDeleteTextures(1, &resident.name);
}

unsigned GlTextures::Prepare(const Texture& texture) {
    Texture::State& state = *texture.state;
    auto found = residents.find(texture.state);
    if (found == residents.end()) {
        MakeRoom(BytesOf(state.width, state.height, state.source != nullptr));
        found = residents.emplace(texture.state, Upload(state)).first;
    }
    Resident& resident = found->second;
    resident.lastUsed = Time::RealNow();

    if (!state.patches.empty()) glBindTexture(GL_TEXTURE_2D, resident.name);
    for (const auto& [x, y, bitmap] : state.patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    // The patches now exist only in GL's copy, which is why a texture without a source must stay
    // resident while its state lives.
    state.patches.clear();
    return resident.name;
}

void GlTextures::ReleaseUnused() {
    std::erase_if(residents, [](const auto& entry) {
        const auto& [weakState, resident] = entry;
        const auto state = weakState.lock();
        const bool unused = !state || (state->source && Time::RealNow() - resident.lastUsed > kLongestIdle);
        if (unused) glDeleteTextures(1, &resident.name);
        return unused;
    });
    MakeRoom(0);
}

size_t GlTextures::ResidentBytes() const {
    size_t bytes = 0;
    for (const auto& [state, resident] : residents) bytes += resident.bytes;
    return bytes;
}

GlTextures::Resident GlTextures::Upload(const Texture::State& state) {
    const bool mipmapped = state.source != nullptr;
    Bitmap bitmap;
    // If the source fails, a blank picture takes its place and stays until the entry is released.
    if (!mipmapped || !Guarded([&] { bitmap = state.source(); })) bitmap = Bitmap::Blank(state.width, state.height);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The driver sets room aside for mipmaps by this filter. Each draw call picks its own.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // A software driver spends a fifth of a second compiling shaders for glGenerateMipmap, so we make the levels.
    const size_t bytes = BytesOf(bitmap.width, bitmap.height, mipmapped);
    // The chain must go down to 1 x 1, or GL treats the texture as incomplete. A picture of 8 x 2
    // gives 8 x 2, 4 x 1, 2 x 1 and 1 x 1.
    for (GLint level = 0;; ++level, Halve(bitmap)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        if (!mipmapped || (bitmap.width == 1 && bitmap.height == 1)) return {name, bytes, Time::RealNow()};
    }
}

void GlTextures::MakeRoom(size_t bytes) {
    const auto idleSeconds = [](const auto& entry) {
        const auto state = entry.first.lock();
        // A live texture without a source counts as idle for 0 seconds, so the check below keeps
        // it from being released.
        return !state || state->source ? Time::RealNow() - entry.second.lastUsed : 0;
    };
    while (!residents.empty() && ResidentBytes() + bytes > kBudgetBytes) {
        const auto idlest = std::ranges::max_element(residents, {}, idleSeconds);
        // If even the idlest was used too recently, the budget is exceeded rather than enforced.
        if (idleSeconds(*idlest) < kShortestIdle) return;
        glDeleteTextures(1, &idlest->second.name);
        residents.erase(idlest);
    }
}

}  // namespace engine
