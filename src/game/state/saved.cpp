/*
 * Moves typed values between `Saved` properties and the key-value store. Scalars go into a slot of
 * their own type, while other types travel as one string through a matching pair of `Encode` and
 * `Decode`. A read that ends without a value calls `SetAside` on the key and returns nothing, on
 * which `Saved` falls back to its default.
 */
#include "game/state/saved.h"

#include <random>

#include "engine/core/math.h"
#include "game/state/adventure_stars.h"
#include "game/state/date_time.h"
#include "game/state/json.h"
#include "game/state/mission.h"
#include "game/state/ship_setup_data.h"
#include "game/state/text_lists.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::KeyValueStore;
using Names = std::vector<std::string>;
using Missions = std::vector<Mission>;

// A mission's JSON has commas of its own, so the default separator of `JoinList` would cut it
// apart.
constexpr char kMissionSeparator = '|';

/// The text form of each type that the store has no slot for.
std::string Encode(const std::string& text) { return text; }
std::string Encode(DateTime time) { return time.Pack(); }
std::string Encode(const Names& names) { return JoinList(names); }
std::string Encode(const AdventureStars& stars) { return stars.ToText(); }
std::string Encode(const ShipSetupData& ship) { return ToJson(ship); }
std::string Encode(const Missions& missions) {
    std::vector<std::string> pieces;
    for (const Mission& mission : missions) pieces.push_back(ToJson(mission));
    return JoinList(pieces, kMissionSeparator);
}

// A `Decode` reports text it can't use by leaving `out` empty. A plain string has no such case.
void Decode(const std::string& text, std::optional<std::string>& out) { out = text; }
void Decode(const std::string& text, std::optional<DateTime>& out) { out = DateTime::Unpack(text); }
void Decode(const std::string& text, std::optional<Names>& out) { out = SplitList(text); }
void Decode(const std::string& text, std::optional<AdventureStars>& out) { out = AdventureStars().OverlaidWith(text); }
void Decode(const std::string& text, std::optional<ShipSetupData>& out) { out = FromJson<ShipSetupData>(text); }
// One piece that fails to parse rejects the entire list, so a shortened list is never taken for
// the real one. Empty text splits into no pieces and gives an empty list, which counts as a value.
void Decode(const std::string& text, std::optional<Missions>& out) {
    Missions missions;
    for (const std::string& piece : SplitList(text, kMissionSeparator)) {
        if (piece.empty()) continue;
        const std::optional<Mission> mission = FromJson<Mission>(piece);
        if (!mission) return;
        missions.push_back(*mission);
    }
    out = std::move(missions);
}

}  // namespace

// Not from the game's own generator, whose draws must replay.
const int SavedBase::mask = static_cast<int>(std::random_device()());

template <class T>
std::optional<T> StoredAs<T>::Read(const char* key) {
    KeyValueStore& store = KeyValueStore::Get();
    std::optional<T> value;
    if constexpr (std::is_scalar_v<T>) {
        // `std::get_if` gives null for a null pointer and for another type alike. Nothing is
        // converted: an int under a `bool` key counts as no value.
        if (const T* stored = std::get_if<T>(store.Find(key))) value = *stored;
    } else {
        if (const auto* text = std::get_if<std::string>(store.Find(key))) Decode(*text, value);
    }
    if (!value) store.SetAside(key);
    return value;
}

template <class T>
void StoredAs<T>::Write(const char* key, const T& value) {
    KeyValueStore& store = KeyValueStore::Get();
    if constexpr (std::is_same_v<T, Names>) {
        // One name that is empty has the same text as none, and would come back as none.
        if (value.empty() || value == Names{""}) return store.Delete(key);
    }
    if constexpr (std::is_scalar_v<T>)
        store.Set(key, value);
    else
        store.Set(key, Encode(value));
}

// The template bodies live here, so a type missing from this list compiles elsewhere but fails to
// link. A new type that isn't scalar also needs its `Encode` and `Decode`.
template struct StoredAs<bool>;
template struct StoredAs<int>;
template struct StoredAs<float>;
template struct StoredAs<std::string>;
template struct StoredAs<DateTime>;
template struct StoredAs<Names>;
template struct StoredAs<AdventureStars>;
template struct StoredAs<ShipSetupData>;
template struct StoredAs<Missions>;

// Looks in the float slot only, so a number stored as an int isn't found.
std::optional<int> IntAsFloat::Read(const char* key) {
    const std::optional<float> stored = StoredAs<float>::Read(key);
    if (!stored) return std::nullopt;
    return engine::ToInt(*stored);
}

// Beyond the exact range the nearest float is stored: 16,777,217 becomes 16,777,216.
void IntAsFloat::Write(const char* key, int value) { StoredAs<float>::Write(key, static_cast<float>(value)); }

// Reading is inherited, so after a negative id the next load finds no key and `Saved` supplies its
// default, whichever negative number was written.
void OptionalId::Write(const char* key, int value) {
    if (value < 0)
        KeyValueStore::Get().Delete(key);
    else
        StoredAs<int>::Write(key, value);
}

}  // namespace game
