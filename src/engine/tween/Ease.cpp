/*
 * Maps a share of time to a share of change by handing it to the matching glm easing function. The
 * ends are settled first, so glm sees nothing outside its range of 0 to 1.
 */
#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace kivra {

float Eased(Ease ease, float t)
{
    // Returning the ends directly spares them rounding errors, so a finished change lands exactly
    // on its goal.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return glm::sineEaseIn(t);
    case Ease::OutSine:    return glm::sineEaseOut(t);
    case Ease::InOutSine:  return glm::sineEaseInOut(t);
    case Ease::InQuad:     return glm::quadraticEaseIn(t);
    case Ease::OutQuad:    return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:  return glm::quadraticEaseInOut(t);
    case Ease::InCubic:    return glm::cubicEaseIn(t);
    case Ease::OutCubic:   return glm::cubicEaseOut(t);
    case Ease::InQuint:    return glm::quinticEaseIn(t);
    case Ease::OutQuint:   return glm::quinticEaseOut(t);
    // The back and elastic curves leave the range 0 to 1 on the way, so callers must accept shares
    // below 0 or above 1.
    case Ease::InBack:     return glm::backEaseIn(t);
    case Ease::OutBack:    return glm::backEaseOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce:  return glm::bounceEaseOut(t);
    }
    // clang-format on
    return t;
}

} // namespace kivra
