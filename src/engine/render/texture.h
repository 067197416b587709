#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Pixels for drawing; copies share them. Nothing touches GL until the texture is first drawn.
class Texture {
public:
    using Source = std::function<Bitmap()>;

    /// Plain white.
    Texture() = default;
    /// A transparent texture without mipmaps, to be filled by `Write`.
    Texture(int width, int height) : state(std::make_shared<State>(width, height)) {}
    /// A mipmapped texture that takes memory only while it is in use, and asks `source` whenever it is needed anew.
    Texture(int width, int height, Source source) : state(std::make_shared<State>(width, height, std::move(source))) {}

    /// `x` and `y` count from the top left, as texture coordinates do.
    void Write(int x, int y, const Bitmap& patch) { state->patches.push_back({x, y, patch}); }
    /// The pixels of a texture that has a source.
    Bitmap Load() const { return state->source(); }

    /// In texels; 0 for plain white.
    Vec2 Size() const {
        return state ? Vec2{static_cast<float>(state->width), static_cast<float>(state->height)} : Vec2{};
    }
    bool Mipmapped() const { return state && state->source; }

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Texture&) const = default;

private:
    friend class GlTextures;

    struct Patch {
        int x, y;
        Bitmap bitmap;
    };

    struct State {
        int width, height;
        Source source;
        /// Written since the last drawing.
        std::vector<Patch> patches;
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
