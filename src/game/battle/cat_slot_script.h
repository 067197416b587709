#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace game {

class BaseWeaponScript;
class CustomizationHandler;
class InventoryWorldItem;
class PlayerScript;
struct InventoryItem;

/// A place on a ship for a cat, a gadget, the captain or the hull itself. In the shipyard its item can be tapped and
/// dragged off, and it takes dropped items, as do the fuse and sell zones.
class CatSlotScript : public engine::Component {
public:
    static void Describe(engine::Type<CatSlotScript>& type);

    /// Values of `idxInShip` for the drop zones.
    static constexpr int kFuseZone = -1, kSellZone = -2;

    /// A slot whose item cannot be spawned stays empty.
    void SetupWeapon(PlayerScript& player, const InventoryItem& itemData, const InventoryItem& hullData,
                     bool rareCaptain);
    void SetupHarborItem(const InventoryItem& itemData, bool MPOpponent, bool rareCaptain, int indexInInventory,
                         bool forLeaguePreview);
    void DespawnInstalledItem();
    /// Forgets what could be dragged off; the item's object stays.
    void ClearHarborInstalledItem();
    void UpdateInventoryIdx(int newIdx) { inventoryIdx = newIdx; }
    bool HaveInstalledItem() const { return itemObj; }

    // These do nothing without a weapon.
    void SetIsWeaponEnabled(bool enabled);
    void SwitchWeaponSettingsForVs();
    void SetBreakthrough(bool on);
    void SetStun(bool on);
    void SetMultishot(int shots);
    void PlayAppear();
    void PlayDeath();
    void PlayUndead();
    void PlayWin();
    void StopWin();
    void OnFightStarted();

    // In the shipyard
    void SetItemSelection(bool selected);
    void SetInstalledItemTransparency(bool transparent);

    /// The item under the finger, if it was lifted off a ship.
    inline static engine::Ref<InventoryWorldItem> itemWorldObj;
    inline static bool ItemsDragNDropEnabled = false;
    /// Cancels a drag.
    inline static bool backButtonClicked = false;

    engine::Ref<BaseWeaponScript> Weapon;
    int idxInShip = 0;

private:
    void OnFilled() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SpawnInstalledItem(const InventoryItem& itemData, bool MPOpponent, bool rareCaptain);
    engine::Object& ReleaseItem();

    bool TouchAllowed() const;
    void CheckStartTouch(engine::Vec2 pixel);
    void Drag(engine::Vec2 pixel);
    void SpawnItemWorld(engine::Vec2 position);
    void EndTouch(engine::Vec2 pixel);
    void EndDrag();
    bool Accepts(const engine::Collider& dragged) const;

    bool CapSlot = false;
    engine::LayerMask touchMask;
    /// Only on the fuse zone.
    engine::Ref<CustomizationHandler> customizationHandler;
    engine::Ref<engine::Sprite> selectShineSprite;

    engine::Ref<engine::Collider> mCollider;
    engine::Vec2 restScale{1, 1};
    engine::Ref<engine::Object> itemObj;
    std::string installedItemTemplateName;

    int inventoryIdx = -1;
    engine::Ref<engine::Animator> installedItemAnimator;
    bool harborItemInstalled = false;
    bool hullSlot = false;
    bool colliderShrinked = false;
    bool touchStarted = false;
    engine::Vec2 touchStartPos;
};

}  // namespace game
