#pragma once

#include <string>

#include "bake/image.h"

namespace bake {

/// Art units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// `document` is SVG text that starts with "<svg", and whose root has neither a size nor a view box.

/// Covers fills and strokes, but not what a filter spreads beyond them.
Box MeasureSvg(const std::string& document);
Image RenderSvg(const std::string& document, Box view, int width, int height);

}  // namespace bake
