#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/blueprint.h"

namespace engine {

/// Every <template> and <part> under templates/. Templates can be instantiated; parts can only be extended.
class Templates : public Service<Templates> {
public:
    Templates();

    /// Adds the definitions in one file.
    void Add(Element file);

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    /// Worked out on first use. Throws for a name that `Has` denies and for a broken template.
    const Blueprint& BlueprintOf(std::string_view name);

    /// The blueprint that `user` gets by extending `base`. The base's parameters come back in `arguments`.
    /// Safe to call from a loading thread.
    Blueprint Resolve(const Attribute& base, const Element& user, Variables& arguments) const;

private:
    struct Definition {
        const Element* element;
        Variables variables;  // of the loops around it

        bool IsTemplate() const { return element->name == "template"; }
    };

    std::vector<Element> files;
    std::map<std::string, Definition, std::less<>> definitions;
    std::map<std::string, Blueprint, std::less<>> blueprints;
};

}  // namespace engine
