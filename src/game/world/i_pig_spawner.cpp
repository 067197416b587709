/*
 * Tells a spawner whether a pig may charge, by looking for a living pig of matching exposure ahead
 * of it on the left.
 */
#include "game/world/i_pig_spawner.h"

#include <algorithm>

#include "game/world/enemy_script.h"

namespace game {

bool IPigSpawner::IsFirstInLine(const PigList& pigs, int enemyType, float xPos) {
    constexpr float kAbreast = 0.1f;
    // An empty list leaves the way clear, and null entries are skipped. With `xPos` 3, a pig at
    // 2.95 counts as abreast and one at 2.85 blocks.
    return std::ranges::none_of(pigs, [&](const EnemyScript* pig) {
        return pig && !pig->Dead && IsWeakness(enemyType, pig->ExposedWeaponType) &&
               pig->Owner().Position().x < xPos - kAbreast;
    });
}

}  // namespace game
