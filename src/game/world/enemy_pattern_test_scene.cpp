/*
 * Sets up a trial on start: it places the ship near the left edge of the view, plays its entrance,
 * shifts the stop line, and then creates the pattern and resets it. The pattern is placed before
 * its reset, so its pigs start from the right spot.
 */
#include "game/world/enemy_pattern_test_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/battle/player_script.h"
#include "game/state/advanture_data.h"
#include "game/world/pig_pattern_script.h"

namespace game {
namespace {

constexpr float kShipInset = 2.2f;  // from the view's left edge

}  // namespace

ENGINE_COMPONENT(EnemyPatternTestScene);

void EnemyPatternTestScene::Describe(engine::Type<EnemyPatternTestScene>& type) {
    type.Field("ship", &EnemyPatternTestScene::ship);
    type.Field("pattern", &EnemyPatternTestScene::pattern);
    type.Field("stopCollider", &EnemyPatternTestScene::stopCollider);
}

void EnemyPatternTestScene::OnStart() {
    AdvantureData::LoadAdvantureData(0);
    const engine::Rect view = engine::Camera::Main()->View();
    ship->Owner().SetPosition(engine::Vec2{view.min.x + kShipInset, 0} + ship->SpawnPoint);
    ship->ShipAnimator->SetTrigger("ship_in");
    // A relative move: a line placed at the view's centre ends up on its right edge.
    stopCollider->Translate({view.Size().x / 2, 0});

    engine::Object* object = pattern.Instantiate();
    auto* wave = object ? object->Get<PigPatternScript>() : nullptr;
    // With no template, or one without a pattern script, the ship is left alone on the stage.
    if (!wave) return;
    // With the right edge at 8 and a pattern 4 wide, the middle goes to 6 when it spawns on
    // screen, and to 10 otherwise.
    object->SetPosition({view.max.x + wave->PatternWidth / (wave->SpawnOnScreen ? -2 : 2), 0});
    wave->Reset(false);
}

}  // namespace game
