/*
 * Turns the command line into one of two jobs. `art` reads the sheets, gathers their pieces by
 * atlas, bakes one atlas after another and writes the index; `sheet` renders a single sheet to a
 * PNG for viewing. Errors travel as exceptions up to `main`, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <map>
#include <set>
#include <span>

#include "bake/atlas.h"
#include "bake/sheet.h"
#include "bake/text_file.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage: bake art INDEX_FILE CACHE_DIR SHEET...
       bake sheet SHEET OUT.png [--zoom N] [--look NAME])";

/// A sheet lies in its atlas's folder, and the common styles one level up.
fs::path CommonSheetFor(const fs::path& sheet) {
    // Made absolute first, so that a bare file name has parents too: art/ui/icons.svg looks for
    // art/common.svg.
    return fs::absolute(sheet).parent_path().parent_path() / "common.svg";
}

// The folder's name becomes the atlas's name. The map sorts by it, so the order of atlases in the
// index does not depend on the order of the arguments.
std::map<std::string, std::vector<Piece>> ReadAtlases(std::span<const std::string> files) {
    std::map<std::string, std::vector<Piece>> atlases;
    std::set<fs::path> sheetNames;
    std::set<std::string> pictureNames;
    for (const fs::path file : files) {
        // Piece names begin with the stem alone, so two sheets called icons.svg could clash even
        // from different folders.
        if (!sheetNames.insert(file.stem()).second)
            throw std::runtime_error(file.string() + ":1: another folder has a sheet of this name");
        const Sheet common(CommonSheetFor(file));
        // The pieces hold their own copies of the text, so they can outlive both sheets.
        for (Piece& piece : Sheet(file, &common).Pieces()) {
            if (!pictureNames.insert(piece.name).second)
                throw std::runtime_error(fmt::format("{}: there is already a picture {}", piece.origin, piece.name));
            atlases[file.parent_path().filename()].push_back(std::move(piece));
        }
    }
    return atlases;
}

/// The pages go beside the index.
void BakeArt(const fs::path& indexFile, const fs::path& cache, std::span<const std::string> sheets) {
    const fs::path output = fs::absolute(indexFile).parent_path();
    fs::create_directories(output);
    fs::create_directories(cache);
    std::string index;
    for (const auto& [name, pieces] : ReadAtlases(sheets)) index += BakeAtlas(name, pieces, output, cache);
    // Written last: if a sheet or an atlas throws, the earlier index stays as it was.
    WriteText(indexFile, index);
}

void PreviewSheet(const fs::path& sheet, const fs::path& png, std::span<const std::string> options) {
    double zoom = 1;
    std::string look;
    for (; options.size() >= 2; options = options.subspan(2)) {
        if (options[0] == "--zoom")
            zoom = std::atof(options[1].c_str());
        else if (options[0] == "--look")
            look = options[1];
        else
            break;
    }
    // Catches an unknown option, one without its value, and a zoom that is no number, which `atof`
    // turns into 0.
    if (!options.empty() || zoom <= 0) throw std::runtime_error(kUsage);

    const Sheet common(CommonSheetFor(sheet));
    Image image = Sheet(sheet, &common).Preview(zoom, look);
    image.Unpremultiply();
    image.WritePng(png);
}

void Run(std::span<const std::string> arguments) {
    if (arguments.size() >= 3 && arguments[0] == "art")
        BakeArt(arguments[1], arguments[2], arguments.subspan(3));
    else if (arguments.size() >= 3 && arguments[0] == "sheet")
        PreviewSheet(arguments[1], arguments[2], arguments.subspan(3));
    else
        throw std::runtime_error(kUsage);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        bake::Run(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
