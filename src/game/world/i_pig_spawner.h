#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace game {

class EnemyScript;

using PigList = std::vector<engine::Ref<EnemyScript>>;

/// The owner of some pigs: a pattern, or a ship that hatches its own.
class IPigSpawner {
public:
    /// The pig's death has played out, and it is about to go back to its pool.
    virtual void OnPigDead(EnemyScript& enemy) = 0;
    /// Whether the way is clear for a pig of that exposure, at that x, to charge.
    virtual bool CanRush(int enemyType, float xPos) const = 0;
    virtual void StopXMovement() = 0;
    virtual bool ShouldStopWhenAppear() const = 0;

protected:
    ~IPigSpawner() = default;

    /// No living pig of the list with that exposure is further left.
    static bool IsFirstInLine(const PigList& pigs, int enemyType, float xPos);
};

}  // namespace game
