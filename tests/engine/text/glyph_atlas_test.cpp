/*
 * Asks an atlas for the same 150 large glyphs in each of five frames, more than its first page
 * holds. Within a page no two rectangles may overlap, and by the last frame the atlas must have
 * stopped opening pages.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

TEST(GlyphAtlas, NeverOverwritesAGlyphAndSettlesOnAScreenThatCrowdsIt) {
    constexpr unsigned kFirstIdeograph = 20000, kGlyphs = 150;
    const Font& font = FontFor(U'猫', FontCode::Japanese);
    GlyphAtlas atlas;
    int newPagesInLastFrame = 0;

    for (int frame = 0; frame < 5; ++frame) {
        Time::Advance(0.02f);
        newPagesInLastFrame = 0;
        std::vector<Rect> taken;
        for (unsigned id = kFirstIdeograph; id < kFirstIdeograph + kGlyphs; ++id) {
            // Find may switch to a new page, so the old one is noted first. Rectangles on
            // different pages may coincide, hence the list starts afresh.
            const Texture before = atlas.Page();
            const Rect uv = atlas.Find(font, id, 120, 0).uv;
            if (atlas.Page() != before) {
                ++newPagesInLastFrame;
                taken.clear();
            }
            ASSERT_TRUE(!uv.Empty() && uv.max.x < 1 && uv.max.y < 1) << id;
            ASSERT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(uv); })) << id;
            taken.push_back(uv);
        }
        EXPECT_TRUE(frame > 0 || newPagesInLastFrame > 0) << "the glyphs must not fit the first page";
    }
    EXPECT_EQ(newPagesInLastFrame, 0);
}

}  // namespace
}  // namespace engine
