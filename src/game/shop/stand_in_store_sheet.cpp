#include "game/shop/stand_in_store_sheet.h"

#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/harbor/customization_handler.h"
#include "game/shop/products.h"
#include "platform/purchases/stand_in_store.h"

namespace game {
namespace {

/// Null when a real store is in use.
platform::StandInStore* StandIn() { return dynamic_cast<platform::StandInStore*>(&platform::InAppStore::Get()); }

std::string NameOf(const ProductInfo& product) {
    // Goods with rubies are named by their amount. Of the rest only the starter pack has its own
    // name, so the special pack reads the same at either price.
    if (product.rubies > 0) return engine::Localize("store_rubies", product.rubies);
    return engine::Localize(product.id == Products::kStarter.id ? "Promotion_StarterPack_Name"
                                                                : "Promotion_SpecialPack_Name");
}

}  // namespace

ENGINE_COMPONENT(StandInStoreSheet);

void StandInStoreSheet::Describe(engine::Type<StandInStoreSheet>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("goods", &StandInStoreSheet::goods);
    type.Field("price", &StandInStoreSheet::price);
    type.Field("icon", &StandInStoreSheet::icon);
    type.Field("rubiesIcon", &StandInStoreSheet::rubiesIcon);
    type.Field("packIcon", &StandInStoreSheet::packIcon);
    type.Method("Answer", &StandInStoreSheet::Answer);
}

void StandInStoreSheet::OnFilled() {
    if (!StandIn()) return;
    StandIn()->checkoutBegan.Subscribe(*this, [this](const platform::Purchase& purchase) { Present(purchase); });
}

void StandInStoreSheet::Present(const platform::Purchase& purchase) {
    const ProductInfo& product = *Products::Find(purchase.productId);
    goods->SetText(NameOf(product));
    price->SetText(PriceText(purchase.listing.price, purchase.listing.currency));
    icon->picture = product.rubies > 0 ? rubiesIcon : packIcon;
    // While this is up, other menus that look at the flag hold back, such as the pension claim and
    // the starter pack's buy button.
    CustomizationHandler::inFuseProcess = true;
    Show(false);
}

void StandInStoreSheet::OnUpdate() {
    if (engine::Input::BackPressed()) Answer(false);
}

void StandInStoreSheet::Answer(bool confirmed) {
    // OnUpdate passes on back presses without looking at visible, so this test keeps EndCheckout
    // from being called with no sheet up.
    if (!visible) return;
    Hide();
    StandIn()->EndCheckout(confirmed);
}

// Lowered here and not in Answer, so the flag falls whichever way the sheet is taken down.
void StandInStoreSheet::BeforeDeactivateSelf() { CustomizationHandler::inFuseProcess = false; }

}  // namespace game
