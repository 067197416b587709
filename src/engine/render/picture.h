#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Attribute;

constexpr float kArtUnitsPerWorldUnit = 100;

/// A drawing from an art sheet, or a captured image. Cheap to copy; a default one shows nothing.
class Picture {
public:
    struct Data {
        Texture texture;
        /// The texture coordinates of the bottom left and the top right corner.
        Rect uv{{0, 1}, {1, 0}};
        /// In art units around the pivot, y up.
        Rect bounds;
        /// The borders that do not stretch, in art units: left and bottom, right and top.
        Vec2 lowBorder, highBorder;
        bool opaque = false;
    };

    Picture() = default;
    explicit Picture(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

    /// "sheet/piece", or "white". An unknown name throws.
    static Picture Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// A square of one world unit, for plain fills.
    static Picture White();

    explicit operator bool() const { return data != nullptr; }
    const Data* operator->() const { return data.get(); }

    /// In art units around the pivot, y up.
    Rect Bounds() const { return data ? data->bounds : Rect{}; }
    /// The part given in fractions from the bottom left.
    Picture Cropped(const Rect& fractions) const;

    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<const Data> data;
};

/// An empty name gives no picture.
void Read(const Attribute& source, Picture& picture);

}  // namespace engine
