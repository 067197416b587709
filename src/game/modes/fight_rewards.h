#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/state/inventory_item.h"
#include "game/state/lootbox.h"

// What a fight is worth. Whatever is named `Grant...` writes to the saved state, and gives what there is to show for
// it.
namespace game {

struct InLeagueReward;

constexpr int kLeastFightCoins = 10;
constexpr int kMaxStars = 3;
/// The shares of HP that earn a second and a third star.
constexpr float kTwoStarHp = 0.334f, kThreeStarHp = 0.667f;

/// Something that is credited already and waits for the reward screen.
struct RewardEntry {
    int rubies = 0;
    int coins = 0;
    int stars = 0;  // batteries
    InventoryItem cat{}, hull{};
    Lootbox box{};
};

struct HpRating {
    int stars = 1;
    /// 0-1. Kept clear of the next star's mark, so that the bar never seems to reach a star that was missed.
    float shownHp = 0;
};
HpRating RateHp(float hpLeft);

/// What an adventure level's win keeps of its stars. `best` is -1 for a level never completed before.
struct AdventureWin {
    int banked = 0;  // stars of earlier plays, whose tokens were paid then
    /// The win beats the level's best, and `kept` becomes the level's stars.
    bool improved = false;
    /// Stars whose tokens find no room are left to be won again. Those won before stay won, or their tokens would be
    /// paid a second time.
    int kept = 0;
    int newTokens = 0;  // if there is room for them
};
AdventureWin RateAdventureWin(int stars, int best, bool roomForTokens);

/// The coins for `pickedUp` of the `shares` into which a level's `worth` is divided, paid at `rate`.
int FightCoins(float worth, int shares, int pickedUp, float rate = 1);

/// The coins of a decided fight, which follow the coins that are still spawned and picked up until its screen shows
/// them. Each change is credited as it comes, so that a game ended before that screen keeps what the screen would show.
class FightPurse {
public:
    /// `coinsDue` gives the coins for the fight's counters as they are now, `extra` comes on top. Credits what is due.
    void Open(std::function<int()> coinsDue, int extra, bool doubled);
    bool IsOpen() const { return static_cast<bool>(coinsDue); }
    /// Credits what a coin spawned or picked up has changed.
    void Recount();
    /// Recounts a last time, stops the crediting, and gives what it came to, undoubled.
    int Close();

private:
    std::function<int()> coinsDue;
    int extra = 0;
    int credited = 0;  // undoubled
    bool doubled = false;
};

/// Applies two comma lists to the patterns that a hunt may draw.
void ChangeHuntPatterns(std::string_view unlocked, std::string_view locked);

/// Counts a won hunt. Every second one in a row raises a box in the harbor by a level.
void GrantStreakWin();
/// Trades tokens for a box in the harbor, if there are enough of them and a free slot.
std::optional<Lootbox> GrantTokenLootbox();
RewardEntry GrantPlacePrize(const InLeagueReward& prize);

struct TutorialCats {
    std::array<InventoryItem, 2> cats;
    /// What fusing one into the other will cost. The caller credits it.
    int coins = 0;
};
/// The pair with which the shipyard teaches fusing.
TutorialCats GrantTutorialCats();

/// Two cats that are strong against that hull, and a hull of another kind than the player's to put them on.
std::vector<InventoryItem> GrantCounterPack(int opponentHullId);

}  // namespace game
