#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

/// One level on the adventure map. It shows the stars won there, and a token for each star that is still to be won.
class AdvantureLvlCircle : public engine::Component {
public:
    static constexpr int kNoneComplete = -1, kNotComputed = -2;

    static void Describe(engine::Type<AdvantureLvlCircle>& type);

    /// The highest level that has been won. Worked out once, since only a fight can change it.
    static int LastComplete();

    void Reset();

    inline static int lastCompleteAdvanture = kNotComputed;

    int Level = 0;
    engine::Ref<engine::Image> startAdvantureButton;
    /// Where the player's ship lies while this level is the next.
    engine::Ref<engine::Object> mooring;

private:
    void ShowTokens(int stars, bool locked);

    engine::Picture AdvantureCompleteCircle, AdvantureNotCompleteCircle;
    /// With one, two and three tokens.
    engine::Ref<engine::Object> tokensContainer1, tokensContainer2, tokensContainer3;
    std::vector<engine::Ref<engine::Image>> tokens;
    engine::Picture tokenEmpty, tokenFull;
    engine::Ref<engine::Label> advantureNum;
    engine::Color leagueCompletNumMat, leagueNotCompletNumMat, lockedLeagueNumMat;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
