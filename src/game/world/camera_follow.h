#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Frames the battle, and keeps the backdrop and the colliders at the screen's edges in step with the view.
/// A camera's size is half its height.
class CameraFollow : public engine::Component {
public:
    static void Describe(engine::Type<CameraFollow>& type);

    /// Centres the view and sets the scenery moving.
    void Setup();
    /// The view's left edge, where the player's ship is, stays in place. Blocks shakes, for good after a zoom in.
    void ScaleCamera(float size, float time);
    void ScaleCameraForMPFight(float time) { ScaleCamera(leagueFightCameraSize, time); }
    /// Pans to the right, and then has the driver bring in the player's ship.
    void MoveCameraToNextEnemy();
    void SetColliderAndTriggersPositions();

    float StartCameraSize() const { return startCameraSize; }
    float LeagueFightCameraSize() const { return leagueFightCameraSize; }
    /// The width of the world that a camera of that size shows.
    static float ViewWidth(float size);

    engine::Ref<engine::Camera> mCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FitScreenShape();
    void LowerSeabed(float sceneSize);
    void RaiseSky(float size);
    void OnMoveToNextEnemyComplete();

    float leagueFightCameraSize = 5;
    float startCameraSize = 3.2f;
    float skyOriginalSize = 4.3f;  // the sky's height at the start size
    float changeSizeTimer = 0;     // seconds of zoom left
    float sizeChangePerSec = 0;
    float cloudsHeight = 0;  // of the band of clouds under the top edge; 0 for none

    /// One unit high at scale 1: the sky about its middle, the water below its origin.
    engine::Ref<engine::Object> SkyGradients, waterGradient;
    engine::Ref<engine::Object> LvlBg, CloudsContainer, ground;
    engine::Ref<engine::Object> stopColliderTransform, missedColliderTransform, allyPigMissedCollider,
        coinColliderTransform;
};

}  // namespace game
