/*
 * Merges elements into a tree of plans and builds objects from it. Apply starts from a template if
 * one is named, then adds attributes and children, later values replacing earlier ones. Building
 * first constructs the whole tree and collects its components in a Filling, and only then fills
 * their fields, so a field can refer to an object that comes later. OnFilled follows once all
 * fields are set.
 */
#include "engine/scene/blueprint.h"

#include <cctype>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr std::string_view kPoseAttributes[] = {"name", "tag", "layer", "active", "at", "angle", "halfTurn", "scale"};
constexpr std::string_view kRectAttributes[] = {"size", "anchor", "pivot", "inset"};

bool Among(const auto& names, std::string_view name) { return std::ranges::find(names, name) != std::end(names); }
bool NamesComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name[0])); }
// A lower-case child, other than these two, holds the value of a field.
bool IsField(const Element& element) {
    return !NamesComponent(element) && element.name != "object" && element.name != "edit";
}

const TypeInfo& TypeNamedBy(const Element& element) {
    const Attribute* kind = element.Find("as");
    if (const TypeInfo* type = TypeInfo::Named(kind ? kind->value : element.name)) return *type;
    element.Fail("unknown component");
}

// An overridden attribute keeps its old place, so fields are filled in the order in which they
// were first set.
void Set(Element& target, const Attribute& attribute) {
    const auto earlier = std::ranges::find(target.attributes, attribute.name, &Attribute::name);
    (earlier == target.attributes.end() ? target.attributes.emplace_back() : *earlier) = attribute;
}

}  // namespace

void Blueprint::Apply(const Element& element) {
    Variables arguments;
    // Resolve's result replaces the whole blueprint, so it must come before anything is added.
    // Names found in `arguments` afterwards are parameters of the template and are skipped below.
    if (const Attribute* base = element.Find("extends")) {
        if (!components.empty() || !children.empty()) base->Fail("only a new object can extend a template");
        *this = Templates::Get().Resolve(*base, element, arguments);
    }

    // <Sprite name="Sail" .../> is short for an object with that one component.
    std::vector<bool> merged(components.size());
    const TypeInfo* type = NamesComponent(element) ? &TypeNamedBy(element) : nullptr;
    // This points into `components`, which ApplyChild may enlarge and so move. It must not be used
    // once the children are being applied.
    Element* fields = type ? &PlanFor(*type, element.where, merged).fields : nullptr;

    for (const Attribute& attribute : element.attributes) {
        const bool isPath = attribute.name == "name" && element.name == "edit";
        if (isPath || attribute.name == "extends" || (type && attribute.name == "as") ||
            arguments.contains(attribute.name))
            continue;
        // "name" goes to the object even if the component has a field called that. "enabled" is no
        // declared field but is accepted for every component.
        const bool isField =
            type && attribute.name != "name" && (type->FindField(attribute.name) || attribute.name == "enabled");
        if (isField)
            Set(*fields, attribute);
        else if (Among(kPoseAttributes, attribute.name) || Among(kRectAttributes, attribute.name))
            Set(attributes, attribute);
        else
            attribute.Fail(fmt::format("<{}> has no such field or parameter", element.name));
    }
    if (fields) std::ranges::copy_if(element.children, std::back_inserter(fields->children), IsField);
    for (const Element& child : element.children)
        if (!type || !IsField(child)) ApplyChild(child, merged);
}

void Blueprint::ApplyChild(const Element& child, std::vector<bool>& merged) {
    if (child.name == "edit") {
        // Finds only what is there by now: inherited children and those written above the edit.
        Blueprint* target = FindDescendant(child["name"].value);
        if (!target) child["name"].Fail("nothing of that name to edit");
        target->Apply(child);
    } else if (IsField(child)) {
        child.Fail("unknown element");
    } else if (child.name == "object" || child.Find("name")) {
        // A name makes the difference: <Sprite name="Sail"/> becomes a child object, while a plain
        // <Sprite/> adds to this object's own components.
        children.emplace_back().Apply(child);
    } else {
        Element& fields = PlanFor(TypeNamedBy(child), child.where, merged).fields;
        for (const Attribute& attribute : child.attributes)
            if (attribute.name != "as") Set(fields, attribute);
        fields.children.insert(fields.children.end(), child.children.begin(), child.children.end());
    }
}

