#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {

/// Lines up its object's active children within its rectangle, every frame before drawing. A child's rectangle keeps
/// its room whatever its scale; one without length takes no room, and no spacing either.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    /// Places the children now.
    void Arrange();

    float spacing = 0;
    Vec2 padding;  // on both sides
    Alignment align;
    /// Makes the rectangle as long as the children need.
    bool fit = false;

protected:
    explicit Layout(bool vertical) : vertical(vertical) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float GapAfter(float length) const;
    float ContentLength() const;
    /// Turns a column's vector into a row's, and back.
    Vec2 AsRow(Vec2 vector) const { return vertical ? Vec2{-vector.y, -vector.x} : vector; }
    Rect AsRow(const Rect& rect) const { return vertical ? Rect{AsRow(rect.max), AsRow(rect.min)} : rect; }

    bool vertical;
};

/// From left to right.
class Row : public Layout {
public:
    Row() : Layout(false) {}
    static void Describe(Type<Row>& type) { type.Extends<Layout>(); }
};

/// From the top down.
class Column : public Layout {
public:
    Column() : Layout(true) {}
    static void Describe(Type<Column>& type) { type.Extends<Layout>(); }
};

}  // namespace engine
