#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Attribute;
class Object;

/// Names a template. As a field it is checked when content is loaded.
class Template {
public:
    Template() = default;
    explicit Template(std::string_view name) : name(name) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;

    /// A new copy under `parent`, or else at the top of the newest scene, with the template's own local pose.
    /// An unknown or broken template is reported and gives null.
    Object* Instantiate(Object* parent = nullptr) const;

    bool operator==(const Template&) const = default;

private:
    std::string name;
};

void Read(const Attribute& source, Template& value);

}  // namespace engine
