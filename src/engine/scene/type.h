#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/markup.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class Linker;
class Object;

struct FieldInfo {
    std::string_view name;
    const std::type_info* type;
    /// Takes the component, as a `Component*`, or the record.
    std::function<void*(void* owner)> address;
    /// Either is null when the field cannot be written that way.
    void (*readAttribute)(const Attribute& source, void* field, const Linker& linker);
    void (*readElement)(const Element& source, void* field, const Linker& linker);
};

struct MethodInfo {
    using Call = std::function<void(Component&)>;

    std::string_view name;
    bool takesArgument;
    /// Gives the call with `argument` read into the method's parameter, if it has one.
    std::function<Call(const Attribute& argument)> bind;
};

/// What content can know of a component or a record.
struct TypeInfo {
    /// The frame callbacks that a component overrides; the engine makes only those calls.
    enum Hook : uint8_t { kUpdate = 1, kLateUpdate = 2, kPhysicsStep = 4, kVisibility = 8 };

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    uint8_t hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// The registered component type of that name, or null.
    static const TypeInfo* Named(std::string_view name);
    static bool Register(const TypeInfo& type);
    /// A class's name without its namespace.
    static std::string NameOf(const std::type_info& type);

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;

    void Fill(void* owner, const Attribute& source, const Linker& linker) const;
    /// Fills the field that the element names.
    void Fill(void* owner, const Element& source, const Linker& linker) const;
    /// Fills a field from each of the element's attributes and children.
    void FillAll(void* owner, const Element& source, const Linker& linker) const;
};

template <class T>
const TypeInfo& TypeOf();

/// Finds the objects that fields name, within the scene or template being built.
class Linker {
public:
    Linker(Object& owner, Object& root) : owner(owner), root(root) {}

    /// The object whose component is being filled.
    Object& Owner() const { return owner; }
    /// The nearest object that `path` names and `fits` accepts. `wanted` is for the error.
    Object& Find(const Attribute& path, const std::function<bool(const Object&)>& fits, std::string_view wanted) const;
    /// A list of paths, each that ends in `*` replaced by the nearest objects that it matches, in file order.
    std::vector<Object*> FindAll(const Attribute& paths, const std::function<bool(const Object&)>& fits,
                                 std::string_view wanted) const;

private:
    std::vector<Object*> Search(const Attribute& path, const std::function<bool(const Object&)>& fits) const;

    Object &owner, &root;
};

// A field can be of any type that has a `Read` in its namespace: `Read(const Attribute&, V&)`, or with a third
// parameter `const Linker&`, or `Read(const Element&, V&, const Linker&)` for one written as a child element.

void Read(const Attribute& source, bool& value);
void Read(const Attribute& source, int& value);
void Read(const Attribute& source, float& value);
void Read(const Attribute& source, std::string& value);
void Read(const Attribute& source, Vec2& value);
void Read(const Attribute& source, Color& value);
/// "game" or "real".
void Read(const Attribute& source, Clock& value);

template <class V>
concept PlainField = requires(const Attribute& source, V& value) {
    Read(source, value);
};
template <class V, class Source>
concept FieldFrom = requires(const Source& source, V& value, const Linker& linker) {
    Read(source, value, linker);
};

template <PlainField V>
void Read(const Attribute& source, V& value, const Linker&) {
    Read(source, value);
}

template <FieldFrom<Attribute> V>
void Read(const Attribute& source, std::optional<V>& value, const Linker& linker) {
    Read(source, value.emplace(), linker);
}

template <FieldFrom<Attribute> V>
void Read(const Attribute& source, std::vector<V>& list, const Linker& linker) {
    list.clear();
    for (const Attribute& item : source.Items()) Read(item, list.emplace_back(), linker);
}

template <class T>
class Type;

/// A plain struct with a `Describe` of its own is written as a child element.
template <class R>
requires requires(Type<R>& type) { R::Describe(type); }
void Read(const Element& source, R& record, const Linker& linker) { TypeOf<R>().FillAll(&record, source, linker); }

template <FieldFrom<Element> R>
void Read(const Element& source, std::vector<R>& list, const Linker& linker) {
    Read(source, list.emplace_back(), linker);
}

/// Where a class declares, in `static void Describe(Type<T>&)`, what content may set and call.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the fields and methods of a base class.
    template <class Base>
    requires std::derived_from<T, Base>
    void Extends() {
        Type<Base> base(info);
        Base::Describe(base);
    }

    template <class V, class Owner>
    void Field(std::string_view name, V Owner::*member) {
        AddField<V>(name, [member](void* owner) -> void* { return &(Self(owner).*member); });
    }

    /// A member of a member, which content names as if it were the class's own.
    template <class V, class Part, class Owner>
    void Field(std::string_view name, Part Owner::*part, V Part::*member) {
        AddField<V>(name, [part, member](void* owner) -> void* { return &(Self(owner).*part.*member); });
    }

    /// Makes a method callable by name: by delayed calls, messages, animation events and buttons.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        const MethodInfo::Call call = [method](Component& self) { (static_cast<T&>(self).*method)(); };
        info.methods.push_back({name, false, [call](const Attribute&) { return call; }});
    }

    /// A method whose argument content gives, as in `onClick="Show(false)"`.
    template <class Result, class Owner, class Argument>
    void Method(std::string_view name, Result (Owner::*method)(Argument)) {
        info.methods.push_back({name, true, [method](const Attribute& source) -> MethodInfo::Call {
                                    std::decay_t<Argument> argument{};
                                    Read(source, argument);
                                    return [=](Component& self) { (static_cast<T&>(self).*method)(argument); };
                                }});
    }

private:
    template <class V>
    void AddField(std::string_view name, std::function<void*(void*)> address) {
        static_assert(FieldFrom<V, Attribute> || FieldFrom<V, Element>, "this type has no Read");
        info.fields.push_back({name, &typeid(V), std::move(address), Reader<V, Attribute>(), Reader<V, Element>()});
    }

    static T& Self(void* owner) {
        using Passed = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return static_cast<T&>(*static_cast<Passed*>(owner));
    }

    template <class V, class Source>
    static auto Reader() -> void (*)(const Source&, void*, const Linker&) {
        if constexpr (FieldFrom<V, Source>)
            return [](const Source& source, void* field, const Linker& linker) {
                Read(source, *static_cast<V*>(field), linker);
            };
        else
            return nullptr;
    }

    TypeInfo& info;
};

namespace detail {
template <class T>
void DescribeComponent(TypeInfo& info);
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info{.name = TypeInfo::NameOf(typeid(T))};
        if constexpr (std::derived_from<T, Component>) detail::DescribeComponent<T>(info);
        if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
            Type<T> type(info);
            T::Describe(type);
        } else {
            static_assert(
                !requires { &T::Describe; }, "give the class a Describe that calls Extends<Base>()");
        }
        return info;
    }();
    return described;
}

}  // namespace engine

/// Lets content name a component. It stands once in the class's .cpp file.
#define ENGINE_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::TypeInfo::Register(::engine::TypeOf<Class>())
