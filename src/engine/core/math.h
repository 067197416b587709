#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265f;
constexpr float kRadiansPerDegree = kPi / 180;
constexpr float kDegreesPerRadian = 180 / kPi;

/// Truncates toward zero. NaN gives 0, and a value out of range the nearest limit.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
/// Gives `to` itself at the end, which `from + (to - from)` can miss by a hair.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in 0-1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

/// `value` brought into [0, length).
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// x points right and y up, in the world and on the screen alike.
struct Vec2 {
    float x = 0, y = 0;

    /// The unit vector `degrees` anticlockwise from the x axis.
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Degrees in -180 to 180.
    float Angle() const { return std::atan2(y, x) * kDegreesPerRadian; }
    /// Zero when the vector is too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// An upright rectangle.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    /// The point at `fraction` of the way from `min` to `max`, on each axis.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    constexpr Rect Union(const Rect& r) const {
        return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
                {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
    }
    constexpr Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps points from one space into another: where the two axes and the origin end up.
struct Matrix {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Matrix operator*(const Matrix& m) const {
        return {Direction(m.xAxis), Direction(m.yAxis), *this * m.origin};
    }
    constexpr bool operator==(const Matrix&) const = default;

    /// Negative when the matrix mirrors.
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    /// How much it lengthens things, as a mean over both axes.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    /// A matrix of scale 0 has no inverse; everything then maps to the origin.
    constexpr Matrix Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Matrix inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                    std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

/// A turn in the plane, optionally followed by a half turn about y, which mirrors left and right.
struct Rotation {
    float angle = 0;  // degrees, anticlockwise
    bool halfTurn = false;

    /// `inner` as seen from outside this rotation.
    constexpr Rotation operator*(Rotation inner) const {
        return {(inner.halfTurn ? -angle : angle) + inner.angle, halfTurn != inner.halfTurn};
    }
    constexpr Rotation Inverse() const { return {halfTurn ? angle : -angle, halfTurn}; }
    Matrix ToMatrix() const {
        const Vec2 right = angle == 0 ? Vec2{1, 0} : Vec2::FromAngle(angle);
        const float mirror = halfTurn ? -1.f : 1.f;
        return {{right.x * mirror, right.y}, {-right.y * mirror, right.x}, {}};
    }
    constexpr bool operator==(const Rotation&) const = default;
};

/// Channels in 0-1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace engine
