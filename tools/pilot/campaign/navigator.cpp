#include "pilot/campaign/navigator.h"

#include <fmt/format.h>

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "game/harbor/customization_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "pilot/campaign/gunner.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

using Kind = engine::InputEvent::Kind;

// Seconds
constexpr float kGlance = 0.3f;
constexpr float kRest = 1.2f;        // longer than any pause between the steps of a tutorial
constexpr float kLongestStay = 300;  // on one screen, or in a fight in which no hull comes lower
constexpr float kLongestWay = 3600;  // the whole chain of tutorials fits

/// The back key does nothing until the harbor has been reached.
void Dismiss(Pilot& pilot) {
    if (!TapIfOffered(pilot, "Close")) pilot.Send({.kind = Kind::Key, .key = engine::Key::Back});
}

void TapAnywhere(Pilot& pilot) { pilot.Tap(engine::Screen::size / 2); }

void GiveNickname(Pilot& pilot) {
    if (!TapIfOffered(pilot, "NicknameField")) return;
    pilot.Send({.kind = Kind::Text, .text = "Pilot"});
    pilot.Wait(kGlance);
    TapIfOffered(pilot, "ConfirmNickname");
}

void LeaveLoss(Pilot& pilot) {
    if (!TapIfOffered(pilot, "LossToMap")) TapIfOffered(pilot, "LossOk");
}

/// An overlay without a hand is a tip: on where items come from, or one that any tap moves along.
void AcknowledgeTip(Pilot& pilot) {
    if (game::EscHandlerMainMenu::InGetItemTutorial)
        TapIfOffered(pilot, "Adventure");
    else if (!MenuIsVisible("game"))
        TapAnywhere(pilot);
}

void FollowHand(Pilot& pilot) {
    pilot.Wait(2 * kGlance);  // what it points at may still be sliding in
    const std::optional<Hand> hand = HandPlace();
    if (!hand) return;
    hand->dragTo ? pilot.Drag(hand->touch, *hand->dragTo) : pilot.Tap(hand->touch);
}

/// A screen that asks for one particular thing: a button, or else what `answer` does. With neither it ends by itself.
struct Prompt {
    std::string_view menu;
    std::string_view button = {};
    void (*answer)(Pilot&) = nullptr;
};

/// Stands among the menus' ids while a tutorial's hand is on the screen.
constexpr std::string_view kHand = "hand";

/// Front to back.
constexpr Prompt kPrompts[] = {
    {"loading"},
    {"ad"},
    {"store", "CancelPurchase"},
    {"exit", "Stay"},
    {"no_internet", "Understood"},
    {"connection", "RetryConnection"},
    {"restore", "RestoreSave"},
    {"consent", "GiveConsent"},
    {"rate", {}, Dismiss},
    {"feedback", {}, Dismiss},
    {"nickname", {}, GiveNickname},
    {"dialog", {}, TapAnywhere},
    {"pause", "Resume"},
    {"rewards", "Take"},
    {"open_lootbox", "OpenBox"},
    {kHand, {}, FollowHand},
    {"tutorial", {}, AcknowledgeTip},
    {"league_end", "SailOn"},
    {"extra_item", {}, Dismiss},
    {"starter_pack", {}, Dismiss},
    {"not_enough_currency", {}, Dismiss},
    {"item_description", {}, Dismiss},
    {"win", "WinExit"},
    {"loss", {}, LeaveLoss},
    {"versus", {}, FightOn},
    {"game", {}, FightOn},
};

/// The screens that wait for the player's own move, front to back.
constexpr std::string_view kPlaces[] = {
    "prestige", "no_place", "uncharted",    "skins",       "wheel", "missions",      "lootbox_info",
    "shop",     "shipyard", "league_table", "fight_start", "map",   "adventure_map", "harbor",
};

std::vector<std::string> Look() {
    std::vector<std::string> sight = VisibleMenus();
    if (HandPlace()) sight.emplace_back(kHand);
    return sight;
}

/// Throws once the game has gone on for too long.
class Patience {
public:
    explicit Patience(float seconds) : seconds(seconds) {}

    double Spent() const { return engine::Time::RealNow() - since; }
    void Renew() { since = engine::Time::RealNow(); }
    void Check() const {
        if (Spent() > seconds) throw std::runtime_error(fmt::format("stuck for {} s: {}", seconds, DescribeScreen()));
    }

private:
    float seconds;
    double since = engine::Time::RealNow();
};

}  // namespace

bool TapIfOffered(Pilot& pilot, std::string_view button) {
    const auto offered = engine::Scenes::Get().FindAll([button](const engine::Object& object) {
        if (!object.PathEndsWith(button)) return false;
        const engine::Button* control = object.Get<engine::Button>();
        return (!control || (control->Enabled() && control->interactable)) && IsShown(object) && Reachable(object);
    });
    if (offered.empty()) return false;
    pilot.Tap(engine::ScreenAreaOf(*offered.front()).Center());
    return true;
}

std::string Settle(Pilot& pilot) {
    Patience way(kLongestWay), stay(kLongestStay);
    HullWear wear;
    std::vector<std::string> sight;
    const auto inSight = [&](std::string_view menu) { return std::ranges::count(sight, menu) > 0; };
    for (;; way.Check(), stay.Check()) {
        pilot.Wait(kGlance);
        if (wear.Deepens()) stay.Renew();
        if (const auto before = std::exchange(sight, Look()); before != sight) {
            stay.Renew();
            wear.Forget();
        } else if (const Prompt* prompt = std::ranges::find_if(kPrompts, inSight, &Prompt::menu);
                   prompt != std::end(kPrompts)) {
            if (!prompt->button.empty()) TapIfOffered(pilot, prompt->button);
            if (prompt->answer) prompt->answer(pilot);
        } else if (const auto* place = std::ranges::find_if(kPlaces, inSight); place != std::end(kPlaces)) {
            if (stay.Spent() >= kRest && !game::CustomizationHandler::inFuseProcess) return std::string(*place);
        }
    }
}

void ReturnToHarbor(Pilot& pilot) {
    constexpr int kMostBackSteps = 40;  // a screen that is playing a sequence ignores them for a while
    if (!pilot.Started()) pilot.Start();
    for (int steps = 0; Settle(pilot) != "harbor"; ++steps) {
        if (steps == kMostBackSteps) throw std::runtime_error("the back key leads nowhere: " + DescribeScreen());
        Dismiss(pilot);
    }
}

}  // namespace pilot
