#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Collider;

/// Knows which colliders touch, and reports each change: first the ends and then the beginnings, each in the order
/// that the colliders were switched on. Two solid colliders only push each other, which is left to `Dynamics`.
class Contacts {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// All that are switched on, the oldest first.
    const std::vector<Collider*>& Colliders() const { return colliders; }

    void Update();
    /// Ends the contacts of every collider that `fits`.
    void EndWhere(const std::function<bool(const Collider&)>& fits);

private:
    struct Key {
        uint64_t olderLife, newerLife;

        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Collider *older, *newer;
    };
    using Pairs = std::map<Key, Pair>;

    Pairs FindTouching() const;
    void Begin(Key key, Pair pair);
    void End(const std::vector<Key>& keys);
    static bool InPlay(Key key, Pair pair);
    static void Report(Key key, Pair pair, bool begins);

    std::vector<Collider*> colliders;
    Pairs touching;
    uint64_t lives = 0;
};

}  // namespace engine
