#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

/// In widths. Steps much shorter than the ribbon is wide would fray its edges.
constexpr float kShortestStep = 0.25f;

}  // namespace

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("emitting", &TrailRenderer::emitting);
    type.Field("time", &TrailRenderer::time);
    type.Field("clock", &TrailRenderer::clock);
    DescribeRibbon(type, &TrailRenderer::style);
    type.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Draw(Painter& painter) {
    std::vector<RibbonPoint> path;
    for (const Mark& mark : marks) {
        RibbonPoint point{mark.position, AgeOf(mark)};
        // The tail slides toward the next mark instead of jumping to it.
        if (point.progress > 1 && !path.empty())
            point = {Lerp(path.back().position, point.position, InverseLerp(path.back().progress, point.progress, 1)),
                     1};
        path.push_back(point);
    }
    Painter inWorld = painter.InWorld();
    DrawRibbon(inWorld, path, style, Owner().WorldMatrix().Scale(), color);
}

Rect TrailRenderer::Bounds() const {
    if (marks.empty()) return {};
    const Vec2 size = Vec2{1, 1} * WorldWidth() * std::max(1.f, style.taper);
    Rect bounds = Rect::Around(marks.front().position, size);
    for (const Mark& mark : marks) bounds = bounds.Union(Rect::Around(mark.position, size));
    return Owner().WorldMatrix().Inverse().Bounds(bounds);
}

void TrailRenderer::OnLateUpdate() {
    while (marks.size() > 1 && !(AgeOf(marks[marks.size() - 2]) < 1)) marks.pop_back();
    if (marks.size() == 1 && !(AgeOf(marks.front()) < 1)) marks.clear();
    if (emitting && !wasEmitting) Clear();
    wasEmitting = emitting;
    if (!emitting) return;

    // The newest mark follows the object until it is a whole step from the one before.
    if (marks.size() > 1 && Distance(marks[0].position, marks[1].position) <= kShortestStep * WorldWidth())
        marks.pop_front();
    marks.push_front({Owner().Position(), Time::Now(clock)});
}

}  // namespace engine
