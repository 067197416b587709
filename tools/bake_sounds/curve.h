#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

/// A frequency that glides through evenly spaced points: "300>800>400" in a recipe.
struct Curve {
    /// `progress` runs from 0 to 1. Equal steps are equal musical intervals.
    float At(float progress) const {
        if (points.size() == 1) return points[0];
        const float place = progress * float(points.size() - 1);
        const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
        return points[from] * std::pow(points[from + 1] / points[from], place - float(from));
    }

    bool Empty() const { return points.empty(); }

    std::vector<float> points;  // Hz
};

}  // namespace bake
