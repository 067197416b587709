#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Tracked;
struct TweenState;

/// Plays all tweens, the oldest first.
class Tweens : public Service<Tweens> {
public:
    void Add(std::shared_ptr<TweenState> tween) { playing.push_back(std::move(tween)); }
    /// Leaves a tween to the sequence that has taken it in.
    void Release(const TweenState& tween);
    /// A null `owner` kills them all.
    void Kill(const Tracked* owner);

    void Step();

private:
    void TakeOver(const TweenState& newcomer);

    std::vector<std::shared_ptr<TweenState>> playing;  // null where one was released
};

}  // namespace engine
