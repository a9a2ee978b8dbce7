#pragma once

#include "engine/scene/Event.h"

namespace kivra {

/// The hub between a running cutscene, its boards and the letterbox bars.
class CutSceneController {
public:
    /// `isFull` covers the screen on the way; `finish` tells the ending from the start.
    inline static Event<bool, float, bool> transitionEvent{"transitionEvent"};
    static void DoCutSceneTransition(bool isFull, float duration, bool finish)
    {
        transitionEvent.Raise(isFull, duration, finish);
    }
    /// The bars have finished moving.
    inline static Event<> nextActionEvent{"nextActionEvent"};
    static void NextCutSceneAction() { nextActionEvent.Raise(); }
    inline static Event<> finishEvent{"finishEvent"};
    inline static Event<bool> activateFastForwardEvent{"activateFastForwardEvent"};
    static void ActivateFastForward(bool toActive) { activateFastForwardEvent.Raise(toActive); }
};

} // namespace kivra
