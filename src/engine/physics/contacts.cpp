/*
 * Compares the pairs of colliders that touch now with those known to touch before, and tells both
 * sides of each difference. Update ends the old pairs before it begins new ones, while Remove and
 * EndWhere end contacts between updates. All reports run component callbacks, which may switch
 * colliders on or off or end other contacts. Pairs are therefore keyed by life numbers, and their
 * state is checked again after callbacks have run.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

using Callback = void (Component::*)(Collider&);

void Tell(Collider& collider, Callback callback, Collider& other) {
    const auto tell = [&](Object& object) {
        object.Notify([&](Component& component) {
            // Checked for each component, since the callback of an earlier one may have
            // deactivated the object.
            if (object.Active()) (component.*callback)(other);
        });
    };
    const Body* body = collider.AttachedBody();
    tell(collider.Owner());
    // A body on the collider's own object has been told already and must not hear it twice.
    if (body && &body->Owner() != &collider.Owner()) tell(body->Owner());
}

}  // namespace

void Contacts::Add(Collider& collider) {
    // Counting starts at 1, which leaves 0 for colliders that are off. Appending keeps the list
    // sorted by life.
    collider.life = ++lives;
    colliders.push_back(&collider);
}

void Contacts::Remove(Collider& collider) {
    // Cleared before the contacts end: InPlay now fails for this collider, yet 0 is not above any
    // key's life, so Report still tells it of the exits.
    collider.life = 0;
    std::erase(colliders, &collider);
    EndWhere([&](const Collider& candidate) { return &candidate == &collider; });
}

void Contacts::Update() {
    const Pairs found = FindTouching();
    // Gathered first, because the callbacks that End runs may change the map.
    std::vector<Key> parted;
    for (const auto& [key, pair] : touching)
        if (!found.contains(key)) parted.push_back(key);
    End(parted);
    for (const auto& [key, pair] : found)
        if (!touching.contains(key) && InPlay(key, pair)) Begin(key, pair);
}

void Contacts::EndWhere(const std::function<bool(const Collider&)>& fits) {
    std::vector<Key> keys;
    for (const auto& [key, pair] : touching)
        if (fits(*pair.older) || fits(*pair.newer)) keys.push_back(key);
    End(keys);
}

/// Sweeps from left to right, so that each collider is only compared with those that share some of its width.
Contacts::Pairs Contacts::FindTouching() const {
    struct Candidate {
        Rect bounds;
        Layer layer;
        LayerMask meets;
        Collider* collider;
    };
    std::vector<Candidate> row;
    row.reserve(colliders.size());
    for (Collider* collider : colliders) {
        const Layer layer = collider->Owner().layer;
        row.push_back({collider->Bounds(), layer, layer.Meets(), collider});
    }
    std::ranges::sort(row, {}, [](const Candidate& candidate) { return candidate.bounds.min.x; });

    Pairs found;
    for (auto left = row.begin(); left != row.end(); ++left) {
        // The row is sorted by left edge. If left spans 0 to 2, a collider starting at 2 is still
        // compared, and one at 2.5 ends the search.
        for (auto right = left + 1; right != row.end() && right->bounds.min.x <= left->bounds.max.x; ++right) {
            if (!left->meets.Has(right->layer) || !left->bounds.Overlaps(right->bounds)) continue;
            // Ordering by life gives a pair the same key whichever of the two lies further left.
            const auto [older, newer] = std::ranges::minmax({left->collider, right->collider}, {}, &Collider::life);
            if (!(older->solid && newer->solid) && older->IsTouching(*newer))
                found.emplace(Key{older->life, newer->life}, Pair{older, newer});
        }
    }
    return found;
}

/// Both sides hear of the beginning, even if the first one ends the contact on the spot.
void Contacts::Begin(Key key, Pair pair) {
    // The pair is not in the map yet, so a callback that removes a collider finds nothing to end
    // here. The second report makes up for that.
    Report(key, pair, true);
    if (InPlay(key, pair))
        touching.emplace(key, pair);
    else
        Report(key, pair, false);
}

void Contacts::End(const std::vector<Key>& keys) {
    for (const Key key : keys)
        if (const auto contact = touching.extract(key))  // an earlier callback may have ended it
            Report(key, contact.mapped(), false);
}

bool Contacts::InPlay(Key key, Pair pair) {
    return pair.older->life == key.olderLife && pair.newer->life == key.newerLife && pair.older->InPlay() &&
           pair.newer->InPlay();
}

void Contacts::Report(Key key, Pair pair, bool begins) {
    const Callback callback = begins ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    // A collider that was switched off and on again meanwhile has begun a new life, and hears nothing of the old.
    const auto isReborn = [](const Collider& collider, uint64_t life) { return collider.life > life; };
    if (!isReborn(*pair.older, key.olderLife)) Tell(*pair.older, callback, *pair.newer);
    if (!isReborn(*pair.newer, key.newerLife)) Tell(*pair.newer, callback, *pair.older);
}

}  // namespace engine
