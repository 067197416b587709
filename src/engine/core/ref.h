#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of whatever can be pointed at by a `Ref` or own a subscription.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this is gone.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);
}

/// A pointer that reads as null once its target is gone. Following a null one throws, which ends the current callback.
/// `T` may be incomplete where the member is declared. Through an interface, give the target and its `Tracked` apart.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) lifetime = target->Lifetime();
    }
    Ref(T* target, const Tracked& owner) : target(target), lifetime(owner.Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.lifetime) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (lifetime.expired()) detail::ThrowNullRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

}  // namespace engine
