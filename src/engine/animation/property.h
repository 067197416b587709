#pragma once

#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/track.h"

namespace engine {

class Object;

/// On a rectangle, `X` and `Y` count from its anchor.
enum class PosePart { X, Y, Angle, ScaleX, ScaleY, Width, Height };

Channel PoseChannel(Object& object, PosePart part);

/// A channel for each number of the property that `track` is named after: a part of the pose, `active`, `alpha`,
/// a component's `field` or `Type.field`. Fails if the object has no such property, or values of `kind` do not suit it.
std::vector<Channel> PropertyChannels(Object& object, const Attribute& track, Track::Kind kind);

}  // namespace engine
