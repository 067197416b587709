/*
 * Chooses the font for one character and owns the opened fonts. The first call to FontFor builds a
 * static library, which asks fontconfig for the bold file of each typeface in the table and throws
 * if one is missing. After that, a FontCode is used directly as the index into the table, the
 * files and the fonts, so the three must keep the same order. A font itself is opened on its first
 * use and then kept.
 */
#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Typeface {
    const char* family;
    const char* package;
    float emboldening;  // ems
};

/// In the order of FontCode.
constexpr std::array<Typeface, 5> kTypefaces{{
    {"Comfortaa", "fonts-comfortaa", 0.03f},
    {"Noto Sans CJK SC", "fonts-noto-cjk", 0},
    {"Noto Sans CJK TC", "fonts-noto-cjk", 0},
    {"Noto Sans CJK KR", "fonts-noto-cjk", 0},
    {"Noto Sans CJK JP", "fonts-noto-cjk", 0},
}};

/// Lists rather than matches, since a match would quietly answer with some other family.
std::optional<FontFile> FindBoldFace(FcConfig* config, const char* family) {
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, "Bold", nullptr);
    // The listed patterns hold just the properties named here, so whatever is read below must be
    // asked for. The index tells which face to take from a file that holds several.
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config, pattern, properties);

    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    int index = 0;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) == FcResultMatch)
        file = FontFile{reinterpret_cast<const char*>(path), index};

    // The path points into this set, so it has to be read before the set is destroyed.
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return file;
}

class FontLibrary {
public:
    FontLibrary() {
        const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        for (size_t i = 0; i < kTypefaces.size(); ++i) {
            const std::optional<FontFile> file = FindBoldFace(config.get(), kTypefaces[i].family);
            if (!file)
                throw FatalError(fmt::format("The font {} Bold is missing: please install the package {}.",
                                             kTypefaces[i].family, kTypefaces[i].package));
            files[i] = *file;
        }
    }

    const Font& Open(FontCode code) {
        const auto i = static_cast<size_t>(code);
        if (!fonts[i]) fonts[i].emplace(files[i], kTypefaces[i].emboldening);
        return *fonts[i];
    }

private:
    std::array<FontFile, kTypefaces.size()> files;
    std::array<std::optional<Font>, kTypefaces.size()> fonts;
};

}  // namespace

const Font& FontFor(char32_t character, FontCode code) {
    // If the constructor throws, the library does not count as built, and the next call runs the
    // whole check again.
    static FontLibrary library;
    const Font& rounded = library.Open(FontCode::Default);
    // ASCII takes the rounded face without a lookup, even if a glyph is missing there.
    if (character < 0x80 || rounded.Has(character)) return rounded;

    // Other players' nicknames come in any script, whatever our own language is.
    const Font& eastAsian = library.Open(code == FontCode::Default ? FontCode::SimplifiedChinese : code);
    return eastAsian.Has(character) ? eastAsian : rounded;
}

}  // namespace engine
