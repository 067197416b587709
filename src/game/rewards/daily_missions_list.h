#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace game {

/// Hands the pool of daily missions to `MissionsControllerScript`. It comes before anything in its scene that draws
/// some.
class DailyMissionsList : public engine::Component {
public:
    struct Entry {
        static void Describe(engine::Type<Entry>& type);

        engine::TextKey key;
        int target = 1;
    };

    static void Describe(engine::Type<DailyMissionsList>& type);

private:
    void OnCreate() override;

    std::vector<Entry> dailyMissions;
    Entry tutorialMission;
};

}  // namespace game
