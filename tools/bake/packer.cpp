#include "bake/packer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace bake {
namespace {

/// Cells start on multiples of this, which keeps them apart in the smaller mipmap levels.
constexpr int kGrid = 4;
constexpr int kColumns = kPageSize / kGrid;

using Cells = std::vector<Cell*>;

int ToGrid(int texels) { return (texels + kGrid - 1) / kGrid; }

long TotalArea(const Cells& cells) {
    return std::accumulate(cells.begin(), cells.end(), 0L,
                           [](long sum, const Cell* cell) { return sum + cell->area.width * cell->area.height; });
}

/// Fills a page from the top, remembering only how far down each column is taken.
class Skyline {
public:
    bool Place(Area& area) {
        const int width = ToGrid(area.width);
        int bestColumn = 0, bestRow = kColumns;
        for (int column = 0; column + width <= kColumns; ++column) {
            if (column > 0 && taken[column] == taken[column - 1]) continue;
            const int row = *std::max_element(taken.begin() + column, taken.begin() + column + width);
            if (row >= bestRow) continue;
            bestRow = row;
            bestColumn = column;
        }
        const int bottom = bestRow + ToGrid(area.height);
        if (bottom > kColumns) return false;
        std::fill_n(taken.begin() + bestColumn, width, bottom);
        area.x = bestColumn * kGrid;
        area.y = bestRow * kGrid;
        return true;
    }

private:
    std::array<int, kColumns> taken{};
};

/// Lays `cells` out on one empty page. Those that find no room are taken out and returned.
Cells LayOut(Cells& cells) {
    // Strips go first, while the skyline is still level; the rest from tall to short.
    std::ranges::stable_sort(cells, std::greater(), [](const Cell* cell) {
        return std::pair(cell->area.width > kPageSize / 2 ? cell->area.width : 0, cell->area.height);
    });
    Skyline skyline;
    Cells placed, left;
    for (Cell* cell : cells) (skyline.Place(cell->area) ? placed : left).push_back(cell);
    cells = placed;
    return left;
}

bool TryToJoin(Cells& page, const Cells& group) {
    Cells joined = page;
    joined.insert(joined.end(), group.begin(), group.end());
    if (TotalArea(joined) > kPageSize * kPageSize || !LayOut(joined).empty()) return false;
    page = joined;
    return true;
}

}  // namespace

int Pack(std::vector<Cell>& cells) {
    std::vector<Cells> groups;
    for (Cell& cell : cells) {
        groups.resize(std::max<std::size_t>(groups.size(), cell.group + 1));
        groups[cell.group].push_back(&cell);
    }
    std::ranges::stable_sort(groups, std::greater(), TotalArea);

    std::vector<Cells> pages;
    for (Cells& group : groups) {
        while (!group.empty() && std::ranges::none_of(pages, [&](Cells& page) { return TryToJoin(page, group); }))
            group = LayOut(pages.emplace_back(group));
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        LayOut(pages[index]);  // A failed attempt to join has moved its cells.
        for (Cell* cell : pages[index]) cell->page = static_cast<int>(index);
    }
    return static_cast<int>(pages.size());
}

}  // namespace bake
