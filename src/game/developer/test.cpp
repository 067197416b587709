/*
 * Resets the weapon set in the scene once, when the component starts, and does nothing afterwards.
 */
#include "game/developer/test.h"

#include "game/world/weapon_script.h"

namespace game {

ENGINE_COMPONENT(Test);

void Test::Describe(engine::Type<Test>& type) { type.Field("pigWeapon", &Test::pigWeapon); }

void Test::OnStart() { pigWeapon->ResetWeapon(nullptr, 0, true); }

}  // namespace game
