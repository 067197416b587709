#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/core/time.h"

namespace engine {

/// What an animator does, apart from the objects that it does it to. Its parts refer to each other by index.
struct AnimatorDefinition {
    /// Every parameter's value is a float. A trigger that is set holds its place in the order they were set, from 1.
    using Values = std::span<const float>;

    struct Parameter {
        enum class Kind { Bool, Trigger, Int, Float };

        std::string name;
        Kind kind;
        float initial = 0;
    };

    /// A constant, or the value of a float parameter.
    struct Amount {
        float Of(Values values) const { return parameter ? values[*parameter] : constant; }

        float constant = 0;
        std::optional<int> parameter;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, AtLeast, AtMost, Above, Below };

        bool Holds(Values values) const;

        int parameter;
        Test test;
        float operand;
    };

    struct Blend {
        float delay = 0, seconds = 0;
        Ease ease = Ease::InOutSine;
    };

    struct Transition {
        bool Open(Values values) const;

        int to;
        std::vector<Condition> conditions;
        bool negated = false;  // open while the conditions do not all hold
        bool atEnd = false;
        std::optional<int> trigger;  // the one among the conditions
        Blend blend;
    };

    struct Motion {
        Attribute targets, source;
        Track track;
        std::optional<bool> relative;
    };

    struct Event {
        float time;
        Attribute action;
    };

    struct State {
        float length = 0;
        bool loops = false;
        Amount speed{1}, offset;  // the offset is a share of the length
        std::vector<Motion> motions;
        std::vector<Event> events;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
        int first = 0;
    };

    std::optional<int> FindParameter(std::string_view name) const;
    std::vector<float> InitialValues() const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::optional<Clock> clock;
};

}  // namespace engine
