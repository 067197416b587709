/*
 * Shows the special pack on offer with its goods, prices and a countdown, and steps back when the
 * time is up. Show fixes the pack, fills the screen and starts the countdown, which each completed
 * version check then sets anew from the server's time. Hide stops both the ticking and the
 * subscription. The harbor buttons that Show puts away come back in BeforeDeactivateSelf.
 */
#include "game/shop/starter_pack_menu_script.h"

#include <cmath>

#include "engine/text/label.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/modes/map_scene_manager.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/item_view.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/time_texts.h"
#include "game/shop/iap_handler.h"
#include "game/shop/special_pack.h"
#include "game/state/local_data.h"

namespace game {

ENGINE_COMPONENT(StarterPackMenuScript);

void StarterPackMenuScript::Describe(engine::Type<StarterPackMenuScript>& type) {
    using Self = StarterPackMenuScript;
    type.Extends<BaseUIMenu>();
    type.Field("title", &Self::title);
    type.Field("starterPackTimer", &Self::starterPackTimer);
    type.Field("starterPackPrice", &Self::starterPackPrice);
    type.Field("starterPackDiscount", &Self::starterPackDiscount);
    type.Field("saving", &Self::saving);
    type.Field("currencies", &Self::currencies);
    type.Field("packsStuff", &Self::packsStuff);
    type.Field("rareMarks", &Self::rareMarks);
    type.Method("BuyStarterPack", &Self::BuyStarterPack);
    type.Method("UpdateStarterPackTimer", &Self::UpdateStarterPackTimer);
}

void StarterPackMenuScript::Show(bool goingBack) {
    if (visible || LocalData::CurrentVisibleSpecPack < 0) return;
    // Kept for as long as the menu is up, so that the title, goods and prices all speak of the
    // same pack.
    pack = LocalData::CurrentVisibleSpecPack;
    BaseUIMenu::Show(goingBack);
    MainMenu()->HarborUi->HideStarterPackAndAdBoxButtons();
    title->SetKey(pack == kStarterPack ? "Promotion_StarterPack_Name" : "Promotion_SpecialPack_Name");
    ShowGoods();
    ShowPrices();
    BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { RestartCountdown(); });
    RestartCountdown();
}

void StarterPackMenuScript::Hide() {
    // A second Hide must not reach the base class or undo the subscription again.
    if (!visible) return;
    BaseUIMenu::Hide();
    Cancel("UpdateStarterPackTimer");
    BackendCommunicationHandler::OnVersionCheckComplete.Unsubscribe(*this);
}

void StarterPackMenuScript::BeforeDeactivateSelf() {
    // After a purchase it is the reward screen that lets the chain go on.
    if (!EscHandlerMainMenu::RequiredStuffShown && !DropPreviewMenu::InHarborStartupSequence)
        MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
    MainMenu()->HarborUi->ShowStarterPackBtnIfAvailible();
    MainMenu()->HarborUi->ShowFloatingButtons();
}

void StarterPackMenuScript::ShowGoods() {
    // Rolled for display only. It must hold at least as many items as there are views in
    // packsStuff, and rareMarks must be as long, since at() throws past the end.
    Lootbox sample = RollSpecialPack(pack);
    for (size_t i = 0; i < packsStuff.size(); ++i) {
        InventoryItem& item = sample.items.at(i);
        item.hullData.shield = false;  // left to chance, so not to be promised
        packsStuff[i]->Show(item);
        rareMarks.at(i)->SetActive(item.IsRare());
    }
    std::string text = fmt::format("+ {}{}", IconTag(Icon::Ruby), sample.ruby);
    // A pack without coins gets no line for them, while the rubies are always listed.
    if (sample.piastres > 0) text += fmt::format("\n+ {}{}", IconTag(Icon::Coin), sample.piastres);
    currencies->SetText(text);
}

void StarterPackMenuScript::ShowPrices() {
    const PackTerms terms = TermsOfPack(pack);
    const platform::Listing listing = IapHandler::instance->ListingOf(terms.product);
    starterPackPrice->SetText(PriceText(listing.price, listing.currency));
    // At a worth of 2.5 a price of 10 is set against a struck-through 25, and the saving is 100 -
    // 100 / 2.5 = 60%. At a worth of 2, a price of 4.99 gives 9.98, shown as 10. The percentage
    // comes from the worth and not from the rounded price.
    starterPackDiscount->SetText(PriceText(std::nearbyint(listing.price * terms.worth), listing.currency));
    saving->SetText(fmt::format("-{:.0f}%", 100 - 100 / terms.worth));
}

void StarterPackMenuScript::BuyStarterPack() {
    if (!CustomizationHandler::inFuseProcess) IapHandler::instance->BuyStarterPack();
}

void StarterPackMenuScript::OnFocus(bool focused) {
    // The count goes down by ticks and not by the clock, so it would be wrong after a pause.
    // Gaining focus does not resume it; RestartCountdown does, with a fresh value.
    if (!focused) Cancel("UpdateStarterPackTimer");
}

// Without the server's time there is no telling that the offer still stands, and it counts as over.
void StarterPackMenuScript::RestartCountdown() {
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    secToStarterPackEnd = backend.TimeSynced() ? OfferSecondsLeft(backend.ServerTime()) : 0;
    // The old repeat has to go first, or two would run and count two seconds off at a time. The
    // new one ticks at once and then every second.
    Cancel("UpdateStarterPackTimer");
    Repeat("UpdateStarterPackTimer", 0, 1);
}

void StarterPackMenuScript::UpdateStarterPackTimer() {
    // Taken off before the text is set, so 3600 seconds show as 3599 on the first tick. An offer
    // that counts as over starts from 0 and so tries to close on that tick. The count runs on
    // below zero, which keeps the test below true for further tries.
    --secToStarterPackEnd;
    starterPackTimer->SetText(IconTag(Icon::Timer) + FormatTimeSpan(secToStarterPackEnd));
    // A back step that is refused, as it is during the checkout, is tried again a second later.
    if (secToStarterPackEnd <= 0 && MainMenu()->GetCurrentVisibleScreenId() == menuId) escHandler->BackByStack();
}

}  // namespace game
