#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace engine {

class Font;

/// One texture that holds the glyphs in use, each rasterised near the size it has on the screen. When it is full it
/// starts afresh, and it grows only if that happens again at once.
class GlyphAtlas {
public:
    struct Glyph {
        Rect box;  // ems from the pen, y up
        Rect uv;   // `min` is the top left
    };

    /// `outline` grows the glyph all round, in ems. The result lies on `Page()` as it is until the next call.
    const Glyph& Find(const Font& font, unsigned id, float pixelsPerEm, float outline);

    const Texture& Page() const { return texture; }

private:
    static constexpr int kFirstSide = 1024;
    static constexpr int kMaxSide = 4096;

    struct Key {
        const Font* font;
        unsigned id;
        int pixelsPerEm;
        int outlineSteps;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        int x, y, height;
    };

    Glyph Add(const Key& key);
    std::optional<Shelf> Reserve(int width, int height);
    void StartAfresh();

    int side = kFirstSide;
    Texture texture{side, side};
    std::map<Key, Glyph> glyphs;
    std::vector<Shelf> shelves;
    int64_t pageFrame = Time::Frame();  // when the texture was made
};

}  // namespace engine
