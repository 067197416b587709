/*
 * Turns a list of pieces into packed PNG pages and the index text that describes them. BakeAtlas
 * first compares a stamp of the pieces with the record of the last run and returns the recorded
 * index if they agree. Otherwise it renders the pieces, and WritePages gives each a cell, packs
 * the cells and draws the pages in parallel. Pieces, rasters and cells share one order throughout,
 * so an index into one serves for the others.
 */
#include "bake/atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/packer.h"
#include "bake/parallel.h"
#include "bake/raster_cache.h"
#include "bake/text_file.h"

namespace bake {
namespace {

/// A trimmed picture has a clear rim like its neighbours, and needs less room between them.
int ExtrusionOf(const Piece& piece) { return piece.box || piece.opaque ? kExtrusion : kExtrusion / 2; }

std::string PageFile(const std::string& atlas, std::size_t page) { return fmt::format("{}_{}.png", atlas, page); }

/// Differs whenever the pages or their index would.
std::string Stamp(const std::vector<Piece>& pieces) {
    std::string summary;
    for (const Piece& piece : pieces)
        summary += fmt::format("{} {} {}\n", piece.name, piece.Fingerprint(), fmt::join(piece.slice, " "));
    // The line break ends the number, so that a stamp of 12 can't pass for the start of 123.
    return fmt::format("{}\n", std::hash<std::string>{}(summary));
}

std::vector<Cell> CellsFor(const std::vector<Piece>& pieces, const std::vector<Raster>& rasters) {
    std::vector<Cell> cells;
    int group = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Groups follow changes of sheet between neighbours, so the pieces of a sheet must stand
        // together in the list to share one.
        if (i > 0 && pieces[i].sheet != pieces[i - 1].sheet) ++group;
        const Image& image = rasters[i].image;
        cells.push_back({group, Area{0, 0, image.width, image.height}.Grown(ExtrusionOf(pieces[i]))});
    }
    return cells;
}

/// Cropped to its cells, in steps that halve evenly down the mipmap levels in use.
Image BlankPage(const std::vector<Cell>& cells, int page) {
    constexpr int kStep = 16;
    int width = 0, height = 0;
    for (const Cell& cell : cells) {
        if (cell.page != page) continue;
        width = std::max(width, cell.area.x + cell.area.width);
        height = std::max(height, cell.area.y + cell.area.height);
    }
    // Rounds up to a multiple of 16: 100 becomes 112, which halves evenly to 56, 28, 14 and 7,
    // while 112 stays as it is.
    return Image((width + kStep - 1) / kStep * kStep, (height + kStep - 1) / kStep * kStep);
}

std::string IndexLine(const Piece& piece, Area texels, Box box) {
    return fmt::format("picture {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:d}\n", piece.name, texels.x, texels.y,
                       texels.width, texels.height, box.x, box.y, box.width, box.height, fmt::join(piece.slice, " "),
                       piece.opaque);
}

std::string WritePages(const std::string& name, const std::vector<Piece>& pieces, const std::vector<Raster>& rasters,
                       const std::filesystem::path& output) {
    std::vector<Cell> cells = CellsFor(pieces, rasters);
    // Pack settles the page and place of each cell and gives the number of pages. Each job below
    // writes just its own page's slot and file, so they need no lock.
    std::vector<std::string> index(Pack(cells));
    ParallelFor(index.size(), [&](int page) {
        Image image = BlankPage(cells, page);
        index[page] = fmt::format("page {} {} {}\n", PageFile(name, page), image.width, image.height);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].page != page) continue;
            const int extrusion = ExtrusionOf(pieces[i]);
            // Takes off the margin that CellsFor added, which leaves the picture's own area.
            const Area texels = cells[i].area.Grown(-extrusion);
            image.Paste(rasters[i].image, texels.x, texels.y, extrusion);
            index[page] += IndexLine(pieces[i], texels, rasters[i].box);
        }
        image.WritePng(output / PageFile(name, page));
    });
    // Clears pages left from a larger bake. With 3 pages now and 5 before, it removes numbers 3
    // and 4 and stops at 5.
    std::size_t surplus = index.size();
    while (std::filesystem::remove(output / PageFile(name, surplus))) ++surplus;
    return fmt::format("{}", fmt::join(index, ""));
}

}  // namespace

std::string BakeAtlas(const std::string& name, const std::vector<Piece>& pieces, const std::filesystem::path& output,
                      const std::filesystem::path& cache) {
    const std::filesystem::path record = cache / (name + ".index");
    const std::string stamp = Stamp(pieces);
    const std::string last = ReadText(record);
    if (last.starts_with(stamp) && std::filesystem::exists(output / PageFile(name, 0)))
        return last.substr(stamp.size());

    // Goes before the pages change and is written again last, so a bake that fails midway leaves
    // no record to match and the next run starts over.
    std::filesystem::remove(record);
    std::string index = WritePages(name, pieces, RenderCached(pieces, cache / (name + ".rasters")), output);
    WriteText(record, stamp + index);
    return index;
}

}  // namespace bake
