#pragma once

#include <fmt/core.h>

#include <string>

namespace game {

/// The pictures of the sheet "button_icons" that labels show by number.
enum class Icon {
    Coin = 0,
    Ruby = 1,
    Advertisement = 3,
    Timer = 5,
    Cat = 24,
    Hull = 25,
    Strength = 26,
    Battery = 27,
    HullHp = 37,       // and the next two, by hull type
    QualityStar = 40,  // and the next two, by quality
    Unlock = 44,
    Prestige = 45,
};

/// The rich-text tag that shows an icon.
inline std::string IconTag(Icon icon, int variant = 0) {
    return fmt::format("<sprite=\"button_icons\" index={}>", static_cast<int>(icon) + variant);
}

}  // namespace game
