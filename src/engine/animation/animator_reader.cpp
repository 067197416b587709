/*
 * Reads the XML of an animator into an AnimatorDefinition, turning names into indexes and failing
 * at the piece of text that is wrong. ReadAnimator hands the element to a Reader, whose Add takes
 * in the parameters, the animators that it uses and the layers, all into one definition. ReadLayer
 * goes by the element's name: the short forms build their states and transitions themselves, while
 * <layer> spells them out. Written states go through ReadState, and their tracks through
 * ReadMotions. Parameters are only ever appended, so an index stored in a condition stays right.
 */
#include "engine/animation/animator_reader.h"

#include <cctype>

#include "engine/animation/animators.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

using Definition = AnimatorDefinition;
using Blend = Definition::Blend;
using Condition = Definition::Condition;
using Kind = Definition::Parameter::Kind;
using State = Definition::State;
using Transition = Definition::Transition;
using Names = std::initializer_list<std::string_view>;

constexpr float kHoldFade = 0.2f;  // seconds, for a <while> that names none

// Keeps the name and place of the whole, so that a failure in a part still points at the text it
// came from.
Attribute Piece(const Attribute& whole, size_t from, size_t length = std::string::npos) {
    return {whole.name, whole.value.substr(from, length), whole.where};
}

bool Among(Names names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

bool FlagOf(const Element& element, std::string_view name) {
    const Attribute* attribute = element.Find(name);
    return attribute && attribute->Bool();
}

Ease EaseOf(const Element& element, Ease fallback) {
    if (const Attribute* ease = element.Find("ease")) Read(*ease, fallback);
    return fallback;
}

/// The way in and the way back. `fade`, `delay` and `fadeEase` each give one value for both, or two.
std::pair<Blend, Blend> BlendsOf(const Element& element, float defaultFade) {
    Vec2 fade{defaultFade, defaultFade}, delay;
    if (const Attribute* given = element.Find("fade")) fade = given->Vector();
    if (const Attribute* given = element.Find("delay")) delay = given->Vector();
    const Ease ease = EaseOf(element, Ease::InOutSine);
    // Both ways start from the element's `ease`, which also shapes its tracks; `fadeEase` replaces
    // it for the blends alone.
    Blend in{delay.x, fade.x, ease}, back{delay.y, fade.y, ease};
    if (const Attribute* given = element.Find("fadeEase")) {
        const std::vector<Attribute> eases = given->Items();
        if (eases.empty() || eases.size() > 2) given->Fail("one or two easings are expected");
        // With a single easing, front and back are the same item, which then serves both ways.
        Read(eases.front(), in.ease);
        Read(eases.back(), back.ease);
    }
    return {in, back};
}

/// Every attribute that is not one of the `reserved` is a track. `outer` gives what the element leaves unsaid.
void ReadMotions(const Element& element, const Element& outer, const std::function<bool(std::string_view)>& reserved,
                 State& state) {
    const auto setting = [&](std::string_view name) {
        return element.Find(name) ? element.Find(name) : outer.Find(name);
    };
    // `of` and `relative` may come from the outer element, but `during` only from this one.
    const Attribute *targets = setting("of"), *relative = setting("relative"), *during = element.Find("during");
    const Vec2 span = during ? during->Vector() : Vec2{0, state.length};
    if (during && span.y > state.length) during->Fail("it outlasts the time");
    const Ease ease = EaseOf(element, EaseOf(outer, Ease::InOutSine));

    for (const Attribute& attribute : element.attributes) {
        // Whatever is not excluded here becomes a track, so a new setting has to be added to this
        // list or to `reserved`, or it would be animated.
        if (Among({"of", "relative", "during", "ease"}, attribute.name) || reserved(attribute.name)) continue;
        // An unset `relative` is passed on as unset, which is not the same as false.
        state.motions.push_back({targets ? *targets : Attribute{"of", ".", element.where}, attribute,
                                 Track(attribute, span.x, span.y, ease),
                                 relative ? std::optional(relative->Bool()) : std::nullopt});
    }
}

// Collects an animator and all that it uses in a single definition.
class Reader {
public:
    void Add(const Element& animator) {
        animator.Allow({"name", "use", "clock", "bools", "triggers", "ints", "floats"});
        // The order settles who wins. An animator's own parameters come before those of the ones
        // it uses, so its "pace=2" holds against their "pace=1"; its clock comes after theirs and
        // replaces it. Its layers are read last, when all declared names are known, and so follow
        // the layers of the animators it uses.
        DeclareAll(animator.Find("bools"), Kind::Bool);
        DeclareAll(animator.Find("triggers"), Kind::Trigger);
        DeclareAll(animator.Find("ints"), Kind::Int);
        DeclareAll(animator.Find("floats"), Kind::Float);
        if (const Attribute* names = animator.Find("use"))
            for (const Attribute& name : names->Items()) Use(name);
        if (const Attribute* clock = animator.Find("clock")) Read(*clock, definition.clock.emplace());
        for (const Element& layer : animator.children) definition.layers.push_back(ReadLayer(layer));
    }

    Definition definition;

private:
    /// Each is added once, however many ways lead to it.
    void Use(const Attribute& name) {
        const Element* source = &Animators::Get().SourceOf(name);
        if (std::ranges::find(used, source) != used.end()) return;
        // Noted before it is read, so that two animators that use each other do not recurse for
        // ever.
        used.push_back(source);
        Add(*source);
    }

    /// "speed=1 offset". The first declaration of a name holds, so an animator may overrule those that it uses.
    void DeclareAll(const Attribute* list, Kind kind) {
        if (!list) return;
        for (const Attribute& item : list->Items()) {
            const size_t equals = item.value.find('=');
            // Without an equals sign, `equals` is npos and `equals + 1` wraps round to 0. The
            // value is then a copy of the whole item, which goes unread, and the parameter starts
            // at 0.
            const Attribute name = Piece(item, 0, equals), value = Piece(item, equals + 1);
            const float initial = equals == item.value.npos ? 0 : kind == Kind::Bool ? value.Bool() : value.Float();
            // Declare may have found an earlier parameter of that name, which may differ in its
            // initial value but not in its kind.
            if (definition.parameters[Declare(name, kind, initial)].kind != kind) name.Fail("it has another type");
        }
    }

    // Gives the index whether the parameter is new or not; one that exists keeps its kind and
    // initial value.
    int Declare(const Attribute& name, Kind kind, float initial = 0) {
        if (!definition.FindParameter(name.value)) definition.parameters.push_back({name.value, kind, initial});
        return Known(name);
    }

    int Known(const Attribute& name) const {
        if (const auto index = definition.FindParameter(name.value)) return *index;
        name.Fail("unknown parameter");
    }

    /// "open", "!open" or "stars>=2". With a `newKind`, a name that is not yet declared gets declared.
    Condition ReadCondition(const Attribute& text, std::optional<Kind> newKind) {
        // A leading '!' is skipped before the search, or it would be taken for the start of "!=".
        // "stars>=2" gives start 0 and sign 5, so the name is the first five characters; "!open"
        // gives start 1 and no sign.
        const size_t start = text.value.starts_with('!'), sign = text.value.find_first_of("=!<>", start);
        const bool compares = sign != text.value.npos;
        const Attribute name = Piece(text, start, sign - start);
        // A new name that is compared becomes an int, whatever kind the caller asked for.
        const int parameter = newKind ? Declare(name, compares ? Kind::Int : *newKind) : Known(name);
        // The test is against 0 and not 1, since a trigger holds its place in the order they were
        // set, which may be 2 or more.
        if (!compares) return {parameter, start ? Condition::Test::Equal : Condition::Test::NotEqual, 0};

        const size_t length = text.value[sign + 1] == '=' ? 2 : 1;
        // The choices stand in the order of Test, because the index is cast to it: ">=" is at 2,
        // which is AtLeast.
        const int test = Piece(text, sign, length).Choice({"==", "!=", ">=", "<=", ">", "<"});
        return {parameter, static_cast<Condition::Test>(test), Piece(text, sign + length).Float()};
    }

    /// `firstKind` is that of a new parameter in the first condition; further new ones are bools.
    void ReadConditions(const Attribute& when, std::optional<Kind> firstKind, Transition& transition) {
        for (const Attribute& text : when.Items()) {
            // In an <on>, "fire armed" with neither name declared makes fire a trigger and armed a
            // bool. Without a `firstKind` nothing gets declared, and an unknown name fails.
            const bool isLater = firstKind && !transition.conditions.empty();
            const Condition condition = ReadCondition(text, isLater ? Kind::Bool : firstKind);
            // This asks the parameter and not the wanted kind, since the name may have been
            // declared earlier. Of several triggers, the last is the one kept.
            if (definition.parameters[condition.parameter].kind == Kind::Trigger)
                transition.trigger = condition.parameter;
            transition.conditions.push_back(condition);
        }
    }

    Definition::Amount ReadAmount(const Attribute& source) const {
        // A letter or an underscore starts a parameter's name and anything else a number, so "1.5"
        // is a constant and "pace" a parameter. The unsigned char matters, as isalpha is undefined
        // for most negative values.
        if (const unsigned char first = source.value[0]; !std::isalpha(first) && first != '_') return {source.Float()};
        return {.parameter = Known(source)};
    }

    /// `own` are the attributes that the caller reads.
    State ReadState(const Element& element, Names own) const {
        State state{.loops = element.name == "loop" || FlagOf(element, "loop")};
        // The length comes before the motions and events, which are measured against it.
        if (const Attribute* time = element.Find("time")) state.length = time->Float();
        if (const Attribute* speed = element.Find("speed")) state.speed = ReadAmount(*speed);
        if (const Attribute* offset = element.Find("offset")) state.offset = ReadAmount(*offset);
        // This is an event at the very end, the same as an <event> whose `at` equals the time.
        if (const Attribute* then = element.Find("then")) state.events.push_back({state.length, *then});
        if (state.loops && state.length <= 0) element.Fail("a loop needs a time");

        // Keeps settings from turning into tracks, so `own` must list every further attribute that
        // the caller reads.
        const auto reserved = [&](std::string_view name) {
            return Among(own, name) || Among({"time", "loop", "speed", "offset", "then"}, name);
        };
        ReadMotions(element, element, reserved, state);
        for (const Element& child : element.children) {
            if (child.name == "set") {
                // A <set> takes `of`, `relative` and `ease` from the state where it has none
                // itself. Nothing more is reserved on it, so even `time` would be a track there.
                ReadMotions(
                    child, element, [](std::string_view) { return false; }, state);
            } else if (child.name == "event") {
                child.Allow({"at", "do"});
                if (child["at"].Float() > state.length) child["at"].Fail("it comes after the end");
                state.events.push_back({child["at"].Float(), child["do"]});
            } else {
                child.Fail("<set> or <event> is expected");
            }
        }
        return state;
    }

    Definition::Layer ReadLayer(const Element& element) {
        // A single state without transitions, in which the layer starts and stays.
        if (element.name == "loop") return {{ReadState(element, {})}};
        if (element.name == "while") return ReadWhile(element);
        if (element.name == "on") return ReadOn(element);
        if (element.name == "layer") return ReadStates(element);
        element.Fail("<loop>, <while>, <on> or <layer> is expected");
    }

    // The short forms go back and forth between an empty state and the written one.
    enum ShortState { kResting, kPlaying };

    Definition::Layer ReadWhile(const Element& element) {
        const auto [in, back] = BlendsOf(element, kHoldFade);
        Transition enter{.to = kPlaying, .blend = in};
        // The conditions are read before the state, so that a parameter first named in `when` can
        // also serve as its speed or offset.
        ReadConditions(element["when"], Kind::Bool, enter);
        // A trigger is cleared after one frame, so the way back would open on the next.
        if (enter.trigger) element["when"].Fail("a trigger does not last");

        Definition::Layer layer{{{}, ReadState(element, {"when", "fade", "fadeEase", "delay"})}};
        layer.states[kResting].transitions = {enter};
        // The way back has the same conditions, negated as a whole: with "open stars>=2" it opens
        // as soon as either fails.
        layer.states[kPlaying].transitions = {{kResting, enter.conditions, true, false, {}, back}};
        // If the conditions hold for the initial values, the layer starts out playing and needs no
        // transition to get there.
        layer.first = enter.Open(definition.InitialValues()) ? kPlaying : kResting;
        return layer;
    }

    Definition::Layer ReadOn(const Element& element) {
        const auto [in, back] = BlendsOf(element, 0);
        Transition enter{.to = kPlaying, .blend = in};
        ReadConditions(element["when"], Kind::Trigger, enter);
        if (!enter.trigger) element["when"].Fail("a trigger is expected");

        // The way in belongs to no single state, so it is not tied to the resting one.
        Definition::Layer layer{{{}, ReadState(element, {"when", "fade", "fadeEase", "delay", "hold"})}, {enter}};
        // The way back waits for the end, with no delay of its own: the second value of `delay`
        // goes unused here. With `hold` there is no way back at all.
        if (!FlagOf(element, "hold"))
            layer.states[kPlaying].transitions = {
                {.to = kResting, .atEnd = true, .blend = {0, back.seconds, back.ease}}};
        return layer;
    }

    Definition::Layer ReadStates(const Element& element) {
        element.Allow({});
        Definition::Layer layer;
        std::vector<std::string_view> names;
        // States are read first and each <go> afterwards, so that a <go> may name a state written
        // below it. Both lists grow together, which makes a name's index that of its state.
        for (const Element& child : element.children) {
            if (child.name == "go") continue;
            if (child.name != "state") child.Fail("<state> or <go> is expected");
            if (std::ranges::count(names, child["name"].value)) child["name"].Fail("it is taken");
            names.push_back(child["name"].value);
            layer.states.push_back(ReadState(child, {"name"}));
        }
        // The layer starts in the first state written, so there has to be one.
        if (names.empty()) element.Fail("it needs a <state>");
        for (const Element& child : element.children)
            if (child.name == "go") ReadGo(child, names, layer);
        return layer;
    }

    void ReadGo(const Element& go, const std::vector<std::string_view>& names, Definition::Layer& layer) {
        const auto indexOf = [&](const Attribute& name) {
            const auto found = std::ranges::find(names, name.value);
            if (found == names.end()) name.Fail("unknown state");
            return static_cast<int>(found - names.begin());
        };
        go.Allow({"from", "to", "when", "atEnd", "fade", "fadeEase", "delay"});
        const Attribute *when = go.Find("when"), *from = go.Find("from");
        // Without a `when` there is nothing to wait for but the end. Of the two blends only the
        // way in is used, as a <go> leads one way.
        Transition transition{
            .to = indexOf(go["to"]), .atEnd = !when || FlagOf(go, "atEnd"), .blend = BlendsOf(go, 0).first};
        if (when) ReadConditions(*when, {}, transition);
        // A trigger is gone after one frame, so it cannot wait for the end of a state.
        if (transition.atEnd && (!from || transition.trigger)) go.Fail("going at the end needs 'from' and no trigger");

        if (!from) return layer.fromAnyState.push_back(transition);
        // Each state named in `from` gets its own copy, behind those of the <go> elements written
        // earlier.
        for (const Attribute& name : from->Items()) layer.states[indexOf(name)].transitions.push_back(transition);
    }

    std::vector<const Element*> used;
};

}  // namespace

AnimatorDefinition ReadAnimator(const Element& source) {
    Reader reader;
    reader.Add(source);
    // A member of a local is not moved on return by itself; without the move the whole definition
    // would be copied.
    return std::move(reader.definition);
}

}  // namespace engine
