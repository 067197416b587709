/*
 * Keeps the table of script commands, each pairing a usage text with the function that carries it
 * out, and the handlers too small to live elsewhere. Handlers take their words from `Arguments`
 * and act on the game through `Pilot`. Those that must wait for a menu, scene or hand go through
 * `Until`, which turns a wait in vain into an exception. Failed expectations are thrown as
 * `std::runtime_error` too, so a handler that returns has done its work. Nothing is kept here
 * between commands but the table itself; whatever one command leaves for the next lies in the game
 * or in the pilot.
 */
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/host.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/tutorial_blackout.h"
#include "pilot/campaign/gunner.h"
#include "pilot/campaign/navigator.h"
#include "pilot/fights.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "pilot/reward_commands.h"
#include "pilot/saved_commands.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Used where a command takes no time, or where its optional time is left out.
constexpr float kDefaultPatience = 30;  // seconds
// One day, 86400 s. The limit for `wait` and for the waits that go through `Patience`.
constexpr float kLongestWait = 24 * 60 * 60;
// Ten years of 365 days, built on the day above, so changing that one changes this one too.
constexpr float kLongestAbsence = 10 * 365 * kLongestWait;

/// Scripts count pixels from the top left, as a picture does.
Vec2 Point(const Arguments& arguments, size_t first) {
    // The engine counts y from the bottom, so y is turned over here: on a screen 1080 high, a
    // script's y of 100 becomes 980. Two arguments are read, starting at `first`, so `drag X Y X
    // Y` calls this with 0 and 2.
    const Vec2 point{arguments.Number(first), engine::Screen::size.y - arguments.Number(first + 1)};
    // The check is made on the turned point, but the message repeats the script's own numbers so
    // that they can be found in the script.
    if (!engine::Rect{{}, engine::Screen::size}.Contains(point))
        throw std::runtime_error(fmt::format("{} {} is off the screen", arguments[first], arguments[first + 1]));
    return point;
}

// The wait that must succeed. The visible menus go into the message because they usually tell
// where the script got stuck.
void Until(Pilot& pilot, const std::function<bool()>& condition, float seconds) {
    if (!pilot.WaitUntil(condition, seconds))
        throw std::runtime_error(
            fmt::format("not within {} s; the menus on screen are [{}]", seconds, fmt::join(VisibleMenus(), " ")));
}

float Patience(const Arguments& arguments) {
    // The time is taken from the second argument, so this suits just those commands that have one
    // argument before it, such as `until menu ID [SECONDS]`.
    return arguments.Count() > 1 ? arguments.Seconds(1, kLongestWait) : kDefaultPatience;
}

void StartIn(Pilot& pilot, const Arguments& arguments) {
    // The scene to start in can be chosen only at the start, so a running game is refused.
    if (pilot.Started()) throw std::runtime_error("the game has already started");
    pilot.Start(arguments[0]);
}

void Include(Pilot& pilot, const Arguments& arguments) {
    // The script is named without folder or extension: `include duel` reads scripts/duel.pilot.
    // The same pilot runs it, so it goes on in the game as it stands.
    const std::string path = "scripts/" + arguments[0] + ".pilot";
    RunScript(pilot, engine::Assets::Read(path), path);
}

void Spawn(Pilot&, const Arguments& arguments) {
    // X and Y go to `SetPosition` as they are, not through `Point`, so they are not pixels from
    // the top left. Either may be left out and is then 0. If no object comes of the template,
    // nothing is placed and nothing is thrown.
    if (engine::Object* object = engine::Template(arguments[0]).Instantiate())
        object->SetPosition({arguments.NumberOr(1, 0), arguments.NumberOr(2, 0)});
}

void Shot(Pilot& pilot, const Arguments& arguments) {
    pilot.Shot(arguments[0]);
    // The picture is taken first, and labels that overflow only give warnings, so the script goes
    // on.
    for (const engine::Object* label : OverflowingLabels())
        engine::Warn("{}: the text of {} does not fit", arguments[0], label->Path());
}

void UntilScene(Pilot& pilot, const Arguments& arguments) {
    // Compares the name of the newest root alone; an older scene that is still loaded does not
    // count.
    const auto there = [&] { return engine::Scenes::Get().NewestRoot().name == arguments[0]; };
    Until(pilot, there, Patience(arguments));
}

void UntilMenu(Pilot& pilot, const Arguments& arguments) {
    constexpr float kShowAnimation = 0.5f;  // seconds; a player would not tap a menu that is still coming in
    Until(
        pilot, [&] { return MenuIsVisible(arguments[0]); }, Patience(arguments));
    pilot.Wait(kShowAnimation);
}

