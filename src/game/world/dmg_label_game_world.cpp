/*
 * Turns one hit or heal into a label: the amount gives the text, the kind of hit gives size and
 * colour, and the animation starts once all three are set.
 */
#include "game/world/dmg_label_game_world.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(DmgLabelGameWorld);

namespace {

struct FontSizes {
    float plain, strong;
};
constexpr FontSizes kSizes{70, 91}, kPigSizes{45, 54};

constexpr Color kHealColor{0, 1, 0}, kStrongColor{1, 0, 0}, kPlainColor{0.5f, 0.5f, 0.5f};
constexpr Color kUniversalColor = Color::FromRgb(0xffa500);

// The first match wins: a critical heal is still green, and a strong hit from a universal weapon
// is red, not orange.
Color ColorOf(bool heal, bool strong, bool universalWeapon) {
    if (heal) return kHealColor;
    if (strong) return kStrongColor;
    return universalWeapon ? kUniversalColor : kPlainColor;
}

}  // namespace

void DmgLabelGameWorld::ResetDmgLabel(float dmg, bool crit, bool withSameTypeBonus, bool heal, bool universalWeapon,
                                      bool isPig) {
    // The sign is dropped and only a heal gets a plus, so a heal passed as -30 reads +30.
    std::string text = fmt::format("{}{}", heal ? "+" : "", ToInt(std::abs(dmg)));
    if (crit) text += "\n" + Localize("Gameplay_Crit");

    // A type bonus looks as strong as a crit, but lacks the extra line of text.
    const bool strong = crit || withSameTypeBonus;
    const FontSizes sizes = isPig ? kPigSizes : kSizes;
    comboText->SetText(text);
    comboText->fontSize = strong ? sizes.strong : sizes.plain;
    comboText->color = ColorOf(heal, strong, universalWeapon);
    Play("show_dmg");
}

}  // namespace game
