/*
 * Keeps rendered rasters in a file between runs, keyed by the fingerprint of their piece. The old
 * file is read whole, missing rasters are rendered in parallel, and the file is then rewritten
 * from the current pieces, which drops those no longer in use.
 */
#include "bake/raster_cache.h"

#include <fstream>
#include <map>

#include "bake/parallel.h"

namespace bake {
namespace {

/// Precedes each raster's texels in the file.
struct Header {
    // Written as raw bytes, so a change to these fields or to `Box` makes existing cache files
    // unreadable.
    std::uint64_t fingerprint;
    Box box;
    int width, height;
};

std::streamsize ByteSize(const Image& image) { return std::ssize(image.texels) * sizeof(Texel); }

std::map<std::uint64_t, Raster> Read(const std::filesystem::path& file) {
    std::map<std::uint64_t, Raster> rasters;
    std::ifstream stream(file, std::ios::binary);
    // A missing file yields an empty map. A raster cut short fails the inner read, is not stored,
    // and ends the loop.
    for (Header header; stream.read(reinterpret_cast<char*>(&header), sizeof header);) {
        Image image(header.width, header.height);
        if (stream.read(reinterpret_cast<char*>(image.texels.data()), ByteSize(image)))
            rasters[header.fingerprint] = {std::move(image), header.box};
    }
    return rasters;
}

void Append(std::ostream& stream, std::uint64_t fingerprint, const Raster& raster) {
    const Header header{fingerprint, raster.box, raster.image.width, raster.image.height};
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(raster.image.texels.data()), ByteSize(raster.image));
}

}  // namespace

std::vector<Raster> RenderCached(const std::vector<Piece>& pieces, const std::filesystem::path& cacheFile) {
    const std::map<std::uint64_t, Raster> cached = Read(cacheFile);
    std::vector<Raster> rasters(pieces.size());
    // Workers share the map without a lock because they just read it, and each writes its own slot
    // of a vector that no longer grows. A failed render throws from here, before the old file is
    // truncated.
    ParallelFor(pieces.size(), [&](std::size_t index) {
        const auto found = cached.find(pieces[index].Fingerprint());
        rasters[index] = found != cached.end() ? found->second : pieces[index].Render();
    });

    // A write cut short only costs the next run some rendering.
    std::ofstream stream(cacheFile, std::ios::binary);
    for (std::size_t index = 0; index < pieces.size(); ++index)
        Append(stream, pieces[index].Fingerprint(), rasters[index]);
    return rasters;
}

}  // namespace bake
