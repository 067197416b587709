#pragma once

#include <string>
#include <vector>

namespace game {

/// The adventure level about to be played.
class AdvantureData {
public:
    static constexpr int kNoBoss = -1;

    /// Levels count from 0, the tutorial. Each load rolls the level's random patterns again.
    static void LoadAdvantureData(int lvlNumber);
    /// The asset that holds a level.
    static std::string FileOf(int lvlNumber);

    inline static int ZoneIdx = 0;
    inline static int WeatherEffectsIdx = 0;
    inline static int EnemyHP = 0;
    inline static int EnemyDmg = 0;
    inline static int PigBombsDmg = 0;
    inline static int EnemyCollideDmg = 0;
    inline static float CoinsAmount = 0;

    /// In spawn order, unless `RandOrder` has the battle shuffle them.
    inline static std::vector<std::string> PatternsList;
    inline static bool RandOrder = false;

    /// 1 is the air boss, 2 the rammer, any other the rocket submarine. Without a boss the values below are stale.
    inline static int BossIdx = kNoBoss;
    inline static int BossHp = 0;
    inline static int BossWeaponDmg = 0;
    inline static int BossRocketDmg = 0;

    /// Comma lists of the pig-hunt patterns that the first win takes away and hands out.
    inline static std::string LockPatterns;
    inline static std::string UnlockPatterns;
    /// The kind of pig that the first win introduces, if any.
    inline static std::string UnlockEnemy;
};

}  // namespace game
