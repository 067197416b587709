/*
 * Looks the stored name up in `Templates` at each use, so a `Template` value needs no pointer to a
 * blueprint.
 */
#include "engine/scene/template.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {

bool Template::Exists() const { return Templates::Get().Has(name); }

Object* Template::Instantiate(Object* parent) const {
    Object* object = nullptr;
    Guarded([&] { object = &Templates::Get().BlueprintOf(name).Build(parent ? *parent : Scenes::Get().NewestRoot()); });
    return object;
}

void Read(const Attribute& source, Template& value) {
    value = Template(source.value);
    // An empty name passes and leaves the field without a template.
    if (value && !value.Exists()) source.Fail("unknown template");
}

}  // namespace engine
