#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// The win screen's row of slots toward the next lootbox, and the flight of tokens into it. It only shows: the saved
/// count is settled before the first token takes off.
class TokenCounter : public engine::Component {
public:
    static void Describe(engine::Type<TokenCounter>& type);

    /// Starts from `tokens`. Without room for a lootbox, every token that arrives breaks.
    void Reset(int tokens, bool roomForLootbox);
    void AddEarnedTokenToQueue(engine::Object& token) { tokensToAddToCounter.emplace_back(&token); }
    /// Does nothing when none waits. With `thenTheRest` each arrival sends the next.
    void TravelNextTokenToCounter(bool thenTheRest);

private:
    void TravelTokenComplete();
    void RefreshTokensCount();
    /// The last one, once all are taken.
    engine::Animator& NextSlot() const;
    /// Where a token flies: onto the last token held, or the first slot while none is. The slot after it fills as
    /// the token lands.
    engine::Animator& LastFilledSlot() const;
    /// The nearest slot to `index`.
    engine::Animator& SlotAt(int index) const;

    std::vector<engine::Ref<engine::Animator>> quickFightTokens;
    std::deque<engine::Ref<engine::Object>> tokensToAddToCounter;
    int tmpTokensCount = 0;
    bool haveFreeLootboxSlot = false;
};

}  // namespace game
