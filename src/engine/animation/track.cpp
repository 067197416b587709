/*
 * Parses an attribute into timed keys and samples them. The constructor splits the text at commas,
 * ReadKey takes each key apart, and SpreadTimes fills in the times left out; Sample relies on the
 * rising order that the constructor then checks. A key's ease shapes the way to it from the key
 * before.
 */
#include "engine/animation/track.h"

#include <bit>
#include <cctype>

#include "engine/animation/animators.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Kind = Track::Kind;

constexpr float kUntimed = -1;

bool IsNumeric(Kind kind) { return kind == Kind::Number || kind == Kind::Vector; }
bool IsDiscrete(Kind kind) { return kind == Kind::Flag || kind == Kind::Picture; }

Kind KindOf(std::string_view value) {
    if (value.starts_with('#')) return Kind::Color;
    if (value == "true" || value == "false") return Kind::Flag;
    if (value == "none" || value.find('/') != value.npos) return Kind::Picture;
    return Words(value).size() > 1 ? Kind::Vector : Kind::Number;
}

std::array<float, 4> ReadParts(const Attribute& value, Kind kind) {
    if (kind == Kind::Flag) return {value.Bool() ? 1.f : 0.f};
    // The cast keeps the members' order, which has to be the r, g, b, a in which FieldProperty
    // lists its channels.
    if (kind == Kind::Color) return std::bit_cast<std::array<float, 4>>(value.Rgba());
    if (kind == Kind::Picture) {
        Picture picture;
        if (value.value != "none") Read(value, picture);
        return {static_cast<float>(Animators::Get().NumberOf(picture))};
    }
    const auto [x, y] = value.Vector();
    return {x, y};
}

}  // namespace

Track::Track(const Attribute& source, float start, float end, Ease ease) {
    for (const std::string_view key : Split(source.value, ','))
        ReadKey({source.name, std::string(Trim(key)), source.where}, ease);
    if (keys.empty()) source.Fail("a value is expected");
    if (keys.size() > 1 && end <= start) source.Fail("several keys need a time");

    // A last picture or flag gets its share of the time like the others.
    if (IsDiscrete(kind) && keys.back().time == kUntimed) keys.push_back(keys.back());
    // With that copy, two untimed pictures from 0 to 1 get the times 0, 0.5 and 1, so each shows
    // for half. Without it, the second would appear only at the end.
    SpreadTimes(start, end);
    // Equal times pass, and make the value jump there.
    if (!std::ranges::is_sorted(keys, {}, &Key::time) || keys.back().time > end)
        source.Fail(fmt::format("the keys' times must rise, up to {}", end));
}

void Track::ReadKey(Attribute text, Ease ease) {
    const auto piece = [&](size_t from, size_t length = std::string::npos) {
        return Attribute{text.name, std::string(Trim(text.value.substr(from, length))), text.where};
    };
    float time = kUntimed;
    if (const size_t colon = text.value.find(':'); colon != text.value.npos) {
        time = piece(0, colon).Float();
        text = piece(colon + 1);
    }
    // A last word with a capital is an ease for this key alone: `0.5: 1 2 OutQuad` has the time
    // 0.5 and the value `1 2`.
    if (const size_t blank = text.value.rfind(' ');
        blank != text.value.npos && std::isupper(static_cast<unsigned char>(text.value[blank + 1]))) {
        Read(piece(blank), ease);
        text = piece(0, blank);
    }

    const Kind written = KindOf(text.value);
    if (!keys.empty() && written != kind && !(IsNumeric(written) && IsNumeric(kind)))
        text.Fail("the keys differ in type");
    // One vector among plain numbers makes the whole track a vector, and a later number does not
    // turn it back.
    if (kind != Kind::Vector) kind = written;
    keys.push_back({time, ReadParts(text, written), IsDiscrete(kind) ? Ease::Step : ease});
}

void Track::SpreadTimes(float start, float end) {
    if (keys.front().time == kUntimed) keys.front().time = start;
    if (keys.back().time == kUntimed) keys.back().time = end;
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (key->time != kUntimed) continue;
        const auto timed = std::find_if(key, keys.end(), [](const Key& later) { return later.time != kUntimed; });
        // Goes from left to right, so the key before has its time already. Between 0 and 3, two
        // untimed keys get 0 + 3 / 3 = 1 and 1 + 2 / 2 = 2. The first and last keys were timed
        // above, so both neighbours exist.
        key->time = Lerp(key[-1].time, timed->time, 1.f / (timed - key + 1));
    }
}

float Track::Sample(float time, int part) const {
    // The first key later than `time`, so that a key counts from its exact time on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->parts[part];
    const Key& last = next[-1];
    // Holds the last value after the end, and up to the next key where that one steps.
    if (next == keys.end() || next->ease == Ease::Step) return last.parts[part];
    // Unclamped, so that easings which overshoot can pass the key's value.
    return LerpUnclamped(last.parts[part], next->parts[part],
                         Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
