#pragma once

namespace engine {

struct Attribute;

/// How a change is spread over its time. `In` starts gently and `Out` ends gently; `Step` jumps at the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on. In between, some easings overshoot.
float Eased(Ease ease, float t);

void Read(const Attribute& source, Ease& ease);

}  // namespace engine