// Waits for a hand of the wanted kind: one that shows a drag if `dragging`, else one that shows a
// tap.
Hand AwaitHand(Pilot& pilot, bool dragging) {
    constexpr float kSettling = 0.5f;  // seconds; what it points at may still be sliding in
    const auto shown = [&] {
        const std::optional<Hand> hand = HandPlace();
        // A hand with a `dragTo` asks for a drag, one without it for a tap. A hand of the other
        // kind keeps the wait going, so a script that expects the wrong gesture fails here by
        // running out of patience.
        return hand && hand->dragTo.has_value() == dragging;
    };
    Until(pilot, shown, kDefaultPatience);
    pilot.Wait(kSettling);
    // The place is read again after the pause, as the one seen during the wait may have moved
    // since. If the hand has gone by now, `value()` throws.
    return HandPlace().value();
}

void DragAsShown(Pilot& pilot, const Arguments&) {
    const Hand hand = AwaitHand(pilot, true);
    pilot.Drag(hand.touch, *hand.dragTo);
}

/// Waits for a dialog, taps through it, and waits until the screen that follows it has been brought on.
void ReadDialog(Pilot& pilot, const Arguments&) {
    // With 0.25 s before each tap, a dialog is given up after 40 taps, or about 10 s.
    constexpr int kMostTaps = 40;
    constexpr float kBetweenTaps = 0.25f, kClosing = 0.4f;  // seconds
    const auto open = [] { return MenuIsVisible("dialog"); };
    Until(pilot, open, kDefaultPatience);
    // Whether the dialog is open is asked anew before each round, so the number of its pages need
    // not be known.
    for (int taps = 0; open(); ++taps) {
        if (taps == kMostTaps) throw std::runtime_error("the dialog does not end: " + DescribeScreen());
        pilot.Wait(kBetweenTaps);
        pilot.Tap(engine::Screen::size / 2);
    }
    pilot.Wait(kClosing);
}

// The newest root must have an `EscHandler` among its children, as the pointer is followed
// unchecked. The dialogs, the tips and the reward page are all reached through it.
game::EscHandler& Menus() { return *engine::Scenes::Get().NewestRoot().GetInChildren<game::EscHandler>(); }

/// Waits for the reward screen and takes page after page until it closes.
void TakeRewards(Pilot& pilot, const Arguments&) {
    constexpr float kSettling = 0.4f;  // seconds
    const auto open = [] { return MenuIsVisible("rewards"); };
    // The wait for the screen is the loop's first step, so rewards that never come are an error
    // and not an empty loop. The pause after each page comes before `open` is asked again, giving
    // the screen time to close.
    for (Until(pilot, open, kDefaultPatience); open(); pilot.Wait(kSettling)) {
        // Looked up again for each page and not kept across the loop.
        const engine::Object& take = *Menus().dropMenu->Owner().Find("Take");
        // The button may be there before it can be used. Tapping must wait until it is both
        // reachable and interactable, or the tap could be lost.
        Until(
            pilot, [&] { return Reachable(take) && take.Get<engine::Button>()->interactable; }, kDefaultPatience);
        pilot.Wait(kSettling);
        pilot.Tap(TouchPlaceOf(take.Path()));
    }
}

/// Fights by touch as a player would, following any hand that shows up, until the fight is decided or, given a time,
/// for that long.
void FightOnCommand(Pilot& pilot, const Arguments& arguments) {
    constexpr float kGlance = 0.3f, kLongestFight = 300;  // seconds in which no hull comes lower
    const auto decided = [] { return std::ranges::any_of(std::array{"win", "loss", "rewards"}, MenuIsVisible); };
    const bool timed = arguments.Count() > 0;
    // Given a time, this is the moment to stop. Without one it is a deadline that the loop keeps
    // pushing back.
    double end = engine::Time::RealNow() + arguments.NumberOr(0, kLongestFight);
    HullWear wear;
    while (!decided()) {
        // Without a given time, each new low of a hull buys another 300 s. A long fight may go on
        // while it makes progress; one at a standstill is ended.
        if (!timed && wear.Deepens()) end = engine::Time::RealNow() + kLongestFight;
        if (engine::Time::RealNow() >= end) {
            // Running out of time is the normal end of `fight on 20`, but an error for a plain
            // `fight on`.
            if (timed) return;
            throw std::runtime_error("the fight does not end: " + DescribeScreen());
        }
        // A hand goes before ordinary fighting, since a tutorial may wait for just that gesture.
        if (const std::optional<Hand> hand = HandPlace())
            hand->dragTo ? pilot.Drag(hand->touch, *hand->dragTo) : pilot.Tap(hand->touch);
        else
            FightOn(pilot);
        pilot.Wait(kGlance);
    }
}

void ShowTip(Pilot&, const Arguments& arguments) {
    constexpr int kCutoutSize = 500;
    game::TutorialBlackout& overlay = *Menus().TutorBlackout;
    overlay.ShowTultip(arguments[0]);
    // Without both X and Y the tip is shown alone; a lone X is ignored.
    if (arguments.Count() < 3) return;
    // The cutout and the hand get the same point, so the hand points at what is left uncovered.
    overlay.SetCutoutOverUiObj(Point(arguments, 1), kCutoutSize);
    overlay.SetTutorialHand(Point(arguments, 1));
    overlay.Show(false);
}

