/*
 * Finds pictures by name and makes new ones by cropping. The first lookup reads the index files
 * under `art` into one catalogue, which is then kept. A page's pixels are not read there: its
 * texture gets a loader, which takes the bitmap that `PrefetchAtlas` started on, or else reads the
 * PNG itself.
 */
#include "engine/render/picture.h"

#include <future>
#include <map>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/markup.h"
#include "engine/render/prefetch.h"

namespace engine {
namespace {

using Catalogue = std::map<std::string, Picture, std::less<>>;

struct Page {
    Texture texture;
    Vec2 size;
};

std::istream& operator>>(std::istream& stream, Vec2& vector) { return stream >> vector.x >> vector.y; }

/// A read can outlast `main` when the window fails to open, so it must touch no static, not even the asset roots.
std::map<std::string, std::future<Bitmap>> prefetchedPages;

Bitmap PagePixels(const std::string& path) {
    // Taking the entry out frees its bitmap after use, so a later load reads the file. `get` waits
    // for a read still under way and rethrows its error.
    auto prefetched = prefetchedPages.extract(path);
    return prefetched ? prefetched.mapped().get() : ReadPng(Assets::Locate(path));
}

Page ReadPage(std::istream& line) {
    std::string file;
    Vec2 size;
    line >> file >> size;
    return {{ToInt(size.x), ToInt(size.y), [file] { return PagePixels("art/" + file); }}, size};
}

/// The index counts y downward, as the sheets do.
Picture ReadPicture(std::istream& line, const Page& page) {
    Picture::Data data{page.texture};
    Vec2 texel, texels, corner, size;
    line >> texel >> texels >> corner >> size;
    // The index lists the borders as left, top, right, bottom.
    line >> data.lowBorder.x >> data.highBorder.y >> data.highBorder.x >> data.lowBorder.y >> data.opaque;
    // The bottom edge has the larger v: 20 texels from row 10 of a page 100 high run from 0.3 at
    // the bottom to 0.1 at the top.
    data.uv = {{texel.x / page.size.x, (texel.y + texels.y) / page.size.y},
               {(texel.x + texels.x) / page.size.x, texel.y / page.size.y}};
    // A corner at y -30 and a height of 50 become bounds from -20 to 30.
    data.bounds = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
    return Picture(std::move(data));
}

/// The format is the art bake's, and is described in tools/bake/atlas.h.
void ReadIndex(const std::string& path, Catalogue& catalogue) {
    std::istringstream stream(Assets::Read(path));
    // Holds for the pictures listed after it, until the next page line.
    Page page;
    int line = 1;
    for (std::string kind, name; stream >> kind; ++line) {
        if (kind == "page")
            page = ReadPage(stream);
        else if (stream >> name)
            catalogue[name] = ReadPicture(stream, page);
        // Checked inside the loop, whose own condition would take a failed read for the end of the
        // file.
        if (!stream) throw ContentError(Location::In(path, line), "the picture index is damaged");
    }
}

const Catalogue& AllPictures() {
    static const Catalogue all = [] {
        Catalogue catalogue{{"white", Picture::White()}};
        for (const std::string& path : Assets::List("art", ".txt")) ReadIndex(path, catalogue);
        return catalogue;
    }();
    return all;
}

}  // namespace

Picture Picture::Named(std::string_view name) {
    const auto found = AllPictures().find(name);
    if (found == AllPictures().end()) throw std::invalid_argument(fmt::format("there is no picture '{}'", name));
    return found->second;
}

bool Picture::Exists(std::string_view name) { return AllPictures().contains(name); }

Picture Picture::White() {
    // Pictures are equal when they share their data, so one static keeps all white ones equal.
    static const Picture white(
        {.bounds = Rect::Around({}, {kArtUnitsPerWorldUnit, kArtUnitsPerWorldUnit}), .opaque = true});
    return white;
}

Picture Picture::Cropped(const Rect& fractions) const {
    if (!data) return {};
    // The borders are not carried over, so the cropped part has none.
    return Picture({.texture = data->texture,
                    .uv = {data->uv.At(fractions.min), data->uv.At(fractions.max)},
                    .bounds = {data->bounds.At(fractions.min), data->bounds.At(fractions.max)},
                    .opaque = data->opaque});
}

void PrefetchAtlas(std::string_view atlas) {
    for (const std::string& path : Assets::List("art", ".png"))
        if (path.starts_with(fmt::format("art/{}_", atlas)))
            prefetchedPages[path] = std::async(std::launch::async, ReadPng, Assets::Locate(path));
}

void Read(const Attribute& source, Picture& picture) {
    // Checked before `Named`, so that the error comes from the attribute and not from the lookup.
    if (!source.value.empty() && !Picture::Exists(source.value)) source.Fail("no such picture");
    picture = source.value.empty() ? Picture() : Picture::Named(source.value);
}

}  // namespace engine
