/*
 * Holds colour stops in rising order, reads them from markup and blends between the two that
 * surround a position.
 */
#include "engine/render/gradient.h"

#include "engine/core/markup.h"

namespace engine {

Color Gradient::operator()(float at) const {
    if (stops.empty()) return {};
    // This finds the first stop beyond the position, so the span to the previous one is never
    // zero. With stops at 0.2 and 1, position 0.6 blends them half and half.
    const auto next = std::ranges::upper_bound(stops, at, {}, &Stop::at);
    if (next == stops.begin()) return next->color;
    const Stop& previous = *(next - 1);
    return next == stops.end() ? previous.color
                               : Lerp(previous.color, next->color, InverseLerp(previous.at, next->at, at));
}

void Read(const Attribute& source, Gradient& gradient) {
    const std::vector<Attribute> items = source.Items();
    gradient.stops.clear();
    for (const Attribute& item : items) {
        const std::vector<Attribute> words = item.Items();
        if (words.empty() || words.size() > 2) source.Fail("a stop is a colour, or a position and a colour");
        const float even =
            InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(gradient.stops.size()));
        gradient.stops.push_back({words.size() == 2 ? words.front().Float() : even, words.back().Rgba()});
    }
    // The binary search above relies on this order. Equal positions pass and make a hard edge.
    if (!std::ranges::is_sorted(gradient.stops, {}, &Gradient::Stop::at))
        source.Fail("the stops must be in rising order");
}

}  // namespace engine
