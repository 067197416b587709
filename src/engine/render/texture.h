#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Pixels for drawing. Nothing touches GL until the texture is first drawn.
class Texture {
public:
    /// A transparent texture without mipmaps, to be filled by `Write`.
    Texture(int width, int height);
    ~Texture();

    /// `x` and `y` count from the top left, as texture coordinates do.
    void Write(int x, int y, const Bitmap& patch);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
