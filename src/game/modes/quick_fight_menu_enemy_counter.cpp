/*
 * Exposes the label by name; the pig collage writes the count into it.
 */
#include "game/modes/quick_fight_menu_enemy_counter.h"

#include "engine/text/label.h"

namespace game {

ENGINE_COMPONENT(QuickFightMenuEnemyCounter);

void QuickFightMenuEnemyCounter::Describe(engine::Type<QuickFightMenuEnemyCounter>& type) {
    type.Field("Counter", &QuickFightMenuEnemyCounter::Counter);
}

}  // namespace game
