#pragma once

#include <map>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// Keeps the textures that are in use in GL's memory, and lets the others go.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Brings the texture up to date and gives its GL name. A source may draw with GL meanwhile.
    unsigned Prepare(const Texture& texture);
    void ReleaseUnused();

    size_t ResidentBytes() const;

private:
    struct Resident {
        unsigned name;
        size_t bytes;
        double lastUsed;  // real time
    };

    static Resident Upload(const Texture::State& state);
    /// Releases textures that can be loaded again, the longest unused first, until `bytes` more would fit the budget.
    void MakeRoom(size_t bytes);

    std::map<std::weak_ptr<Texture::State>, Resident, std::owner_less<>> residents;
};

}  // namespace engine
