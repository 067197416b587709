/*
 * Turns a level's XML file into the static members of `AdvantureData`, so one level is held at a
 * time and a load overwrites the one before. `LoadAdvantureData` resets the pattern list and the
 * boss, copies the level's attributes, then walks its children, with `PickOne` drawing from the
 * random groups and `ReadBoss` filling in the boss.
 */
#include "game/state/advanture_data.h"

#include "engine/core/random.h"
#include "game/state/level_markup.h"

namespace game {
namespace {

using engine::Element;

void ReadBoss(const Element& boss) {
    AdvantureData::BossIdx = boss["boss_idx"].Int();
    AdvantureData::BossHp = boss["boss_hp"].Int();
    AdvantureData::BossWeaponDmg = boss["boss_weapon_dmg"].Int();
    AdvantureData::BossRocketDmg = boss["boss_rocket_dmg"].Int();
}

const Element& PickOne(const Element& choices) {
    if (choices.children.empty()) choices.Fail("there is no pattern to pick");
    return engine::Random().Pick(choices.children);
}

}  // namespace

std::string AdvantureData::FileOf(int lvlNumber) { return fmt::format("data/Advantures/Adventure{}.xml", lvlNumber); }

void AdvantureData::LoadAdvantureData(int lvlNumber) {
    const Element file = engine::LoadMarkup(FileOf(lvlNumber));
    // Patterns and boss come from child elements that a level may lack, so without this reset
    // those of the previous level would remain.
    PatternsList.clear();
    BossIdx = kNoBoss;
    ForEachNamed(file, "adventure", [](const Element& level) {
        ReadPigBalance<AdvantureData>(level);
        ZoneIdx = level["zone_idx"].Int();
        LockPatterns = level["lock_patterns"].value;
        UnlockPatterns = level["unlock_patterns"].value;
        UnlockEnemy = level["unlock_enemy"].value;
        CoinsAmount = level["coins"].Float();
        RandOrder = level["rand_order"].value == "true";
        for (const Element& child : level.children) {
            if (child.name == "pattern") PatternsList.push_back(child.text);
            if (child.name == "pattern_rand") PatternsList.push_back(PickOne(child).text);
            if (child.name == "boss") ReadBoss(child);
        }
    });
}

}  // namespace game
