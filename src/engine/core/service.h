#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Base of a class that has one live instance, owned by whoever made it and reached from anywhere by `T::Get()`.
/// `T` may be an interface, whose implementation the owner picks.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return instance != nullptr; }
    static T& Get() {
        if (!instance) throw std::logic_error(std::string("no service ") + typeid(T).name());
        return static_cast<T&>(*instance);
    }

protected:
    Service() { instance = this; }
    ~Service() {
        if (instance == this) instance = nullptr;
    }

private:
    inline static Service* instance = nullptr;
};

}  // namespace engine