void ExpectMenu(Pilot&, const Arguments& arguments) {
    // Fails both ways: when the menu is missing though `on` was expected, and when it is visible
    // though `off` was. The message is the description of the screen.
    if (MenuIsVisible(arguments[0]) != arguments.Switch(1)) throw std::runtime_error(DescribeScreen());
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<Command>& Commands() {
    using A = const Arguments&;
    // In the usage texts, capitals stand for values and brackets for what may be left out; a
    // handler must cope with the absence of the latter. Among the entries marked `false` are
    // `ship`, `items` and `scene`, which refuse to run once the game has started. `win 40` hands
    // on 0.4, and a plain `win` hands on 1.
    static const std::vector<Command> commands = {
        {"set KEY int|bool|float|text [VALUE...]", SetSaved, false},
        {"ship HULL TIER [ITEM|empty|shield|rare...]", ShipCommand, false},
        {"chest SLOT IMAGE LEVEL [SECONDS_LEFT]", ChestCommand, false},
        {"items COUNT", ItemsCommand, false},
        {"scene NAME", StartIn, false},
        {"include SCRIPT", Include, false},
        {"spawn TEMPLATE [X] [Y]", Spawn},
        {"show dialog PLACE", [](Pilot&, A a) { Menus().dialogsMenu->ShowMapDialog(a[0]); }},
        {"show tip ID [X] [Y]", ShowTip},
        {"fight on [SECONDS]", FightOnCommand},
        {"fight league|hunt|adventure [LEVEL]", FightCommand, false},
        {"mirror rivals", [](Pilot&, A) { MirrorRivals(); }},
        {"win [HP_PERCENT]", [](Pilot& p, A a) { WinFight(p, a.Count() > 0 ? a.Number(0) / 100 : 1); }},
        {"lose", [](Pilot& p, A) { LoseFight(p); }},
        {"shoot pigs", [](Pilot& p, A) { ShootPigs(p); }},
        {"fire DEGREES", [](Pilot& p, A a) { FireCaptain(p, a.Number(0)); }},

        {"wait SECONDS", [](Pilot& p, A a) { p.Wait(a.Seconds(0, kLongestWait)); }},
        {"skip SECONDS", [](Pilot& p, A a) { p.Skip(a.Seconds(0, kLongestAbsence)); }},
        {"until menu ID [SECONDS]", UntilMenu},
        {"until boss", UntilBossCommand},
        {"open menu ID", [](Pilot&, A a) { OpenMenu(a[0]); }},
        {"open lootbox IMAGE LEVEL ITEMS [COINS] [RUBIES]", OpenLootboxCommand},
        {"unlock NAMES...", UnlockCommand},
        {"until scene NAME [SECONDS]", UntilScene},

        {"tap hand", [](Pilot& p, A) { p.Tap(AwaitHand(p, false).touch); }},
        {"drag hand", DragAsShown},
        {"read dialog", ReadDialog},
        {"go home", [](Pilot& p, A) { ReturnToHarbor(p); }},
        {"take rewards", TakeRewards},
        {"tap NAME", [](Pilot& p, A a) { p.Tap(TouchPlaceOf(a[0])); }},
        {"tap X Y", [](Pilot& p, A a) { p.Tap(Point(a, 0)); }},
        {"drag NAME NAME", [](Pilot& p, A a) { p.Drag(TouchPlaceOf(a[0]), PlaceOf(a[1])); }},
        {"drag X Y X Y", [](Pilot& p, A a) { p.Drag(Point(a, 0), Point(a, 2)); }},
        {"press X Y", [](Pilot& p, A a) { p.Press(Point(a, 0)); }},
        {"move X Y", [](Pilot& p, A a) { p.MoveTo(Point(a, 0)); }},
        {"release", [](Pilot& p, A) { p.Release(); }},
        {"type TEXT...", [](Pilot& p, A a) { p.Send({.kind = Kind::Text, .text = a.From(0)}); }},
        {"monkey MINUTES", [](Pilot& p, A a) { RunMonkey(p, a.Number(0)); }},
        {"back", [](Pilot& p, A) { p.Send({.kind = Kind::Key, .key = engine::Key::Back}); }},
        {"focus on|off", [](Pilot& p, A a) { p.SetFocus(a.Switch(0)); }},
        {"network on|off", [](Pilot& p, A a) { p.SetNetwork(a.Switch(0)); }, false},

        {"print screen", [](Pilot&, A) { fmt::print("{}\n", DescribeScreen()); }},
        {"expect menu ID on|off", ExpectMenu},
        {"print saved KEY", PrintSaved},
        {"expect saved KEY [VALUE...]", ExpectSaved},
        {"shot FILE", Shot},
    };
    return commands;
}

}  // namespace pilot
