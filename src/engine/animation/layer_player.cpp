/*
 * Plays one layer as a state machine and blends its states into channels shared with other layers.
 * The constructor resolves targets and actions once. From then on, Advance takes transitions,
 * moves the clocks and collects events, and Mix samples the tracks at the times and fade that
 * Advance left behind. Rewind empties `playing`, which makes the next Advance enter the first
 * state again.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/property.h"

namespace engine {
namespace {

constexpr float kRounding = 1e-4f;  // in a sum of frame lengths
// An old state whose share is smaller than this is dropped when the next one is entered.
constexpr float kLeastShare = 1e-3f;

/// A path that ends in `?` may match nothing.
std::vector<Object*> FindTargets(const Attribute& paths, const Linker& linker) {
    const auto isOurs = [&](const Object& object) { return object.IsWithin(linker.Owner()); };
    std::vector<Object*> targets;
    for (Attribute& path : paths.Items()) {
        // Find only probes for a match here, so that FindAll is not asked for an optional path
        // that has none.
        if (path.value.ends_with('?')) {
            path.value.pop_back();
            if (!linker.Owner().Find(path.value)) continue;
        }
        for (Object* target : linker.FindAll(path, isOurs, "object below the animator")) targets.push_back(target);
    }
    return targets;
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorDefinition::Layer& layer, const Linker& linker, std::vector<Channel>& channels)
    : layer(&layer) {
    // `bound` runs parallel to the layer's states, and `actions` to a state's events.
    // CollectEvents hands out pointers to these actions, so neither may grow after construction.
    for (const AnimatorDefinition::State& state : layer.states) {
        BoundState& boundState = bound.emplace_back();
        for (const AnimatorDefinition::Event& event : state.events)
            Read(event.action, boundState.actions.emplace_back(), linker);
        for (const AnimatorDefinition::Motion& motion : state.motions) {
            for (Object* target : FindTargets(motion.targets, linker)) {
                if (target == &linker.Owner() && motion.source.name == "active")
                    motion.source.Fail("an animator cannot switch its own object");
                Bind(motion, *target, channels, boundState);
            }
        }
    }
}

void LayerPlayer::Bind(const AnimatorDefinition::Motion& motion, Object& target, std::vector<Channel>& channels,
                       BoundState& state) {
    int part = 0;
    for (Channel& channel : PropertyChannels(target, motion.source, motion.track.ValueKind())) {
        // A number that another state or layer already animates keeps its one channel, so that all
        // of them build on the same resting value. Bindings hold an index because the vector may
        // still move as it grows.
        const size_t index = std::ranges::find(channels, channel.Id(), &Channel::Id) - channels.begin();
        if (index == channels.size()) channels.push_back(std::move(channel));
        state.bindings.push_back({&motion, part++, index});
    }
}

void LayerPlayer::Advance(Values values, float seconds, std::vector<const Action*>& due) {
    // Choose reads the last entry of `playing`, so there has to be one before it is called.
    if (playing.empty()) Enter(layer->first, {}, values);
    if (const Transition* transition = Choose(values)) Enter(transition->to, transition->blend, values);

    sinceEntry += seconds;
    // The new state stands still during the delay and then gets just the rest of the frame: with a
    // delay of 0.2, and 0.25 since entry after a frame of 0.1, that is 0.05. Older states run on
    // in full.
    const float afterDelay = std::clamp(sinceEntry - blend.delay, 0.f, seconds);
    for (Playing& one : playing)
        one.time += (&one == &playing.back() ? afterDelay : seconds) * layer->states[one.state].speed.Of(values);
    if (BlendProgress() == 1) playing.erase(playing.begin(), playing.end() - 1);
    if (sinceEntry >= blend.delay) CollectEvents(due);
}

/// The first that is open, those from any state before the state's own. Of two triggers, the later one counts.
const LayerPlayer::Transition* LayerPlayer::Choose(Values values) const {
    const Playing& current = playing.back();
    const AnimatorDefinition::State& state = layer->states[current.state];
    const Transition* chosen = nullptr;
    const auto consider = [&](const Transition& open) {
        // Only a later trigger displaces a choice already made, and only one that was itself
        // triggered; otherwise the order of the list decides.
        if (!chosen || (chosen->trigger && open.trigger && values[*open.trigger] > values[*chosen->trigger]))
            chosen = &open;
    };

    for (const Transition& transition : layer->fromAnyState) {
        if (!transition.Open(values)) continue;
        // Without this stop, two conditions that both hold would throw the layer back and forth
        // between their states. The state's own transitions are still looked at.
        if (transition.to == current.state && !transition.trigger) break;  // it keeps the layer where it is
        consider(transition);
    }
    // `time` is never wrapped, so a looping state counts as ended from the end of its first round
    // on.
    const bool ended = current.time + kRounding >= state.length;
    for (const Transition& transition : state.transitions)
        if ((ended || !transition.atEnd) && transition.Open(values)) consider(transition);
    return chosen;
}

void LayerPlayer::Enter(int state, const AnimatorDefinition::Blend& way, Values values) {
    // A fade that is cut short goes on from the mix that it had reached.
    const float taken = Eased(blend.ease, BlendProgress());
    // If B had taken 0.3 from A when C cuts in, A goes on with a share of 0.7 and B with 0.3. This
    // needs the old `blend` and `sinceEntry`, which are replaced below.
    for (Playing& one : playing) one.share = &one == &playing.back() ? taken : one.share * (1 - taken);
    // A share can be negative, since an overshooting ease takes more than 1; hence the absolute
    // value.
    std::erase_if(playing, [](const Playing& one) { return std::abs(one.share) < kLeastShare; });

    const double start = layer->states[state].offset.Of(values) * layer->states[state].length;
    playing.push_back({state, start});
    blend = way;
    sinceEntry = 0;
    // Starts a little early, so that an event right at the start is heard.
    eventsHeardTo = start - kRounding;
}

void LayerPlayer::CollectEvents(std::vector<const Action*>& due) {
    const Playing& current = playing.back();
    const AnimatorDefinition::State& state = layer->states[current.state];
    const double now = current.time + kRounding, before = std::exchange(eventsHeardTo, now);
    for (size_t i = 0; i < state.events.size(); ++i) {
        const double first = state.events[i].time;
        // The last time that the event came round: with `first` 0.2, a length of 1 and `now` 2.5,
        // it is 2.2. An event is thus due once at most in a call, even if a long frame spans
        // several rounds.
        const double latest = state.loops ? first + std::floor((now - first) / state.length) * state.length : first;
        if (now >= first && latest > before) due.push_back(&bound[current.state].actions[i]);
    }
}

float LayerPlayer::BlendProgress() const {
    // Also ends a blend of no length as soon as its delay is over.
    if (sinceEntry + kRounding >= blend.delay + blend.seconds) return 1;
    return InverseLerp(blend.delay, blend.delay + blend.seconds, sinceEntry);
}

void LayerPlayer::Mix(std::vector<Channel>& channels) const {
    const float progress = BlendProgress(), eased = Eased(blend.ease, progress);
    for (const Playing& one : playing) {
        const AnimatorDefinition::State& state = layer->states[one.state];
        const auto weight = [&](float taken) { return &one == &playing.back() ? taken : one.share * (1 - taken); };
        // A state that does not loop may run past its length, where its tracks hold their last
        // key.
        const float time =
            static_cast<float>(state.loops ? one.time - std::floor(one.time / state.length) * state.length : one.time);
        for (const auto& [motion, part, index] : bound[one.state].bindings) {
            Channel& channel = channels[index];
            // An easing that overshoots would make a flag flicker.
            channel.Mix(motion->track.Sample(time, part), weight(channel.IsDiscrete() ? progress : eased),
                        motion->relative);
        }
    }
    // Waits until all states are mixed, because Mix measures from `pose` and settling moves it.
    // Settling a channel twice does no harm, as nothing is pending the second time.
    for (const Playing& one : playing)
        for (const Binding& binding : bound[one.state].bindings) channels[binding.channel].Settle();
}

}  // namespace engine
