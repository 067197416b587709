/*
 * Keeps at most one picture active, the one whose place in the list equals the image index, and
 * sets the level on that one alone.
 */
#include "game/rewards/lootbox_view.h"

#include "game/rewards/lootbox_icon.h"
#include "game/state/lootbox.h"

namespace game {

ENGINE_COMPONENT(LootboxView);

void LootboxView::Describe(engine::Type<LootboxView>& type) {
    type.Field("lootboxIcons", &LootboxView::lootboxIcons);
    type.Method("SetOpen", &LootboxView::SetOpen);
}

void LootboxView::Show(const Lootbox& box) { Show(box.imgIdx, box.lvl); }

void LootboxView::Show(int imgIdx, int lvl) {
    for (int i = 0; i < std::ssize(lootboxIcons); ++i) {
        lootboxIcons[i]->Owner().SetActive(i == imgIdx);
        if (i == imgIdx) lootboxIcons[i]->ShowLevel(lvl);
    }
}

void LootboxView::SetOpen(bool open) {
    // Pictures that aren't switched on are told to shut even when the lid opens.
    for (LootboxIcon* icon : lootboxIcons) icon->SetOpen(open && icon->Owner().ActiveSelf());
}

}  // namespace game
