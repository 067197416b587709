#include "engine/ui/layouts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

int Depth(const Layout* layout) {
    int depth = 0;
    for (const Object* object = &layout->Owner(); object; object = object->Parent()) ++depth;
    return depth;
}

}  // namespace

void Layouts::Update() {
    for (Canvas* canvas : canvases) canvas->Fit();

    // Inner ones first: the outer ones need their lengths.
    if (!std::ranges::is_sorted(layouts, std::greater(), Depth))
        std::ranges::stable_sort(layouts, std::greater(), Depth);
    for (Layout* layout : layouts) layout->Arrange();
}

}  // namespace engine
