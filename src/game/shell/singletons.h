#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/scenes.h"
#include "game/shell/mono_singleton.h"

namespace game {

template <class T>
concept SingletonType = std::derived_from<T, MonoSingleton> || std::derived_from<T, Singleton>;

/// The one instance of each singleton type. An instance that is gone is no longer registered.
class Singletons {
public:
    /// Never null: failing a registered instance, it gives one from the loaded scenes or else makes one.
    template <SingletonType T>
    static T* Get() {
        if (ISingleton* registered = Find(typeid(T))) return static_cast<T*>(registered);
        if constexpr (std::derived_from<T, MonoSingleton>) {
            return CreateMonoSingleton<T>();
        } else {
            static T instance;
            instance.Initialize();
            return &instance;
        }
    }

    /// Replaces whatever was registered as `T`.
    template <SingletonType T>
    static void RegisterSingleton(std::type_identity_t<T>& singleton) {
        Register(typeid(T), {&singleton, singleton});
    }

    template <SingletonType T>
    static bool IsRegistered() {
        return Find(typeid(T)) != nullptr;
    }

    /// Forgets the services that each scene brings for itself, so that the next scene's can take their place.
    static void UnregisterAllSingletons();

    /// Whether an error throws, which ends the caller, or is only reported.
    inline static bool ExceptionsEnabled = true;
    /// The parent of components that were made on demand.
    inline static engine::Ref<engine::Object> SingletonContainerTransform;

private:
    friend class ISingleton;

    template <class T>
    static T* CreateMonoSingleton() {
        if (T* found = engine::Scenes::Get().Find<T>()) return found;
        T& created = engine::Object::Create(engine::TypeInfo::NameOf(typeid(T)), &Container()).template Add<T>();
        created.Initialize();
        return &created;
    }

    static ISingleton* Find(const std::type_info& type);
    static void Register(const std::type_info& type, engine::Ref<ISingleton> singleton);
    static engine::Object& Container();
    static void BroadcastErrorMessage(const std::string& message);
};

}  // namespace game
