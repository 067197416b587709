/*
 * Builds, maps and measures convex polygons and circles. A polygon's corners run anticlockwise,
 * which puts its inside on the left of each edge. RayDistance relies on this to tell entering from
 * leaving, and Mapped and Read reverse the corners where needed to keep it so. Overlap is left to
 * Box2D's distance routine, which treats both forms as corners with a radius.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include "engine/core/markup.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

Vec2 Edge(const Shape& shape, int from) { return shape.corners[(from + 1) % shape.count] - shape.corners[from]; }

void Reverse(Shape& shape) { std::reverse(shape.corners.begin(), shape.corners.begin() + shape.count); }

// Every other corner must lie strictly left of each edge, so repeated corners and three in a line
// fail. Testing all corners, not just the next one, also rejects outlines that cross themselves.
bool IsConvexAndAnticlockwise(const Shape& shape) {
    for (int edge = 0; edge < shape.count; ++edge)
        for (int ahead = 2; ahead < shape.count; ++ahead)
            if (Cross(Edge(shape, edge), shape.corners[(edge + ahead) % shape.count] - shape.corners[edge]) <= 0)
                return false;
    return true;
}

// The proxy keeps a pointer to `corners`, so the caller's array must outlive it.
void Describe(const Shape& shape, b2DistanceProxy& proxy, b2Vec2* corners) {
    for (int i = 0; i < shape.count; ++i) corners[i].Set(shape.corners[i].x, shape.corners[i].y);
    proxy.Set(corners, shape.count, shape.radius);
}

// With the centre at (5, 3), direction (1, 0) and radius 5, `along` is 5, `beside` is -3 and half
// the chord is 4, so the ray enters at 1. From inside the circle the result is 0.
std::optional<float> DistanceToCircle(Vec2 toCenter, float radius, Vec2 direction) {
    const float along = Dot(toCenter, direction), beside = Cross(toCenter, direction);
    if (std::abs(beside) > radius) return {};
    const float halfChord = std::sqrt(radius * radius - beside * beside);
    if (along + halfChord < 0) return {};
    return std::max(along - halfChord, 0.f);
}

}  // namespace

Shape Shape::Box(Vec2 size) {
    const auto [x, y] = size / 2;
    return {{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}, 4};
}

Shape Shape::Mapped(const Matrix& matrix) const {
    const float determinant = matrix.Determinant();
    // Written as a negated comparison so that a NaN determinant gives an empty shape too.
    if (!(std::abs(determinant) > kTiny) || !std::isfinite(matrix.origin.SquaredLength())) return {};
    Shape mapped = *this;
    for (int i = 0; i < count; ++i) mapped.corners[i] = matrix * corners[i];
    // Mirroring turns anticlockwise corners clockwise.
    if (determinant < 0) Reverse(mapped);
    if (radius > 0) mapped.radius *= std::max(matrix.xAxis.Length(), matrix.yAxis.Length());
    return mapped;
}

Rect Shape::Bounds() const {
    Rect bounds = Rect::Around(corners[0], Vec2{radius, radius} * 2);
    for (int i = 1; i < count; ++i) bounds = bounds.Union({corners[i], corners[i]});
    return bounds;
}

bool Shape::Touches(const Shape& other) const {
    if (Empty() || other.Empty()) return false;
    b2Vec2 ownCorners[kMostCorners], otherCorners[kMostCorners];
    b2DistanceInput input;
    Describe(*this, input.proxyA, ownCorners);
    Describe(other, input.proxyB, otherCorners);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Box2D reports 0 for shapes that overlap, so merely touching counts as well.
    return output.distance <= kTiny;
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
    if (Empty()) return {};
    if (count == 1) return DistanceToCircle(corners[0] - origin, radius, direction);

    // Narrows the stretch of the ray that is inside all edges. For a box from (0, 0) to (1, 1) and
    // a ray from (-2, 0.5) to the right, the left edge raises `enter` to 2 and the right one
    // lowers `leave` to 3, so the result is 2. A box behind the origin gives a negative `leave`
    // and no hit.
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        const float depth = Cross(Edge(*this, i), origin - corners[i]), approach = Cross(Edge(*this, i), direction);
        if (approach > 0)
            enter = std::max(enter, -depth / approach);
        else if (approach < 0)
            leave = std::min(leave, -depth / approach);
        else if (depth < 0)
            return {};
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Read(const Attribute& source, Shape& shape) {
    const std::vector<Attribute> corners = source.Items();
    if (corners.size() < 3 || corners.size() > Shape::kMostCorners)
        source.Fail(fmt::format("3 to {} corners are expected", Shape::kMostCorners));
    Shape polygon;
    for (const Attribute& corner : corners) polygon.corners[polygon.count++] = corner.Vector();
    // Clockwise corners pass once reversed, while a polygon with a dent fails either way round.
    if (!IsConvexAndAnticlockwise(polygon)) Reverse(polygon);
    if (!IsConvexAndAnticlockwise(polygon)) source.Fail("the polygon must bulge outward at every corner");
    shape = polygon;
}

}  // namespace engine
