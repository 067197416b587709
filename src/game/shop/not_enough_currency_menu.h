#pragma once

#include <string>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

/// Offers the coins that a fuse lacks, for rubies.
class NotEnoughCurrencyMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<NotEnoughCurrencyMenu>& type);

    /// In rubies; never less than one.
    static int ConversionPrice(int coins);

    using BaseUIMenu::Show;
    void Show(const std::string& place, int piastresToBuy);
    /// Buys the coins and has the shipyard fuse after all. Without the rubies it leads to the shop.
    void Convert();

private:
    void OpenRubyShop();

    engine::Ref<engine::Label> convertPriceTxt, convertAmount;
    int piastreToBuy = 0;
};

}  // namespace game
