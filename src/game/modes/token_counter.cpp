/*
 * Flies earned tokens into the row of slots. Reset sets the starting count, tokens are queued, and
 * TravelNextTokenToCounter launches the first. Each landing raises the shown count and can launch
 * the next, so with chaining they fly one by one.
 */
#include "game/modes/token_counter.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/constants.h"

namespace game {

ENGINE_COMPONENT(TokenCounter);

void TokenCounter::Describe(engine::Type<TokenCounter>& type) {
    type.Field("quickFightTokens", &TokenCounter::quickFightTokens);
}

void TokenCounter::Reset(int tokens, bool roomForLootbox) {
    tmpTokensCount = tokens;
    haveFreeLootboxSlot = roomForLootbox;
    RefreshTokensCount();
}

void TokenCounter::TravelNextTokenToCounter(bool thenTheRest) {
    constexpr float kFlightSeconds = 0.34f;
    if (tokensToAddToCounter.empty()) return;
    engine::Object& token = *tokensToAddToCounter.front();
    // Taken off the queue before the flight, so the next call finds the next token.
    tokensToAddToCounter.pop_front();

    engine::TweenScale(token, 0, kFlightSeconds).With(engine::Ease::InExpo).RealTime();
    engine::TweenPosition(token, LastFilledSlot().Owner().Position(), kFlightSeconds)
        .With(engine::Ease::InOutQuad)
        .RealTime()
        .Then(*this, [this, thenTheRest] {
            TravelTokenComplete();
            if (thenTheRest) TravelNextTokenToCounter(true);
        });
}

void TokenCounter::TravelTokenComplete() {
    // Picked before the count rises: with two tokens held this is index 2, the third slot.
    engine::Animator& slot = NextSlot();
    // Rises even without room for a lootbox, so the next token aims one slot further, but the row
    // is not refilled.
    tmpTokensCount = std::min(tmpTokensCount + 1, Constants::QuickfightTokensForLootbox);
    if (haveFreeLootboxSlot) {
        slot.SetTrigger("landed");
        RefreshTokensCount();
        Singletons::Get<SfxManager>()->PlayAddStarToCounterSound();
    } else {
        slot.SetTrigger("wasted");
        Singletons::Get<SfxManager>()->PlayStarBreakSound();
    }
}

void TokenCounter::RefreshTokensCount() {
    // A count of 2 fills slots 0 and 1.
    for (int slot = 0; slot < std::ssize(quickFightTokens); ++slot)
        quickFightTokens[slot]->SetBool("filled", slot < tmpTokensCount);
    const bool boxEarned = haveFreeLootboxSlot && tmpTokensCount >= Constants::QuickfightTokensForLootbox;
    Owner().Get<engine::Animator>()->SetBool("box_earned", boxEarned);
}

engine::Animator& TokenCounter::NextSlot() const { return SlotAt(tmpTokensCount); }

engine::Animator& TokenCounter::LastFilledSlot() const { return SlotAt(tmpTokensCount - 1); }

engine::Animator& TokenCounter::SlotAt(int index) const {
    // With no token held, index -1 becomes 0; with a full row, the index past the end becomes the
    // last slot. The row must hold at least one slot, or the clamp has no valid range.
    return *quickFightTokens[std::clamp<int>(index, 0, std::ssize(quickFightTokens) - 1)];
}

}  // namespace game
