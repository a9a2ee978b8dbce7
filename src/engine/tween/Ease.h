#pragma once

namespace kivra {

/// How a change is spread over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change that is made after the share `t` of its time: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

} // namespace kivra
