/*
 * Sells the coins missing for a fuse in exchange for rubies. Show fixes the amount and displays
 * its price; Convert works out the price again from the same amount, changes both balances and
 * lets the shipyard continue. Both use ConversionPrice, so the price shown is the price charged.
 */
#include "game/shop/not_enough_currency_menu.h"

#include "engine/text/label.h"
#include "game/harbor/customization_handler.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

// Reports both sides of the exchange under the same category and item, so they can be matched.
void ReportConversion(int coins, int rubies) {
    const std::string category = "ConvertRubyToCoins", item = "Fuse convert ruby to coin";
    AnalyticsEventsHandler::TrackCurrencyReceive("Piastre", coins, category, item);
    AnalyticsEventsHandler::TrackCurrencySpent("Ruby", rubies, category, item);
}

}  // namespace

ENGINE_COMPONENT(NotEnoughCurrencyMenu);

void NotEnoughCurrencyMenu::Describe(engine::Type<NotEnoughCurrencyMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("convertPriceTxt", &NotEnoughCurrencyMenu::convertPriceTxt);
    type.Field("convertAmount", &NotEnoughCurrencyMenu::convertAmount);
    type.Method("Convert", &NotEnoughCurrencyMenu::Convert);
}

int NotEnoughCurrencyMenu::ConversionPrice(int coins) {
    // Divides as floats to keep the fraction for rounding: coins worth 2.4 rubies cost 2, and
    // coins worth 0.3 cost 1 instead of nothing.
    return std::max(1, engine::RoundToInt(static_cast<float>(coins) / Constants::RubyToCoins));
}

void NotEnoughCurrencyMenu::Show(const std::string& /*place*/, int piastresToBuy) {
    BaseUIMenu::Show(false);
    piastreToBuy = piastresToBuy;
    convertPriceTxt->SetText(std::to_string(ConversionPrice(piastreToBuy)) + IconTag(Icon::Ruby));
    convertAmount->SetText(std::to_string(piastreToBuy));
}

void NotEnoughCurrencyMenu::Convert() {
    // Ignores a tap that arrives once the menu is closed, which would otherwise convert a second
    // time.
    if (!visible) return;
    const int price = ConversionPrice(piastreToBuy);
    // Checked before either balance changes, so a refused conversion leaves both untouched.
    if (LocalData::Rubies < price) return OpenRubyShop();

    LocalData::Coins += piastreToBuy;
    LocalData::Rubies -= price;
    ReportConversion(piastreToBuy, price);
    escHandler->topPanel->RefreshCurrency();
    // Leaves this menu before the fuse goes on in the shipyard.
    escHandler->BackByStack();
    MainMenu()->customizationHandler->ContinueFuseAfterCurrencyConvert();
}

void NotEnoughCurrencyMenu::OpenRubyShop() {
    Hide();
    // The shop hides only the top of the stack, which has to be the shipyard.
    escHandler->RemoveTopElementFromStack();
    MainMenu()->ShowRubyShop();
}

}  // namespace game
