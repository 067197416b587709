// Fusing: its preview, the drop, and the count that follows.

#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/fuse_particle_effect.h"
#include "game/harbor/item_info_panel.h"
#include "game/harbor/item_trade.h"
#include "game/harbor/shipyard_reports.h"
#include "game/harbor/strip_items.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/not_enough_currency_menu.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Menus = EscHandlerMainMenu;

// Seconds
constexpr float kCountTime = 1;
// Held at each level reached, so that it can be seen before the bar goes on.
constexpr float kLevelPause = 0.4f;
constexpr float kLvlUpDelay = 0.1f;

}  // namespace

void CustomizationHandler::HoverOverFuzeZone() { infoPanel->PreviewFuse(StripItem(selectedItemIdx), dragFusePoints); }

// During a fuse the panel belongs to the running count, which these numbers would overwrite.
void CustomizationHandler::DruggedItemLeftFuzeZone() {
    if (!inFuseProcess) infoPanel->ShowNumbers(StripItem(selectedItemIdx));
}

void CustomizationHandler::Fuse(engine::Vec2 draggedItemPos) {
    // Covers both a drag that allows no fuse and a second drop after the points have been spent.
    if (dragFusePoints <= 0) return;
    // Nothing is used up here, so ContinueFuseAfterCurrencyConvert can repeat the call with the
    // same drag. With 300 coins and a price of 500, the menu is asked for 200.
    if (LocalData::Coins < fusePrice) {
        fuseItemPos = draggedItemPos;
        return escHandler->NotEnoughCurrency->Show("fuse_item", fusePrice - LocalData::Coins);
    }

    // Taking the points out lets one drag pay for one fuse only.
    const int points = std::exchange(dragFusePoints, -1);
    // Both are copies: the selected item is overwritten next, and the material is erased by
    // RemoveItem but still needed for the report.
    const InventoryItem before = StripItem(selectedItemIdx), material = StripItem(draggedItemIdx);
    StripItem(selectedItemIdx) = WithFusePoints(before, points);
    // The ship is saved, and its strength and damage shown, with the new level at once; only the panel counts it up.
    RemoveItem(draggedItemIdx, IsOnShip(selectedItemIdx) && StripItem(selectedItemIdx).lvl > before.lvl);
    LocalData::Coins -= fusePrice;

    ReportFuse(material, fusePrice);
    if (material.IsHull() && !LocalData::DailyMissionTutorComplete) Menus::InDailyMissionTutorial = true;
    if (InItemTutorial())
        CompleteFuseTutorial();
    else
        ReportUnguidedFuse();

    escHandler->topPanel->RefreshCurrency();
    Singletons::Get<SfxManager>()->PlayItemDismantleSound();
    FuseParticleEffect::Spawn("FuseEffect", draggedItemPos, infoPanel->ItemImage().Position());
    // The items and coins are settled by now, so cutting the sequence short loses nothing but the
    // show.
    Start(ShowFuseSequence(before, points));
}

// Takes the item by value, because it runs on through later frames when the locals of Fuse are
// gone.
engine::Routine CustomizationHandler::ShowFuseSequence(InventoryItem before, int points) {
    inFuseProcess = true;
    fuseSequenceBreaked = false;
    infoPanel->ShowNumbers(before);
    infoPanel->ShowProgress(before, points);
    for (float wait = FuseParticleEffect::kHangTime; wait > 0 && !fuseSequenceBreaked;
         wait -= engine::Time::RealDelta())
        co_await engine::NextFrame();

    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(true);
    InventoryItem shown = before;
    for (float time = 0; time < kCountTime && !fuseSequenceBreaked;) {
        time += engine::Time::RealDelta();
        // With 100 points, 0.25 s counts 25. The cap holds the last frame to 100 when the time
        // runs over, as 1.02 s would give 102.
        const int counted = std::min(points, engine::ToInt(static_cast<float>(points) * time / kCountTime));
        const InventoryItem next = WithFusePoints(before, counted);
        // Compared with the last item shown, so a frame that jumps from level 3 to 5 announces 5
        // alone. The pause does not add to time, and the count resumes where it stopped.
        if (next.lvl > shown.lvl) {
            infoPanel->ShowLevelReached(next.lvl);
            escHandler->ShipyardUI->PlayLvlUpProgressBlink();
            co_await engine::Seconds(kLevelPause);
        } else {
            infoPanel->ShowProgress(next, points - counted);
        }
        shown = next;
        co_await engine::NextFrame();
    }
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(false);
    // Reads the inventory rather than the count, which may have been broken off or overtaken by a
    // new selection.
    infoPanel->ShowNumbers(StripItem(selectedItemIdx));

    // Worked out from the full points, since the level last shown can lag behind after an early
    // end.
    if (WithFusePoints(before, points).lvl > before.lvl) {
        co_await engine::RealSeconds(kLvlUpDelay);
        Singletons::Get<SfxManager>()->PlayItemUpgradeSound();
    } else {
        Singletons::Get<SfxManager>()->PlayBreedSound();
    }
    // Lowered only after the closing sound, so the item's description stays shut until then, and
    // before the tutorial's dialog opens.
    inFuseProcess = false;
    if (InItemTutorial()) ShowDialogAfterFuseTutor();
}

}  // namespace game
