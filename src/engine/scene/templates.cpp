/*
 * Stores the markup of the template files, indexes its definitions by name and turns them into
 * blueprints on request. `definitions` points into `files`, so a file is stored before it is
 * walked. `BlueprintOf` caches the blueprint made with default parameters, while `Resolve` builds
 * a new one for each user and changes no member.
 */
#include "engine/scene/templates.h"

#include "engine/core/assets.h"

namespace engine {
namespace {

/// Counts how deep `extends` is nested on this thread, to catch a template that contains itself.
class Nesting {
public:
    explicit Nesting(const Attribute& base) {
        // Thirty-two levels pass and the next fails. The check precedes the increment because a
        // constructor that throws gets no destructor call to undo it.
        if (depth == kDeepest) base.Fail("the template extends or contains itself");
        ++depth;
    }
    ~Nesting() { --depth; }

private:
    static constexpr int kDeepest = 32;
    inline static thread_local int depth = 0;
};

}  // namespace

Templates::Templates() {
    for (const std::string& path : Assets::List("templates", ".xml"))
        Guarded([&] { Add(ParseMarkup(Assets::Read(path), path)); });
}

void Templates::Add(Element file) {
    ForEachChild(files.emplace_back(std::move(file)), {}, [&](const Element& element, const Variables& variables) {
        if (element.name != "template" && element.name != "part") element.Fail("<template> or <part> is expected");
        const std::string name = Substitute(element["name"].value, variables, element.where);
        // An element inside a loop can be defined once per turn, with that turn's variables. On a
        // duplicate name `emplace` keeps the first entry, whose place the error then quotes.
        const auto [entry, added] = definitions.emplace(name, Definition{&element, variables});
        const Location& first = entry->second.element->where;
        if (!added) element.Fail(fmt::format("{} is already defined at {}:{}", name, first.file, first.line));
    });
}

bool Templates::Has(std::string_view name) const {
    const auto found = definitions.find(name);
    return found != definitions.end() && found->second.IsTemplate();
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions)
        if (definition.IsTemplate()) names.push_back(name);
    return names;
}

const Blueprint& Templates::BlueprintOf(std::string_view name) {
    if (const auto known = blueprints.find(name); known != blueprints.end()) return known->second;
    if (!Has(name)) throw std::invalid_argument(fmt::format("unknown template '{}'", name));
    Variables arguments;
    // The empty element gives no arguments, so parameters take their defaults. References to map
    // entries stay valid as more are added.
    return blueprints.emplace(name, Resolve({"name", std::string(name)}, {}, arguments)).first->second;
}

Blueprint Templates::Resolve(const Attribute& base, const Element& user, Variables& arguments) const {
    const auto found = definitions.find(base.value);
    if (found == definitions.end()) base.Fail("unknown template");
    const Nesting nesting(base);
    const Element& definition = *found->second.element;

    Variables variables = found->second.variables;
    for (const Element& child : definition.children) {
        if (child.name != "param") continue;
        for (const Attribute& parameter : child.attributes) {
            const Attribute* given = user.Find(parameter.name);
            // With a default of 3, a user that gives 5 gets 5 and one that gives nothing gets 3. A
            // default may use earlier parameters, as each is stored in `variables` at once.
            const std::string value = given ? given->value : Substitute(parameter.value, variables, parameter.where);
            variables[parameter.name] = arguments[parameter.name] = value;
        }
    }

    Element expanded = Expand(definition, variables);
    std::erase_if(expanded.children, [](const Element& child) { return child.name == "param"; });
    Blueprint blueprint;
    blueprint.Apply(expanded);
    return blueprint;
}

}  // namespace engine
