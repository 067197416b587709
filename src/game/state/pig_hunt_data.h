#pragma once

#include <set>
#include <string>
#include <string_view>

namespace game {

/// The balance of the pig hunt in one league, and the patterns that a hunt may draw.
class PigHuntData {
public:
    static constexpr std::string_view kStarterPatterns =
        "location1_level1_pattern1,location1_level1_pattern2,location1_level1_pattern3,location1_level1_pattern4,"
        "location1_level1_pattern5";

    /// Leagues beyond the last level share it. The zone is rolled anew only when the level changes.
    static void LoadLevelData(int lvlNumber);
    /// Reads the saved set once a run, and tops it up with the starter patterns when it is too small for a hunt.
    static void LoadAvailablePatterns();
    /// Each takes a comma list, and leaves the saving to the caller.
    static void UnlockPatterns(std::string_view patterns);
    static void LockPatterns(std::string_view patterns);
    static void SaveUnlockedPatterns();
    /// Deletes the saved set, so that the next load starts from the starter patterns.
    static void DeleteUnlockedPatterns();

    /// Makes the next loads read the data and the store again.
    static void Forget();

    inline static int ZoneIdx = 0;
    inline static int WeatherEffectsIdx = 0;
    inline static int EnemyHP = 0;
    inline static int EnemyDmg = 0;
    inline static int PigBombsDmg = 0;
    inline static int EnemyCollideDmg = 0;
    /// The coins of one whole hunt. Most other coin rewards are multiples of it.
    inline static float PiastresAmount = 0;
    inline static std::set<std::string> UnlockedPatterns;

private:
    inline static bool availiblePatternsLoaded = false;
    inline static int currentLoadedLvl = 0;
};

}  // namespace game
