/*
 * Registers component types by name, fills their fields from markup and finds the objects that
 * fields refer to. `Fill` looks a field up by name, asks for its address in the owner and hands
 * that to the field's reader. A reader that needs an object can ask the `Linker`, which searches
 * outward from the owner as far as the root.
 */
#include "engine/scene/type.h"

#include <map>

#include "engine/core/strings.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::map<std::string_view, const TypeInfo*>& Registry() {
    // Made on first use, since components register during static initialization, in no fixed order
    // between source files. The keys are views of each type's own name, so a registered type has
    // to outlive its entry.
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

/// A derived class declares after its base, and its entry wins.
template <class Info>
const Info* FindLast(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Info::name);
    return found == list.rend() ? nullptr : &*found;
}

}  // namespace

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool TypeInfo::Register(const TypeInfo& type) {
    if (!Registry().emplace(type.name, &type).second) throw std::logic_error("two components are named " + type.name);
    return true;
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    const std::string name = TypeName(type);
    // `engine::Door` becomes `Door`. Without a colon `rfind` gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindLast(fields, field); }

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindLast(methods, method); }

void TypeInfo::Fill(void* owner, const Attribute& source, const Linker& linker) const {
    const FieldInfo* field = FindField(source.name);
    if (!field) source.Fail(name + " has no such field");
    if (!field->readAttribute) source.Fail("this field is written as a child element");
    field->readAttribute(source, field->address(owner), linker);
}

void TypeInfo::Fill(void* owner, const Element& source, const Linker& linker) const {
    const FieldInfo* field = FindField(source.name);
    if (!field) source.Fail(name + " has no such field");
    if (!field->readElement) source.Fail("this field is written as an attribute");
    field->readElement(source, field->address(owner), linker);
}

void TypeInfo::FillAll(void* owner, const Element& source, const Linker& linker) const {
    for (const Attribute& attribute : source.attributes) Fill(owner, attribute, linker);
    // A list of records grows by one with each child of its name, while an attribute replaces its
    // list.
    for (const Element& child : source.children) Fill(owner, child, linker);
}

Object& Linker::Find(const Attribute& path, const std::function<bool(const Object&)>& fits,
                     std::string_view wanted) const {
    const std::vector<Object*> found = Search(path, fits);
    if (found.empty()) path.Fail(fmt::format("no {} of that name", wanted));
    return *found.front();
}

std::vector<Object*> Linker::FindAll(const Attribute& paths, const std::function<bool(const Object&)>& fits,
                                     std::string_view wanted) const {
    std::vector<Object*> all;
    for (const Attribute& path : paths.Items()) {
        // A path without a star gives one object or fails in `Find`, so the check below concerns
        // starred ones. An object matched by two paths is listed twice.
        const std::vector<Object*> found =
            path.value.ends_with('*') ? Search(path, fits) : std::vector{&Find(path, fits, wanted)};
        if (found.empty()) path.Fail(fmt::format("no {} matches", wanted));
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Looks at the owner and below it, then at ever wider circles of relatives, and gives the shallowest matches of the
/// first circle that has any.
std::vector<Object*> Linker::Search(const Attribute& path, const std::function<bool(const Object&)>& fits) const {
    std::vector<Object*> found;
    if (path.value == "." || path.value == "..") {
        // The root counts as having no parent, so `..` cannot lead out of the tree being built.
        Object* named = path.value == "." ? &owner : &owner == &root ? nullptr : owner.Parent();
        if (named && fits(*named)) found.push_back(named);
        return found;
    }

    const Object* searched = nullptr;
    // For an owner B in A in root R, this searches B's subtree, then A without B, then R without
    // A. The loop ends before the root's parent is dereferenced. The owner has to lie at or under
    // the root.
    for (Object* circle = &owner; searched != &root; searched = circle, circle = circle->parent) {
        for (std::vector level{circle}; !level.empty();) {
            std::vector<Object*> next;
            for (Object* object : level) {
                if (object->PathEndsWith(path.value) && fits(*object)) found.push_back(object);
                for (const auto& child : object->children)
                    if (child.get() != searched) next.push_back(child.get());
            }
            // Checked after a whole level, so matches of equal depth are returned together.
            if (!found.empty()) return found;
            level = std::move(next);
        }
    }
    return found;
}

void Read(const Attribute& source, bool& value) { value = source.Bool(); }
void Read(const Attribute& source, int& value) { value = source.Int(); }
void Read(const Attribute& source, float& value) { value = source.Float(); }
void Read(const Attribute& source, std::string& value) { value = source.value; }
void Read(const Attribute& source, Vec2& value) { value = source.Vector(); }
void Read(const Attribute& source, Color& value) { value = source.Rgba(); }
// The words must stand in the order of the `Clock` values, as the choice is cast directly.
void Read(const Attribute& source, Clock& value) { value = static_cast<Clock>(source.Choice({"game", "real"})); }

}  // namespace engine
