#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace game {

/// How a type is kept in the store. `Read` gives nothing for an absent key, and for a damaged value, which it sets
/// aside. saved.cpp lists the types.
template <class T>
struct StoredAs {
    static std::optional<T> Read(const char* key);
    static void Write(const char* key, const T& value);
};

/// A whole number kept as a float, so it is exact only up to 2^24.
struct IntAsFloat {
    static std::optional<int> Read(const char* key);
    static void Write(const char* key, int value);
};

/// An id whose key is deleted while the id is negative.
struct OptionalId : StoredAs<int> {
    static void Write(const char* key, int value);
};

/// What all saved properties share.
class SavedBase {
public:
    /// Makes every property read the store again.
    static void ForgetAll() { ++generation; }

protected:
    /// Integers sit in memory under a mask that changes with every run, to keep memory editors off the currencies.
    static const int mask;
    inline static unsigned generation = 1;
};

/// A value that reads and assigns like a `T`, loads from the store on first use and writes through on every change.
template <class T, class Encoding = StoredAs<T>>
class Saved : SavedBase {
public:
    using Value = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    constexpr explicit Saved(const char* key, T defaultValue = {}) : key(key), defaultValue(std::move(defaultValue)) {}
    /// For a default that is worked out when the value is first needed.
    constexpr Saved(const char* key, T (*makeDefault)()) : key(key), makeDefault(makeDefault) {}
    /// `auto copy = property` would be a second owner of the key. Name the type, or call `Get`.
    Saved(const Saved&) = delete;

    Value Get() const {
        if (loadedIn != generation) Load();
        if constexpr (std::is_same_v<T, int>)
            return held ^ mask;
        else
            return held;
    }
    operator Value() const { return Get(); }
    const T* operator->() const requires std::is_class_v<T> { return &Get(); }

    Saved& operator=(T value) {
        Encoding::Write(key, value);
        Hold(std::move(value));
        return *this;
    }
    Saved& operator=(const Saved& other) { return *this = other.Get(); }
    Saved& operator+=(T amount) { return *this = Get() + amount; }
    Saved& operator-=(T amount) { return *this = Get() - amount; }
    Saved& operator++() { return *this += 1; }
    Saved& operator--() { return *this -= 1; }

    /// Changes a record or list in place: `PlayerShipSetup.Edit([](auto& ship) { ship.Lvl = 2; })`.
    template <class Change>
    void Edit(Change change) {
        T value = Get();
        change(value);
        *this = std::move(value);
    }

    /// Raises a flag, and tells whether it was down until now.
    bool RaiseOnce() requires std::is_same_v<T, bool> {
        const bool wasDown = !Get();
        *this = true;
        return wasDown;
    }

    const char* Key() const { return key; }
    void Forget() { loadedIn = 0; }

private:
    void Load() const {
        std::optional<T> stored = Encoding::Read(key);
        Hold(stored ? *std::move(stored) : makeDefault ? makeDefault() : defaultValue);
    }

    void Hold(T value) const {
        if constexpr (std::is_same_v<T, int>) value ^= mask;
        held = std::move(value);
        loadedIn = generation;
    }

    const char* key;
    T defaultValue{};
    T (*makeDefault)() = nullptr;
    mutable T held{};
    mutable unsigned loadedIn = 0;
};

}  // namespace game
