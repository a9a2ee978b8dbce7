#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace kivra {

/// How the pieces of the bag come and go.
struct BagSlide {
    static constexpr float kTime = 0.5f;
    static constexpr float kNear = 100;
    static constexpr float kFar = 500;

    static void Out(Ref<UiRect> rect, Vec2 offset)
    {
        Tween::AnchoredMove(rect, rect->AnchoredPosition() + offset, kTime).Ease(Ease::Linear);
    }
    /// From that far away to where it stands now.
    static void In(Ref<UiRect> rect, Vec2 offset)
    {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
        Out(rect, -offset);
    }
};

} // namespace kivra
