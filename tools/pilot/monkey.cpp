/*
 * Plays at random for a span of game time, divided into sprees that each end with the network on
 * and a return to the harbor. A move is drawn by weight, noted with the time and the open menus,
 * and then carried out through the pilot, followed by a pause. The notes are a bounded queue, and
 * `RunMonkey` appends them to the message of whatever exception ends the play.
 */
#include "pilot/monkey.h"

#include <fmt/format.h>

#include <deque>

#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/ui/geometry.h"
#include "pilot/campaign/navigator.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"

namespace pilot {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

class Monkey {
public:
    // Takes one number from the engine's generator as its seed and then draws from its own stream,
    // so rolls made by the game do not use up the monkey's.
    explicit Monkey(Pilot& pilot) : pilot(pilot), random(engine::Random().Next()) {}

    void Play(float seconds) {
        constexpr float kShortestSpree = 10, kLongestSpree = 120;  // seconds
        for (const double end = engine::Time::RealNow() + seconds; engine::Time::RealNow() < end;) {
            // The last spree is cut short: if 60 seconds remain and 90 are drawn, it lasts 60. The
            // time skipped by `StayAway` moves only the wall clock, so it uses up none of this.
            const double spreeEnd =
                std::min(end, engine::Time::RealNow() + random.Range(kShortestSpree, kLongestSpree));
            while (engine::Time::RealNow() < spreeEnd) Move();
            Note("go home");
            // `SwitchNetwork` may have left it off, and the way home is to be tested online.
            pilot.SetNetwork(true);
            ReturnToHarbor(pilot);
        }
    }

    std::string LastMoves() const { return fmt::format("{}", fmt::join(notes, "\n  ")); }

private:
    void Move() {
        static constexpr struct {
            int weight;
            void (Monkey::*make)();
        } kMoves[] = {
            {40, &Monkey::TapButton}, {10, &Monkey::FollowHand},   {16, &Monkey::TapAnywhere},
            {20, &Monkey::Drag},      {7, &Monkey::PressBack},     {2, &Monkey::Type},
            {2, &Monkey::LookAway},   {2, &Monkey::SwitchNetwork}, {1, &Monkey::StayAway},
        };
        // Each weight is subtracted in turn until the roll falls below 0: 45 becomes 5 after
        // `TapButton` and -5 after `FollowHand`, which is chosen. The weights must add up to 100,
        // or a high roll would find no move and the end of the table would be dereferenced.
        int roll = random.Range(0, 100);
        (this->*std::ranges::find_if(kMoves, [&](const auto& move) { return (roll -= move.weight) < 0; })->make)();

        // Often no pause at all, to land in the middle of an animation.
        constexpr float kPauses[] = {0, 0, 0.1f, 0.3f, 0.5f, 0.8f, 2};
        // A pause of 0 plays no frames at all, so the next move follows directly on the frames of
        // this one.
        pilot.Wait(random.Pick(kPauses));
    }

    void TapButton() {
        const std::vector<engine::Object*> buttons = OfferedButtons();
        if (buttons.empty()) return TapAnywhere();
        const engine::Object& button = *random.Pick(buttons);
        // Noted before the tap, as every move is, so that a move which throws is already in the
        // list.
        Note("tap " + button.Path());
        pilot.Tap(engine::ScreenAreaOf(button).Center());
    }

    void FollowHand() {
        const std::optional<Hand> hand = HandPlace();
        // Without a hand this becomes a button tap, and without buttons a tap anywhere. On a
        // screen with neither, 40 + 10 + 16 = 66 of the 100 weights thus end in `TapAnywhere`.
        if (!hand) return TapButton();
        Note("follow the hand");
        hand->dragTo ? pilot.Drag(hand->touch, *hand->dragTo) : pilot.Tap(hand->touch);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Note("tap " + Describe(point));
        pilot.Tap(point);
    }

    void Drag() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Note(fmt::format("drag {} {}", Describe(from), Describe(to)));
        // Made of single steps instead of `Pilot::Drag`, so that the back key or a loss of focus
        // can strike while the finger is still down. A draw of 0 or 1 does that; any other leaves
        // the drag whole.
        pilot.Press(from);
        pilot.MoveTo(to, random.Range(0.05f, 0.5f));
        const int interruption = random.Range(0, 12);
        if (interruption == 0) PressBack();
        if (interruption == 1) LookAway();
        pilot.Release();
    }

    void PressBack() {
        Note("back");
        pilot.Send({.kind = Kind::Key, .key = engine::Key::Back});
    }

    void Type() {
        // Besides plain names: markup, Cyrillic and kana, a lone space, and characters that need
        // escaping inside a quoted string.
        constexpr const char* kTexts[] = {"Tom", "<#f00>", "top125", "Мурка", "ねこ", " ", "a\"b\\"};
        Note("type");
        pilot.Send({.kind = Kind::Text, .text = random.Pick(kTexts)});
    }

    void LookAway() {
        Note("focus off and on");
        pilot.SetFocus(false);
        pilot.Wait(random.Value());
        pilot.SetFocus(true);
    }

    void SwitchNetwork() {
        const bool online = random.Range(0, 3) > 0;
        Note(online ? "network on" : "network off");
        pilot.SetNetwork(online);
    }

    void StayAway() {
        // The longest is over a day, so it passes midnight whatever the hour.
        constexpr int kAbsences[] = {30, 600, 3 * 3600, 26 * 3600};  // seconds
        const int seconds = random.Pick(kAbsences);
        Note(fmt::format("skip {}", seconds));
        pilot.Skip(seconds);
    }

    Vec2 AnyPoint() { return engine::Screen::size * Vec2{random.Value(), random.Value()}; }
    static std::string Describe(Vec2 point) {
        // Flips the height, because scripts count from the top left: on a screen 720 high, a point
        // at 700 is written as 20.
        return fmt::format("{:.0f} {:.0f}", point.x, engine::Screen::size.y - point.y);
    }

    void Note(const std::string& move) {
        // A dead end shows only when the spree ends, and the move that led into it may lie a minute or two before.
        constexpr size_t kRemembered = 100;
        // The menus are those open before the move, which is what it acted on.
        notes.push_back(fmt::format("{:.2f} [{}] {}", engine::Time::RealNow(), fmt::join(VisibleMenus(), " "), move));
        if (notes.size() > kRemembered) notes.pop_front();
    }

    Pilot& pilot;
    engine::RandomStream random;
    std::deque<std::string> notes;
};

}  // namespace

void RunMonkey(Pilot& pilot, float minutes) {
    if (!pilot.Started()) pilot.Start();
    Monkey monkey(pilot);
    try {
        monkey.Play(minutes * 60);
    } catch (const std::exception& error) {
        // Only the message of the first exception survives; its type is replaced by
        // `runtime_error`.
        throw std::runtime_error(fmt::format("{}\nThe last moves:\n  {}", error.what(), monkey.LastMoves()));
    }
}

}  // namespace pilot
