/*
 * Builds short display strings for a ship's strength, a player's name and a hull's weakness.
 */
#include "game/shell/ship_texts.h"

#include "engine/text/localization.h"
#include "engine/text/number_format.h"
#include "engine/text/rich_text.h"
#include "game/shell/icon_tags.h"

namespace game {

std::string StrengthText(float strength) {
    float value = strength / 1000;
    std::string suffix;
    // Infinity divided by 1000 stays infinite, so without the `isfinite` test this loop would
    // never end. 5,000,000 starts as 5000 and leaves as 5 with one K.
    for (; value > 999 && std::isfinite(value); value /= 1000) suffix += 'K';
    return engine::DecimalText(value, value < 100 ? 1 : 0, engine::Localization::Language()) + suffix;
}

std::string NicknameText(std::string_view nickname, int prestige) {
    // Only the nickname is made literal; the icon tag added afterwards must still work as a tag.
    const std::string name = engine::Literal(nickname);
    return prestige > 0 ? name + IconTag(Icon::Prestige) + std::to_string(prestige) : name;
}

std::string WeaknessText(int hullType) {
    return fmt::format(R"({}{}<size=180%><sprite="button_icons" name="dmg_{}_1"/>)", IconTag(Icon::HullHp, hullType),
                       engine::Localize("Gameplay_Countering_Tooltip"), hullType);
}

}  // namespace game