/// An inherited component of that type, each only once; otherwise a new one. `merged` covers the inherited ones.
Blueprint::ComponentPlan& Blueprint::PlanFor(const TypeInfo& type, const Location& where, std::vector<bool>& merged) {
    // `merged` keeps the size it had before this element added anything, so new plans are never
    // matched. If the template has one Sprite, the first <Sprite> changes it and a second one adds
    // another.
    for (size_t i = 0; i < merged.size(); ++i) {
        if (merged[i] || components[i].type != &type) continue;
        merged[i] = true;
        return components[i];
    }
    return components.emplace_back(ComponentPlan{&type, {.name = type.name, .where = where}});
}

/// The shallowest match of each name in the path, one below the other.
Blueprint* Blueprint::FindDescendant(std::string_view path) {
    const size_t slash = path.find('/');
    // Breadth first, and by index since the queue grows. For "Mast/Sail" the first Mast found
    // decides: if it has no Sail below it, no other Mast is tried.
    std::vector<Blueprint*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (child.Name() == path.substr(0, slash))
                return slash == path.npos ? &child : child.FindDescendant(path.substr(slash + 1));
            queue.push_back(&child);
        }
    }
    return nullptr;
}

std::string_view Blueprint::Name() const {
    const Attribute* name = attributes.Find("name");
    return name ? std::string_view(name->value) : "Object";
}

// Activation comes last, so that it finds the fields filled and OnFilled done.
Object& Blueprint::Build(Object& parent) const {
    Filling filling;
    Object& object = Construct(parent, filling);
    Fill(filling, object);
    object.RefreshActive();
    return object;
}

// Builds only the children; the blueprint's own attributes and components are not applied to the
// root. Unlike Build, it does not refresh the active state.
void Blueprint::BuildScene(Object& root) const {
    Filling filling;
    for (const Blueprint& child : children) child.Construct(root, filling);
    Fill(filling, root);
}

// A parent's components enter `filling` before those of its children, so they are also filled and
// told first.
Object& Blueprint::Construct(Object& parent, Filling& filling) const {
    Object& object = parent.AddChild(std::string(Name()), true);
    Guarded([&] { Configure(object); });
    for (const ComponentPlan& plan : components) filling.emplace_back(&object.Attach(*plan.type), &plan);
    for (const Blueprint& child : children) child.Construct(object, filling);
    return object;
}

void Blueprint::Configure(Object& object) const {
    bool isRectangle = false;
    for (const Attribute& attribute : attributes.attributes) {
        const std::string& name = attribute.name;
        if (name == "tag") object.tag = attribute.value;
        if (name == "layer") Read(attribute, object.layer);
        if (name == "active") object.activeSelf = attribute.Bool();
        if (name == "at") object.localPosition = attribute.Vector();
        if (name == "angle") object.localRotation.angle = attribute.Float();
        if (name == "halfTurn") object.localRotation.halfTurn = attribute.Bool();
        if (name == "scale") object.localScale = attribute.Vector();
        isRectangle |= Among(kRectAttributes, name);
    }
    // Any one of the rectangle attributes is enough for a RectTransform. It is attached before the
    // planned components and is not in `filling`, so it gets no OnFilled from here.
    if (isRectangle) static_cast<RectTransform&>(object.Attach(TypeOf<RectTransform>())).Place(attributes);
}

void Blueprint::Fill(const Filling& filling, Object& root) {
    for (const auto& [component, plan] : filling) {
        const Linker linker(component->Owner(), root);
        for (const Attribute& attribute : plan->fields.attributes) {
            Guarded([&] {
                // Set directly, since SetEnabled would call Refresh and could run callbacks on a
                // half-filled component.
                if (attribute.name == "enabled")
                    component->enabled = attribute.Bool();
                else
                    plan->type->Fill(component, attribute, linker);
            });
        }
        for (const Element& child : plan->fields.children) Guarded([&] { plan->type->Fill(component, child, linker); });
    }
    // A second pass, so that OnFilled can read the fields of other components too.
    for (const auto& [component, plan] : filling) {
        try {
            component->OnFilled();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& error) {
            // The place is where the plan was first made; for an inherited component, that is in
            // the template. The components after it still get their call.
            ReportError("{}", ContentError(plan->fields.where, error.what()).what());
        }
    }
}

}  // namespace engine
