#include "game/shell/ship_texts.h"

#include "engine/text/rich_text.h"
#include "game/shell/icon_tags.h"

namespace game {

std::string StrengthText(float strength) {
    float value = strength / 1000;
    std::string suffix;
    for (; value > 999 && std::isfinite(value); value /= 1000) suffix += 'K';
    return fmt::format("{:.{}f}{}", value, value < 100 ? 1 : 0, suffix);
}

std::string NicknameText(std::string_view nickname, int prestige) {
    const std::string name = engine::Literal(nickname);
    return prestige > 0 ? name + IconTag(Icon::Prestige) + std::to_string(prestige) : name;
}

}  // namespace game
