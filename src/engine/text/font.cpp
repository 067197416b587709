/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same bytes. The glyph
 * ids from `Shape` go to `Rasterize` with a pixel size. Emboldening enters both, as wider advances
 * and as thicker outlines. Both methods are const but reuse the buffer or the face behind
 * `handles`, so calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kFreeTypeUnitsPerPixel = 64;

}  // namespace

struct Font::Handles {
    ~Handles() {
        // Closes the face too, which reads the blob's memory, so the blob is released last. After
        // a failed constructor some handles are still null, which these calls accept.
        FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }

    hb_blob_t* file = nullptr;  // the one mapping that both libraries read
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font(const FontFile& file, float emboldening) : handles(std::make_unique<Handles>()), emboldening(emboldening) {
    handles->file = hb_blob_create_from_file(file.path.c_str());
    unsigned size = 0;
    // A file that cannot be opened gives an empty blob, which FreeType rejects below. The bytes
    // are not copied, so the blob must outlive the face.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file, &size));
    if (FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Memory_Face(handles->library, bytes, size, file.faceIndex, &handles->face) != 0)
        throw FatalError(fmt::format("The font file {} cannot be read.", file.path));

    hb_face_t* face = hb_face_create(handles->file, file.faceIndex);
    handles->shaper = hb_font_create(face);
    hb_face_destroy(face);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper, character, &glyph);
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) const {
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    // Each character's cluster is its index in `text`, which becomes `character` below.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the system's locale and override the face's regional forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper, buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // Positions are in font units, as the shaper keeps its default scale: 500 of 1000 units
        // give 0.5. Emboldening of 0.02 makes that 0.52, but an accent with no advance stays at 0
        // and does not push the next letter away.
        const float advance = positions[i].x_advance / em;
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = advance > 0 ? advance + emboldening : 0,
                     .offset = {positions[i].x_offset / em, positions[i].y_offset / em}};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixelsPerEm) const {
    FT_Face face = handles->face;
    // Embedded bitmaps are refused because emboldening needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // FreeType grows a glyph up and to the right; half of that is taken back to keep it centred on its line.
    const FT_Pos strength = std::lround(emboldening * pixelsPerEm * kFreeTypeUnitsPerPixel);
    FT_Outline_Embolden(&face->glyph->outline, strength);
    FT_Outline_Translate(&face->glyph->outline, 0, -strength / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(source.width),
                       static_cast<int>(source.rows), std::vector<std::uint8_t>(source.width * source.rows)};
    // Rows are copied singly because `pitch`, the distance between them, can exceed the width.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.coverage.begin() + y * bitmap.width);
    return bitmap;
}

}  // namespace engine
