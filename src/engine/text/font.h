#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_bitmap.h"

namespace engine {

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// One face of a memory-mapped font file. Lengths are in ems unless they say pixels.
class Font {
public:
    struct ShapedGlyph {
        unsigned id = 0;
        size_t character = 0;  // index of the first character that it stands for
        float advance = 0;
        Vec2 offset;
    };

    /// `emboldening` is added to the width of every stroke.
    Font(const FontFile& file, float emboldening);
    ~Font();

    bool Has(char32_t character) const;

    /// Kerns and places accents, but makes no ligatures: a caret can stand between any two letters.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    GlyphBitmap Rasterize(unsigned glyph, int pixelsPerEm) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    float emboldening;
};

}  // namespace engine
