#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/render/fade.h"
#include "engine/render/picture.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "support/drawn_area.h"
#include "support/scene_helpers.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

/// Whether the pressing paw draws ink at this pixel: on its toe, or on its palm and cuff, which its picture draws
/// tilted by 32 degrees about the tip of the toe, and while it presses on the three strokes that spring from the tip
/// (story/paw.svg).
bool PawInkAt(const Object& paw, Vec2 pixel) {
    constexpr float kTilt = 32 * std::numbers::pi_v<float> / 180;
    const Vec2 local = engine::ScreenToLocal(paw, pixel);
    // Art units, y down, with the paw upright.
    const Vec2 upright{local.x * std::cos(kTilt) + local.y * std::sin(kTilt),
                       local.x * std::sin(kTilt) - local.y * std::cos(kTilt)};
    constexpr engine::Rect kToe{{-30, -16}, {28, 60}}, kPalm{{-70, 60}, {140, 285}};
    if (kToe.Contains(upright) || kPalm.Contains(upright)) return true;

    if (paw.Get<engine::Image>()->picture != engine::Picture::Named("paw/pressed")) return false;
    constexpr float kHalfStroke = 10;
    constexpr std::array<std::pair<Vec2, Vec2>, 3> kStrokes{
        {{{-46, -8}, {-74, -12}}, {{-30, -36}, {-48, -58}}, {{2, -46}, {6, -74}}}};
    const Vec2 art{local.x, -local.y};
    return std::ranges::any_of(kStrokes, [&](const auto& stroke) {
        const auto [from, to] = stroke;
        const Vec2 along = to - from;
        const float t = std::clamp(engine::Dot(art - from, along) / engine::Dot(along, along), 0.f, 1.f);
        return (art - (from + along * t)).Length() <= kHalfStroke;
    });
}

