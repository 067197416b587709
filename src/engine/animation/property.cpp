/*
 * Finds the property that a track names and wraps its numbers in channels. FindProperty tries the
 * pose, then `active` and `alpha`, then the components' fields; PropertyChannels checks that the
 * track's type suits the result. The channels' functions point straight into the object, component
 * or field, so they hold only while it lives; the owner given to each channel is what Begin and
 * Write test before they call them.
 */
#include "engine/animation/property.h"

#include "engine/animation/animators.h"
#include "engine/render/fade.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

using Kind = Channel::Kind;
using enum PosePart;

/// The channels of a property, and the kind of value that it takes.
struct Property {
    Track::Kind takes;
    std::vector<Channel> channels;
};

constexpr int kSwitch = -1;  // tells an object's or component's switch from its other channels

// Changes a copy. The setters pass in the vector as it is at that moment, so writing x keeps the y
// that another channel has just written.
Vec2 With(Vec2 vector, float Vec2::*axis, float value) {
    vector.*axis = value;
    return vector;
}

Vec2 PlaceOf(const Object& object) {
    return object.Frame() ? object.Frame()->AnchoredPosition() : object.LocalPosition();
}

// The field's address is its identity: x and y of one vector stay apart, while two tracks on the
// same field meet in one channel.
Channel NumberChannel(const Component& owner, float& field, Kind kind) {
    return {owner, {&field, 0}, kind, [&field] { return field; }, [&field](float value) { field = value; }};
}

Property Single(Track::Kind takes, Channel channel) { return {takes, {std::move(channel)}}; }

Property Flag(const Tracked& owner, const void* address, auto get, auto set) {
    // PosePart counts from 0, so an object's switch cannot be confused with a part of its pose,
    // though both go by the object's address.
    return Single(Track::Kind::Flag, {owner, {address, kSwitch}, Kind::Flag, get, set});
}

Property PictureProperty(const Component& owner, Picture& field) {
    // Channels carry floats, so a picture travels as its number and is looked up again when it is
    // set.
    const auto get = [&field] { return static_cast<float>(Animators::Get().NumberOf(field)); };
    const auto set = [&field](float number) { field = Animators::Get().PictureAt(ToInt(number)); };
    return Single(Track::Kind::Picture, {owner, {&field, 0}, Kind::Picture, get, set});
}

std::optional<Property> PoseProperty(Object& object, std::string_view name) {
    const struct {
        std::string_view name;
        PosePart first, second;
    } properties[] = {
        {"x", X, X},
        {"y", Y, Y},
        {"at", X, Y},
        {"angle", Angle, Angle},
        {"scaleX", ScaleX, ScaleX},
        {"scaleY", ScaleY, ScaleY},
        {"scale", ScaleX, ScaleY},
        {"width", Width, Width},
        {"height", Height, Height},
        {"size", Width, Height},
    };
    for (const auto& [known, first, second] : properties) {
        // Relies on Width and Height being the last of PosePart. Without a rectangle, their names
        // are left for the components' fields.
        if (known != name || (first >= Width && !object.Frame())) continue;
        // The same part named twice marks a property of one number.
        if (first == second) return Single(Track::Kind::Number, PoseChannel(object, first));
        return Property{Track::Kind::Vector, {PoseChannel(object, first), PoseChannel(object, second)}};
    }
    return {};
}

// Also looks inside an optional, for a channel needs the address of an actual value. An empty
// optional gives null, and the property then counts as missing.
template <class V>
V* FieldAs(const FieldInfo& field, Component& component) {
    void* address = field.address(&component);
    if (*field.type == typeid(V)) return static_cast<V*>(address);
    if (*field.type != typeid(std::optional<V>)) return nullptr;
    auto& optional = *static_cast<std::optional<V>*>(address);
    return optional ? &*optional : nullptr;
}

