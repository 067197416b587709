#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Attribute;

/// A drawing from an art sheet, or a captured image. Cheap to copy; a default one shows nothing.
class Picture {
public:
    Picture() = default;
    /// "sheet/piece". An unknown name throws.
    static Picture Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// One white pixel, for plain fills.
    static Picture White();

    explicit operator bool() const { return data != nullptr; }
    /// In art units around the pivot, y up.
    Rect Bounds() const;

    bool operator==(const Picture&) const = default;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

/// An empty name gives no picture.
void Read(const Attribute& source, Picture& picture);

}  // namespace engine
