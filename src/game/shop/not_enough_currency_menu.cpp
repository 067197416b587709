#include "game/shop/not_enough_currency_menu.h"

namespace game {

ENGINE_COMPONENT(NotEnoughCurrencyMenu);

}  // namespace game
