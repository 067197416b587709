#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/expression.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

/// An XML attribute that knows where it was written. A value that does not convert throws a ContentError.
struct Attribute {
    std::string name, value;
    Location where;

    int Int() const;
    float Float() const;
    bool Bool() const;
    /// "x y", or one number for both.
    Vec2 Vector() const;
    Color Rgba() const;
    /// The position of the value among `names`, which follow the order of an enum.
    int Choice(std::initializer_list<std::string_view> names) const;
    /// The value as a list, divided by commas if it has any and by white space otherwise.
    std::vector<Attribute> Items() const;

    [[noreturn]] void Fail(std::string_view message) const;
};

/// An XML element that knows where it was written.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Location where;

    const Attribute* Find(std::string_view attribute) const;
    /// An attribute that must be there.
    const Attribute& operator[](std::string_view attribute) const;
    /// Fails on any other attribute, so that a misspelt one is not passed over.
    void Allow(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view message) const;
};

/// The root element of an XML text, as written.
Element ParseMarkup(std::string_view xml, std::string_view fileName);

/// Reads an asset and expands it.
Element LoadMarkup(std::string_view path);

/// A copy with every `{expression}` worked out and every <repeat>, <if>, <else> and <let> carried out.
Element Expand(const Element& element, const Variables& variables);

/// Carries out the control elements among `parent`'s children, and visits the other children unexpanded.
void ForEachChild(const Element& parent, const Variables& variables,
                  const std::function<void(const Element& child, const Variables& variables)>& visit);

}  // namespace engine
