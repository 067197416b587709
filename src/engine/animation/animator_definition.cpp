/*
 * Evaluates conditions and transitions against a list of values, and maps parameter names to
 * places in that list.
 */
#include "engine/animation/animator_definition.h"

namespace engine {

bool AnimatorDefinition::Condition::Holds(Values values) const {
    const float value = values[parameter];
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::AtLeast: return value >= operand;
        case Test::AtMost: return value <= operand;
        case Test::Above: return value > operand;
        case Test::Below: return value < operand;
    }
    return false;
}

bool AnimatorDefinition::Transition::Open(Values values) const {
    // An empty list of conditions counts as holding, so such a transition is open unless negated.
    // When "open" holds and "stars>=2" does not, a plain transition is shut and a negated one is
    // open.
    return negated != std::ranges::all_of(conditions, [&](const Condition& one) { return one.Holds(values); });
}

std::optional<int> AnimatorDefinition::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return {};
    return static_cast<int>(found - parameters.begin());
}

std::vector<float> AnimatorDefinition::InitialValues() const {
    std::vector<float> values;
    // The values keep the order of the parameters, so that an index from FindParameter fits both.
    for (const Parameter& parameter : parameters) values.push_back(parameter.initial);
    return values;
}

}  // namespace engine
