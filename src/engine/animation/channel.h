#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// One number of an object or component that animation moves. It remembers the value that it has without animation,
/// and takes whatever code does to it meanwhile as a change of that resting value.
class Channel {
public:
    enum class Kind {
        Offset,   // position, angle and size: added to the resting value, unless a track is absolute
        Factor,   // scale: multiplied with it, unless a track is absolute
        Number,   // replaces it; a relative track adds
        Share,    // 0-1, of a colour or a fade: replaces it; a relative track multiplies
        Flag,     // true for as long as anything that makes it true has weight
        Picture,  // switches halfway through a fade
    };
    /// The same for all channels of one number.
    using Identity = std::pair<const void*, int>;

    Channel(const Tracked& owner, Identity identity, Kind kind, std::function<float()> get,
            std::function<void(float)> set)
        : owner(&owner), identity(identity), kind(kind), get(std::move(get)), set(std::move(set)) {}

    Identity Id() const { return identity; }
    bool IsDiscrete() const { return kind == Kind::Flag || kind == Kind::Picture; }

    /// Starts a frame's pose at the resting value.
    void Begin();
    /// Adds the say of one state of a layer. The weights of a layer's states sum up to 1 at most.
    void Mix(float sample, float weight = 1, std::optional<bool> relative = {});
    /// Ends a layer, so that the next builds on it.
    void Settle() { pose += std::exchange(pending, 0.f); }
    void Write();
    /// Puts the resting value back.
    void Restore();

private:
    Ref<const Tracked> owner;
    Identity identity;
    Kind kind;
    std::function<float()> get;
    std::function<void(float)> set;

    bool begun = false;
    float resting = 0, pose = 0, pending = 0;
    float written = 0, readBack = 0;  // they differ by rounding
};

}  // namespace engine
