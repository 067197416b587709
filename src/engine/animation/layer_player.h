#pragma once

#include <vector>

#include "engine/animation/animator_definition.h"
#include "engine/animation/channel.h"
#include "engine/scene/action.h"

namespace engine {

/// Plays one layer of an animator on that animator's objects.
class LayerPlayer {
public:
    using Values = AnimatorDefinition::Values;

    /// Finds the layer's targets at and below the linker's object. `channels` is shared by all layers of the animator,
    /// and gets those that it still lacks.
    LayerPlayer(const AnimatorDefinition::Layer& layer, const Linker& linker, std::vector<Channel>& channels);

    /// Takes a transition if one is open, plays on, and adds the events that it passes to `due`.
    void Advance(Values values, float seconds, std::vector<const Action*>& due);
    void Mix(std::vector<Channel>& channels) const;
    void Rewind() { playing.clear(); }

private:
    using Transition = AnimatorDefinition::Transition;

    struct Binding {
        const AnimatorDefinition::Motion* motion;
        int part;
        size_t channel;
    };
    struct BoundState {
        std::vector<Binding> bindings;
        std::vector<Action> actions;  // one for each event
    };
    struct Playing {
        int state;
        double time;
        float share = 1;  // of the weight that the newest state has not yet taken
    };

    static void Bind(const AnimatorDefinition::Motion& motion, Object& target, std::vector<Channel>& channels,
                     BoundState& state);
    const Transition* Choose(Values values) const;
    void Enter(int state, const AnimatorDefinition::Blend& way, Values values);
    void CollectEvents(std::vector<const Action*>& due);
    float BlendProgress() const;

    const AnimatorDefinition::Layer* layer;
    std::vector<BoundState> bound;
    std::vector<Playing> playing;  // the current state last; before it, those that are fading out
    AnimatorDefinition::Blend blend;
    float sinceEntry = 0;
    double eventsHeardTo = 0;
};

}  // namespace engine
