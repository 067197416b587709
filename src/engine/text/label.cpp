/*
 * Turns a label's fields into placed glyphs and draws them. Current compares the fields, the
 * language and the rectangle with what the cache was made from, parses the markup again if its
 * source differs, and lays it out again if the frame differs. The measuring and drawing methods go
 * through it, so setters need not invalidate anything. Quads makes one cell for each laid-out
 * glyph and lets a subclass bend them, and Draw maps each glyph into its cell. All labels share
 * one glyph atlas.
 */
#include "engine/text/label.h"

#include "engine/render/painter.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"

namespace engine {

ENGINE_COMPONENT(Label);

namespace {

constexpr float kWorldUnitsPerArtUnit = 0.01f;
constexpr float kMinCellWidth = 0.01f;  // ems; an accent has no width, but its cell needs a direction
constexpr float kOverhang = 0.15f;      // ems that tails and accents reach beyond their line
// The height above the baseline, in ems, of the point half an em below the top of the line.
// Sprites and carets are centred on it.
constexpr float kMiddleOfLine = TextLayout::kAscent - 0.5f;

/// What the parsed text depends on.
struct Source {
    std::string text, key, language;
    float fontSize = 0;
    // Starts at 0, which UnitOf never returns, so the first call to Current parses even an empty
    // text.
    float unit = 0;
};

Vec2 FractionsOf(TextAlign align) {
    // The enum runs row by row from the top left, three to a row. Right is 5: column 2 and row 1
    // give {1, 0.5}. The division by 3 must stay an integer one.
    const int cell = static_cast<int>(align);
    return {cell % 3 * 0.5f, 1 - cell / 3 * 0.5f};
}

float UnitOf(const Object& object) {
    for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent())
        if (ancestor->Frame()) return 1;
    return kWorldUnitsPerArtUnit;
}

Rect Narrowed(const Rect& area, float margin) {
    // At most a quarter of the width goes on either side, so a thick outline leaves at least half:
    // 100 wide with a margin of 40 loses 25 twice and keeps 50.
    const Vec2 inset{std::min(margin, area.Size().x / 4), 0};
    return {area.min + inset, area.max - inset};
}

/// Also tells the text how wide each sprite is. An unknown one is reported and leaves a gap.
std::vector<Picture> LoadSprites(RichText& text) {
    std::vector<Picture> pictures;
    for (RichText::InlineSprite& sprite : text.sprites) {
        // Added before loading, so that a failed sprite still takes its place and glyph ids keep
        // pointing at the right picture.
        Picture& picture = pictures.emplace_back();
        if (!Guarded([&] { picture = Picture::Named(sprite.picture); })) continue;
        const Vec2 size = picture.Bounds().Size();
        sprite.aspect = size.x / size.y;
    }
    return pictures;
}

float CellWidth(const TextLayout::Glyph& glyph) { return std::max(glyph.advance, kMinCellWidth * glyph.size); }

/// From ems around the glyph's pen into its quad.
Matrix EmSpace(const TextLayout::Glyph& glyph, const Label::Quad& quad) {
    const Vec2 up = quad.corners[1] - quad.corners[0];
    // The quad is as wide as the cell, so its edge is stretched to one em: with size 20 and
    // advance 10 the factor is 2. The minimum cell width keeps the divisor above zero for accents.
    const Vec2 right = (quad.corners[3] - quad.corners[0]) * (glyph.size / CellWidth(glyph));
    return {right, up, quad.corners[0] + up * TextLayout::kDescent};
}

void DrawGlyph(Painter& painter, const TextLayout::Glyph& glyph, const Matrix& emSpace, float outline, Color color) {
    static GlyphAtlas atlas;
    if (color.a <= 0) return;
    // Find may replace the atlas texture, so Page is asked for only afterwards, and the quad is
    // drawn before the next Find.
    const auto [box, uv] = atlas.Find(*glyph.font, glyph.id, glyph.size * painter.PixelsPerUnit(), outline);
    const auto corner = [&](float x, float y) { return Vertex{emSpace * box.At({x, y}), uv.At({x, 1 - y}), color}; };
    painter.DrawQuad(atlas.Page(), {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

/// A sprite follows a bent line, but stays upright.
void DrawSprite(Painter& painter, const TextLayout::Glyph& glyph, const Matrix& emSpace, const Picture& picture,
                float alpha) {
    if (!picture) return;
    const Vec2 size = picture.Bounds().Size();
    // Only the centre goes through the matrix. The size comes from the glyph, so bending moves a
    // sprite but neither turns nor scales it.
    const Vec2 center = emSpace * Vec2{glyph.advance / glyph.size / 2, kMiddleOfLine};
    painter.DrawPicture(picture, Rect::Around(center, size * (TextLayout::kSpriteHeight * glyph.size / size.y)),
                        Color{.a = alpha});
}

}  // namespace

struct Label::Cache {
    Source source;
    std::string markup;
    RichText richText;
    std::vector<Picture> sprites;
    std::optional<TextFrame> frame;
    TextLayout layout;

    void Parse(Source newSource) {
        source = std::move(newSource);
        markup = source.text.empty() && !source.key.empty() ? Localize(source.key) : source.text;
        richText = ParseRichText(markup, source.fontSize);
        // Font sizes are parsed in the label's own units and scaled here: outside any rectangle,
        // 56 becomes 0.56.
        for (RichText::Character& character : richText.characters) character.size *= source.unit;
        sprites = LoadSprites(richText);
        // The old layout belongs to the old text. Without a frame, Current has to lay the new one
        // out.
        frame.reset();
    }
};

void Read(const Attribute& source, TextKey& key) {
    if (!source.value.empty() && !Localization::Has(source.value))
        source.Fail(fmt::format("unknown text key '{}'", source.value));
    key.name = source.value;
}

void Read(const Attribute& source, TextAlign& align) {
    // The names must follow the order of TextAlign, as the choice is cast straight to it.
    align = static_cast<TextAlign>(source.Choice(
        {"top left", "top", "top right", "left", "center", "right", "bottom left", "bottom", "bottom right"}));
}

void Label::Describe(Type<Label>& type) {
    type.Extends<Drawable>();
    type.Field("text", &Label::text);
    type.Field("key", &Label::key);
    type.Field("fontSize", &Label::fontSize);
    type.Field("align", &Label::align);
    type.Field("wrap", &Label::wrap);
    type.Field("minScale", &Label::minScale);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("outline", &Label::outline);
    type.Field("shadow", &Label::shadow);
    type.Field("outlineColor", &Label::outlineColor);
    type.Field("language", &Label::language);
}

// Defined here because the unique_ptr needs the complete Cache, both to make it and to destroy it.
Label::Label() : cache(std::make_unique<Cache>()) {}
Label::~Label() = default;

void Label::OnFilled() {
    // Loads the sprites outside Guarded, so that a bad name in the text fails at this point rather
    // than being reported when the label is first used.
    for (const RichText::InlineSprite& sprite : ParseRichText(text, fontSize).sprites) Picture::Named(sprite.picture);
}

void Label::SetText(std::string markup) {
    text = std::move(markup);
    // An empty text falls back to the key, so a key left here would show up after SetText with an
    // empty string.
    key = {};
}

void Label::SetKey(std::string textKey) {
    key = {std::move(textKey)};
    text.clear();
}

const Label::Cache& Label::Current() const {
    const Source& source = cache->source;
    const float unit = UnitOf(Owner());
    if (source.text != text || source.key != key.name || source.language != Localization::Language() ||
        source.fontSize != fontSize || source.unit != unit)
        cache->Parse({text, key.name, Localization::Language(), fontSize, unit});

    // The label's own language only selects fonts, so changing it leads to a new layout but not to
    // a new parse.
    const TextFrame frame{.area = Owner().Frame() ? Narrowed(Owner().Frame()->Area(), SideMargin()) : Rect{},
                          .align = FractionsOf(align),
                          .fontCode = language.empty() ? Localization::CurrentFontCode() : FontCodeOf(language),
                          .lineSpacing = lineSpacing,
                          .minScale = minScale,
                          .wrap = wrap};
    if (cache->frame != frame) {
        cache->layout = LayOutText(cache->richText, cache->source.fontSize * cache->source.unit, frame);
        cache->frame = frame;
    }
    return *cache;
}

const std::string& Label::Markup() const { return Current().markup; }
int Label::CharacterCount() const { return static_cast<int>(Current().richText.characters.size()); }
Rect Label::TextBounds() const { return Current().layout.bounds; }
bool Label::Overflows() const { return Current().layout.overflows; }

Rect Label::Bounds() const {
    Rect bounds = TextBounds();
    for (const Quad& quad : Quads())
        for (Vec2 corner : quad.corners) bounds = bounds.Union({corner, corner});
    // TextBounds has already refreshed the cache, so its unit and scale are current.
    const float em = fontSize * cache->source.unit * cache->layout.scale;
    const Vec2 ink = Vec2{outline, outline + kOverhang} * em;
    return {bounds.min - ink - Vec2{0, shadow * em}, bounds.max + ink};
}

Rect Label::Caret(int index) const {
    const TextLayout& layout = Current().layout;
    const size_t character = std::clamp(index, 0, CharacterCount());
    // The last line is left out of the search and is the answer when no earlier one matches, as
    // for the caret after the final character.
    const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                   [&](const TextLayout::Line& candidate) { return character < candidate.end; });
    return Rect::Around(layout.carets[character] + Vec2{0, kMiddleOfLine * line->size}, {0, line->size});
}

int Label::CaretAt(Vec2 point) const {
    // The nearest line first, then the nearest place in it.
    const auto distance = [point](Vec2 caret) {
        // Pairs compare the vertical distance first. With lines centred at 0 and -60, a point at
        // -20 picks the upper line, however far away its carets are sideways.
        return std::pair(std::abs(caret.y - point.y), std::abs(caret.x - point.x));
    };
    int nearest = 0;
    for (int index = 1; index <= CharacterCount(); ++index)
        if (distance(Caret(index).Center()) < distance(Caret(nearest).Center())) nearest = index;
    return nearest;
}

std::vector<Label::Quad> Label::Quads() const {
    const TextLayout& layout = Current().layout;
    std::vector<Quad> quads;
    quads.reserve(layout.glyphs.size());
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2 min = glyph.pen - Vec2{0, TextLayout::kDescent * glyph.size};
        const Vec2 max = min + Vec2{CellWidth(glyph), glyph.size};
        quads.push_back({{min, {min.x, max.y}, max, {max.x, min.y}}, glyph.pen.y});
    }
    // Bend is never given an empty span, so a subclass may use the first and last quad.
    if (!quads.empty()) Bend(quads);
    return quads;
}

void Label::Draw(Painter& painter) {
    if (color.a <= 0 || fontSize <= 0) return;
    const Cache& current = Current();
    const std::vector<Quad> quads = Quads();
    const auto forEachGlyph = [&](const auto& draw) {
        for (size_t i = 0; i < quads.size(); ++i) {
            const TextLayout::Glyph& glyph = current.layout.glyphs[i];
            const std::optional<Color>& tagged = current.richText.characters[glyph.character].color;
            // A tag replaces the label's colour but still fades with it: alphas of 0.5 and 0.5
            // give 0.25.
            draw(glyph, EmSpace(glyph, quads[i]), tagged ? tagged->WithAlpha(tagged->a * color.a) : color);
        }
    };
    const auto drawInk = [&](float drop) {
        forEachGlyph([&](const TextLayout::Glyph& glyph, Matrix emSpace, Color fill) {
            // Moved after bending, so the shadow falls straight down even from a turned glyph.
            emSpace.origin.y -= drop * glyph.size;
            if (glyph.font)
                DrawGlyph(painter, glyph, emSpace, outline, outlineColor.WithAlpha(outlineColor.a * fill.a));
        });
    };

    // One pass for each layer, so that no outline covers a neighbour's fill.
    forEachGlyph([&](const TextLayout::Glyph& glyph, const Matrix& emSpace, Color fill) {
        if (!glyph.font) DrawSprite(painter, glyph, emSpace, current.sprites[glyph.id], fill.a);
    });
    if (shadow != 0) drawInk(shadow);
    if (outline > 0) drawInk(0);
    forEachGlyph([&](const TextLayout::Glyph& glyph, const Matrix& emSpace, Color fill) {
        if (glyph.font) DrawGlyph(painter, glyph, emSpace, 0, fill);
    });
}

}  // namespace engine