/// Where the characters and pictures of every text on the screen are drawn, by the text's name.
std::vector<std::pair<std::string, engine::Rect>> Characters() {
    std::vector<std::pair<std::string, engine::Rect>> characters;
    for (const Object* object : engine::Scenes::Get().FindAll(
             [](const Object& object) { return object.Get<engine::Label>() && pilot::IsShown(object); })) {
        const engine::Label& label = *object->Get<engine::Label>();
        const std::string name = fmt::format("{} '{}'", object->Path(), engine::PlainText(label.Markup()));
        for (const engine::Label::Quad& glyph : label.Quads()) {
            const Vec2 a = engine::LocalToScreen(*object, glyph.corners[0]),
                       b = engine::LocalToScreen(*object, glyph.corners[2]);
            characters.emplace_back(
                name, engine::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        }
    }
    return characters;
}

/// The texts of which the paw, once it has come in, hides a character at some moment of its press.
class Hidden : public engine::Tracked {
public:
    explicit Hidden(pilot::Pilot& pilot) {
        pilot.stepped.Subscribe(*this, [this](double) { Look(); });
    }

    std::set<std::string> texts;
    bool pawSeen = false;

private:
    void Look() {
        const Object* paw = pilot::ShownPaw();
        if (!paw) return;
        for (const Object* outer = paw; outer; outer = outer->Parent())
            if (const auto* fade = outer->Get<engine::Fade>(); fade && fade->alpha < 1) return;
        pawSeen = true;
        // A glyph is hidden once a part of it that a reader needs is: the middle of its quad, whose corners are
        // padding, or a point on the way to either side.
        for (const auto& [name, character] : Characters())
            for (const float across : {0.3f, 0.5f, 0.7f})
                if (PawInkAt(*paw, {std::lerp(character.min.x, character.max.x, across), character.Center().y}))
                    texts.insert(name);
    }
};

struct Step {
    const char* name;
    /// From a fresh install to the moment the paw comes in.
    const char* script;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

const Step kSteps[] = {
    {"SpeedingUpAChest",
     "include veteran\nset open_box_tutor_complete bool false\nset ruby float 20\nchest 0 0 0\n"
     "set new_lootbox_idx int 0\nread dialog\ntap hand\nwait 1.5\ntap hand\nread dialog"},
    {"StartingTheFirstAdventure",
     "until menu consent\ntap GiveConsent\nread dialog\ntap hand\nuntil menu adventure_map\ntap hand\n"
     "until menu fight_start"},
    {"StartingTheFirstDuel",
     "include veteran\nset start_lvl_tutorial_complete bool false\nread dialog\ntap hand\nuntil menu map"},
    {"UnlockingAChest",
     "include veteran\nset open_box_tutor_complete bool false\nchest 0 0 0\nset new_lootbox_idx int 0\nread dialog\n"
     "tap hand\nuntil menu lootbox_info"},
    {"ClaimingTheFirstMission",
     "include veteran\nset daily_mission_tutor_complete bool false\nset daily_mission_upd text 5251080902423057904\n"
     R"(set active_daily text {"key":"Mission_Fuse_Hull","target":1,"IsRubyReward":false,"Progress":1}|)"
     R"({"key":"Mission_Kill_Pig-boat","target":15,"IsRubyReward":false,"Progress":3}|)"
     R"({"key":"Mission_WinFight_PigHunt","target":3,"IsRubyReward":false,"Progress":0})"
     "\nuntil menu harbor\ntap hand\nuntil menu missions"},
    {"ClaimingThePension",
     "include veteran\nset pension_tutor_complete bool false\nread dialog\ntap hand\nuntil menu shop"},
    {"SelectingTheSubmarinesHull",
     "include veteran\nset hull_fuse_tutor_complete bool false\nset money float 100\nship submarine 1\n"
     "ship submarine 1 sniper\nread dialog\nuntil menu shipyard"},
};

const Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {1600, 720}};

class TutorialPaw : public testing::TestWithParam<std::tuple<Step, Vec2>> {};

TEST_P(TutorialPaw, HidesNoTextWhilePointing) {
    const auto& [step, screen] = GetParam();
    pilot::Pilot pilot(pilot::PilotSettings{.size = screen});
    pilot::RunScript(pilot, step.script, step.name);
    Hidden hidden(pilot);
    constexpr float kComingIn = 5, kTwoPresses = 2.5f;  // seconds
    ASSERT_TRUE(pilot.WaitUntil([&] { return hidden.pawSeen; }, kComingIn));
    pilot.Wait(kTwoPresses);
    for (const std::string& text : hidden.texts) ADD_FAILURE() << text;
}

INSTANTIATE_TEST_SUITE_P(, TutorialPaw, testing::Combine(testing::ValuesIn(kSteps), testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             const Vec2 screen = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param).name, screen.x, screen.y);
                         });

/// The hints of the shipyard's tutorials stand low beside the ship, as does its weakness line.
class ShipyardTip : public testing::TestWithParam<Vec2>, protected SceneHelpers {};

TEST_P(ShipyardTip, LeavesTheShipsWeaknessLineInSight) {
    pilot::Pilot pilot(pilot::PilotSettings{.size = GetParam()});
    pilot::RunScript(pilot,
                     "include veteran\nset hull_fuse_tutor_complete bool false\nset money float 100\n"
                     "ship submarine 1\nship boat 1 sniper\nship boat 1\nread dialog\nuntil menu shipyard\n"
                     "wait 1\nexpect menu hull_fuse_tip on",
                     "shipyard");
    const engine::Rect head = DrawnArea(Named("Tip_hull_fuse/SafeArea/Bubble/Head"));
    int inSight = 0;
    for (const auto& [name, character] : Characters())
        if (name.find("WeaknessTip") != std::string::npos) {
            EXPECT_FALSE(head.Overlaps(character)) << name;
            ++inSight;
        }
    EXPECT_GT(inSight, 0);
}

INSTANTIATE_TEST_SUITE_P(, ShipyardTip, testing::ValuesIn(kScreens),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace game
