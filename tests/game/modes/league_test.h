#pragma once

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/state/local_data.h"

namespace game {

/// A player past every tutorial, with the league's screens ahead.
class LeagueTest : public GameTest {
protected:
    LeagueTest() {
        Play("include veteran");
        LocalData::DontRemindRate = true;
    }

    static void StandAt(int league, int place) {
        LocalData::AvatarLvl = league;
        LocalData::CurrentPlaceInLeague = place;
    }
    void OpenMap() { Play("until menu harbor\ntap League\nuntil menu map\nwait 0.3"); }

    static std::string TextOf(std::string_view path) {
        return engine::PlainText(Named(path).Get<engine::Label>()->Markup());
    }
    /// On screen, and not shrunk to nothing.
    static bool Shown(std::string_view path) { return Named(path).Active() && Named(path).WorldScale().y > 0.01f; }
};

}  // namespace game
