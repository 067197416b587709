/*
 * Plays an animator on its object. While content is loaded, the two Read functions gather what was
 * written into one element, which OnFilled exchanges for a definition and a player for each layer.
 * From then on the setters change parameter values, and Step carries them through: the layers
 * advance, their results are mixed into channels that they share, the channels are written, and
 * the actions that came due are run. OnDisable puts everything back and counts a reset, which a
 * Step under way checks for.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animators.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/usual_clock.h"

namespace engine {

using Kind = AnimatorDefinition::Parameter::Kind;

struct Animator::Playback {
    /// Null, and reported, for a parameter that is not there.
    float* Find(std::string_view name, Kind kind, const Object& owner) {
        // In the order of Kind, whose value is the index.
        constexpr std::string_view kKindNames[] = {"bool", "trigger", "int", "float"};
        const std::optional<int> index = definition->FindParameter(name);
        // The pointer holds only until `values` is next assigned, in OnFilled or OnDisable.
        if (index && definition->parameters[*index].kind == kind) return &values[*index];
        ReportError("{}:{}: the animator of {} has no {} '{}'", where.file, where.line, owner.Path(),
                    kKindNames[static_cast<int>(kind)], name);
        return nullptr;
    }

    void ClearTriggers() {
        // The count tells whether any trigger was set, so a frame without one skips the search.
        if (std::exchange(triggersSet, 0) == 0) return;
        for (size_t i = 0; i < values.size(); ++i)
            if (definition->parameters[i].kind == Kind::Trigger) values[i] = 0;
    }

    // Empty and not null, so that Has and Find also work on an animator for which nothing was
    // written.
    std::shared_ptr<const AnimatorDefinition> definition = std::make_shared<AnimatorDefinition>();
    Location where;
    std::vector<float> values;
    std::vector<LayerPlayer> layers;
    std::vector<Channel> channels;
    // Numbers the triggers since the last clearing: of two set in the same frame, the first holds
    // 1 and the second 2.
    int triggersSet = 0;
    int resets = 0;
};

void Read(const Attribute& attribute, Animator::Source& source, const Linker& linker) {
    source.element.attributes.push_back(attribute);
    source.element.where = attribute.where;
    source.linker.emplace(linker);
}

void Read(const Element& layer, Animator::Source& source, const Linker& linker) {
    source.element.children.push_back(layer);
    // The place of the last attribute read wins; that of a layer counts only if nothing was read
    // before it.
    if (!source.linker) source.element.where = layer.where;
    source.linker.emplace(linker);
}

ENGINE_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("speed", &Animator::speed);
    // All these names fill the same field, each Read adding to the one element. A new kind of
    // layer has to be listed here as well as in the reader's ReadLayer.
    for (const char* name : {"use", "clock", "bools", "triggers", "ints", "floats", "loop", "while", "on", "layer"})
        type.Field(name, &Animator::source);
}

Animator::Animator() : playback(std::make_unique<Playback>()) {}

Animator::~Animator() = default;

void Animator::OnFilled() {
    if (!source.linker) return;
    // Taken before the exchange below empties the element; Find needs it for its error messages.
    playback->where = source.element.where;
    playback->definition = Animators::Get().DefinitionOf(std::exchange(source.element, {}));
    playback->values = playback->definition->InitialValues();
    for (const AnimatorDefinition::Layer& layer : playback->definition->layers)
        playback->layers.emplace_back(layer, *source.linker, playback->channels);
}

void Animator::OnEnable() { Animators::Get().Enlist(*this); }

void Animator::OnDisable() {
    ++playback->resets;
    playback->values = playback->definition->InitialValues();
    for (LayerPlayer& layer : playback->layers) layer.Rewind();
    for (Channel& channel : playback->channels) channel.Restore();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* parameter = playback->Find(name, Kind::Bool, Owner())) *parameter = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* parameter = playback->Find(name, Kind::Trigger, Owner())) *parameter = ++playback->triggersSet;
}

void Animator::SetInt(std::string_view name, int value) {
    if (float* parameter = playback->Find(name, Kind::Int, Owner())) *parameter = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = playback->Find(name, Kind::Float, Owner())) *parameter = value;
}

bool Animator::GetBool(std::string_view name) const {
    const float* parameter = playback->Find(name, Kind::Bool, Owner());
    return parameter && *parameter != 0;
}

bool Animator::Has(std::string_view name) const { return playback->definition->FindParameter(name).has_value(); }

void Animator::Step() {
    const Clock clock = playback->definition->clock.value_or(UsualClock(Owner()));
    // A negative speed counts as 0, so the animation stands still and does not run backwards.
    const float seconds = Time::Delta(clock) * std::max(speed, 0.f);
    std::vector<const Action*> due;
    for (LayerPlayer& layer : playback->layers) layer.Advance(playback->values, seconds, due);
    // This comes after every layer has seen the triggers, and before any game code runs, so that a
    // trigger set by an action below lasts into the next frame.
    playback->ClearTriggers();

    for (Channel& channel : playback->channels) channel.Begin();
    for (const LayerPlayer& layer : playback->layers) layer.Mix(playback->channels);

    // Switching a child and raising an event both run game code, which may reset this animator.
    const int resets = playback->resets;
    // Once OnDisable has restored the channels, a further write would lay the old pose over them
    // again.
    for (Channel& channel : playback->channels)
        if (playback->resets == resets) channel.Write();
    for (const Action* action : due)
        if (playback->resets == resets) (*action)();
}

}  // namespace engine