std::optional<Property> FieldProperty(Component& component, std::string_view name) {
    const FieldInfo* field = component.Info().FindField(name);
    if (!field) return {};
    const auto number = [&](float& value) { return NumberChannel(component, value, Kind::Number); };
    // Parts of a colour are clamped to 0-1 when written and multiplied by a relative track; plain
    // numbers are not clamped, and a relative track adds to them.
    const auto share = [&](float& value) { return NumberChannel(component, value, Kind::Share); };

    if (float* value = FieldAs<float>(*field, component)) return Single(Track::Kind::Number, number(*value));
    if (Vec2* v = FieldAs<Vec2>(*field, component)) return Property{Track::Kind::Vector, {number(v->x), number(v->y)}};
    if (Color* c = FieldAs<Color>(*field, component))
        return Property{Track::Kind::Color, {share(c->r), share(c->g), share(c->b), share(c->a)}};
    if (Picture* picture = FieldAs<Picture>(*field, component)) return PictureProperty(component, *picture);
    if (bool* flag = FieldAs<bool>(*field, component))
        return Flag(
            component, flag, [flag] { return *flag; }, [flag](bool value) { *flag = value; });
    return {};
}

std::optional<Property> FindProperty(Object& object, std::string_view name) {
    // The pose comes first, so a bare `x` means the object's place even if a component has a field
    // `x`; that one is reached as `Type.x`.
    if (auto pose = PoseProperty(object, name)) return pose;
    if (name == "active")
        return Flag(object, &object, std::bind_front(&Object::ActiveSelf, &object),
                    std::bind_front(&Object::SetActive, &object));
    if (name == "alpha") {
        // Looking up `alpha` changes the object if it has no Fade yet, since the channel needs one
        // to write to.
        Fade& fade = object.Get<Fade>() ? *object.Get<Fade>() : object.Add<Fade>();
        return Single(Track::Kind::Number, NumberChannel(fade, fade.alpha, Kind::Share));
    }

    const size_t dot = name.find('.');
    // Without a dot, `npos + 1` wraps round to 0 and the whole name is the field.
    const std::string_view field = name.substr(dot + 1);
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (dot != name.npos && component->Info().name != name.substr(0, dot)) continue;
        // Only `Type.enabled` means the switch, as a bare name would not tell which component is
        // meant.
        if (dot != name.npos && field == "enabled")
            return Flag(*component, component, std::bind_front(&Component::Enabled, component),
                        std::bind_front(&Component::SetEnabled, component));
        // A bare name goes to the first component with a suitable field; one whose type cannot be
        // animated is passed over.
        if (auto property = FieldProperty(*component, field)) return property;
    }
    return {};
}

}  // namespace

Channel PoseChannel(Object& object, PosePart part) {
    const auto channel = [&](Kind kind, auto get, auto set) {
        return Channel(object, {&object, static_cast<int>(part)}, kind, get, set);
    };
    const auto axis = part == X || part == ScaleX || part == Width ? &Vec2::x : &Vec2::y;

    if (part == Angle)
        return channel(
            Kind::Offset, [&object] { return object.LocalRotation().angle; },
            [&object](float value) { object.SetLocalAngle(value); });
    if (part == ScaleX || part == ScaleY)
        return channel(
            Kind::Factor, [&object, axis] { return object.LocalScale().*axis; },
            [&object, axis](float value) { object.SetLocalScale(With(object.LocalScale(), axis, value)); });
    // `frame` is not tested here: Width and Height require an object that has one, which
    // PoseProperty makes sure of.
    if (RectTransform* frame = object.Frame(); part == Width || part == Height)
        return channel(
            Kind::Offset, [frame, axis] { return frame->SizeDelta().*axis; },
            [frame, axis](float value) { frame->SetSizeDelta(With(frame->SizeDelta(), axis, value)); });
    return channel(
        Kind::Offset, [&object, axis] { return PlaceOf(object).*axis; },
        [&object, axis](float value) {
            // Values count from the anchor, but the local position is what gets set. With a local
            // x of 130 and an anchored x of 30, the anchor is at 100, and writing 50 sets 150.
            // Without a rectangle the anchor is 0.
            const Vec2 anchor = object.LocalPosition() - PlaceOf(object);
            object.SetLocalPosition(With(object.LocalPosition(), axis, anchor.*axis + value));
        });
}

std::vector<Channel> PropertyChannels(Object& object, const Attribute& track, Track::Kind kind) {
    std::optional<Property> property = FindProperty(object, track.name);
    if (!property) track.Fail(object.name + " has no such property to animate");
    // A track of single numbers may drive both parts, as in `scale`; a vector on a single number
    // fails.
    const bool oneForBoth = kind == Track::Kind::Number && property->takes == Track::Kind::Vector;
    if (kind != property->takes && !oneForBoth) track.Fail("the property takes another type of value");
    return std::move(property->channels);
}

}  // namespace engine
