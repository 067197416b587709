/*
 * Runs the real art baker as a shell command on small SVG sheets and checks the index and pages it
 * writes, down to single texels. Bake writes the input, runs the tool and, on success, has
 * ReadIndex load the results that Texel then looks up. The output and cache folders last as long
 * as the fixture, so a second Bake in one test meets what the first one left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

class ArtBake : public testing::Test {
protected:
    struct Entry {
        std::string page;
        int x, y, width, height;
        engine::Rect box;
    };

    /// Bakes a sheet with this body, which starts on line 2. Gives the error, or nothing.
    std::string Bake(const std::string& body) {
        std::filesystem::create_directories(folder / "atlas");
        // Shared by the sheets: a look's style rule and a 20 by 10 shape that the tests refer to.
        std::ofstream(folder / "common.svg") << R"(<svg><style>.iron .hull {fill:#00f}</style>
            <defs><rect id="plank" width="20" height="10"/></defs></svg>)";
        std::ofstream(folder / "atlas/ship.svg") << "<svg data-density='2'>\n" << body << "</svg>";
        const std::string command = "cd " + folder.Path().string() +
                                    " && ASAN_OPTIONS=detect_leaks=0 " ART_BAKER
                                    " art out/index.txt cache atlas/ship.svg 2>errors";
        const bool failed = std::system(command.c_str()) != 0;
        std::string error;
        std::getline(std::ifstream(folder / "errors"), error);
        // A failure must explain itself, and a success must leave the first line of the error
        // output empty.
        EXPECT_EQ(failed, !error.empty());
        if (!failed) ReadIndex();
        return error;
    }

    void ReadIndex() {
        // A test may bake more than once, and pictures of the earlier bake must not linger.
        pictures.clear();
        pages.clear();
        std::ifstream index(folder / "out/index.txt");
        std::string page;
        for (std::string line, kind, name; std::getline(index, line);) {
            std::istringstream words(line);
            words >> kind >> name;
            if (kind == "page") {
                // The pictures that follow belong to this page until the next page line.
                pages[page = name] = engine::ReadPng(folder / "out" / name);
                continue;
            }
            Entry& entry = pictures[name] = {page};
            engine::Vec2 size;
            // The slice and the opaque flag at the end of the line are left unread.
            words >> entry.x >> entry.y >> entry.width >> entry.height >> entry.box.min.x >> entry.box.min.y >>
                size.x >> size.y;
            entry.box.max = entry.box.min + size;
        }
    }

    /// 0xRRGGBBAA, counting texels from the picture's top left corner.
    uint32_t Texel(const std::string& picture, int x, int y) {
        const Entry& entry = pictures.at(picture);
        const engine::Bitmap& page = pages.at(entry.page);
        // x and y may lie outside the picture, which is how a test reaches the texels extruded
        // around it.
        const uint8_t* texel = &page.pixels.at(((entry.y + y) * page.width + entry.x + x) * 4);
        return uint32_t{texel[0]} << 24 | texel[1] << 16 | texel[2] << 8 | texel[3];
    }

    TempFolder folder;
    std::map<std::string, Entry> pictures;
    std::map<std::string, engine::Bitmap> pages;
};

TEST_F(ArtBake, TrimsAboutThePivotAndBakesEachLook) {
    ASSERT_EQ(
        Bake(R"svg(<filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="8"/></filter>
        <g id="hull" transform="translate(300 200)" data-looks="wood iron" fill="#f00">
            <use class="hull" href="#plank" x="-50" y="-30" opacity=".5"/></g>
        <g id="glow"><circle r="10" filter="url(#blur)"/></g>)svg"),
        "");
    // One clear texel, or half a unit, stays around the ink.
    EXPECT_EQ(pictures.at("ship/hull_wood").box, (engine::Rect{{-50.5f, -30.5f}, {-29.5f, -19.5f}}));
    // The plank covers -50 to -30 across and -30 to -20 down, and the box adds half a unit on each
    // side. The group's translation doesn't show in it, being the pivot. Half opacity gives alpha
    // 0x80, and the premultiplied colour is 0x80 too.
    EXPECT_EQ(Texel("ship/hull_wood", 0, 0), 0u);
    EXPECT_EQ(Texel("ship/hull_wood", 1, 1), 0x80000080u);
    EXPECT_EQ(Texel("ship/hull_iron", 1, 1), 0x00008080u);
    // The circle ends at 10, so the box must have been trimmed around the blurred result.
    EXPECT_GT(pictures.at("ship/glow").box.max.x, 22);
}

TEST_F(ArtBake, SpillsOntoFurtherPagesWithEveryEdgeExtruded) {
    // Sides run from 60 to 359 units, at two texels each. Piece 10 is 130 by 290 units, or 260 by
    // 580 texels, in colour #00000a, so its number can be read back from any texel.
    constexpr int kPieces = 40;
    std::string body;
    for (int i = 0; i < kPieces; ++i)
        body += fmt::format("<g id='p{}' data-box='0 0 {} {}'><rect width='999' height='999' fill='#{:06x}'/></g>", i,
                            60 + i * 37 % 300, 60 + i * 53 % 300, i);
    ASSERT_EQ(Bake(body), "");
    EXPECT_GT(pages.size(), 1u);
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = fmt::format("ship/p{}", i);
        // Column -4 is the fourth one left of the picture, and width + 3 the fourth one past its
        // last. Together with the rows they test the four corners.
        for (const int x : {-4, pictures.at(name).width + 3})
            for (const int y : {-4, pictures.at(name).height + 3}) EXPECT_EQ(Texel(name, x, y), i << 8 | 0xffu) << name;
    }
}

TEST_F(ArtBake, NoticesAnEditToADefinitionThatAPieceReachesIndirectly) {
    // The deck's own text is the same both times. Only the gradient changes, two references away,
    // so a cache that compared the group alone would give red again.
    for (const uint32_t rgb : {0xff0000, 0x00ff00}) {
        ASSERT_EQ(Bake(fmt::format(R"svg(<defs><linearGradient id="paint"><stop stop-color="#{:06x}"/></linearGradient>
            <use id="board" href="#plank" fill="url(#paint)"/></defs><g id="deck"><use href="#board"/></g>)svg",
                                   rgb)),
                  "");
        EXPECT_EQ(Texel("ship/deck", 5, 5), rgb << 8 | 0xff);
    }
}

TEST_F(ArtBake, NamesTheLineOfAMistake) {
    const struct {
        const char *body, *error;
    } cases[] = {
        {"<g id='a'>\n<path></g>", "ship.svg:3: "},
        {"<g id='a'>\n<use href='#rope'/></g>", "ship.svg:3: nothing has the id 'rope'"},
        {"<g id='a'/>\n<g id='a'/>", "ship.svg:3: the id 'a' is used twice"},
        {"\n<g id='a' data-bx='0 0 1 1'/>", "ship.svg:3: unknown attribute data-bx"},
        {"\n<g id='a' data-box='0 0 1'/>", "ship.svg:3: data-box takes 4"},
        {"\n<g id='a'/>", "ship.svg:3: ship/a draws nothing"},
        {"\n<g id='a'><rect width='1100' height='5'/></g>", "ship.svg:3: ship/a is 2202 x 12 texels"},
        {"\n<g id='a' data-opaque='true'><circle r='9'/></g>", "ship.svg:3: ship/a is marked data-opaque"},
    };
    for (const auto [body, error] : cases) EXPECT_THAT(Bake(body), HasSubstr(error)) << body;
}

}  // namespace
