/*
 * Carries cutscene messages between senders and listeners that need not know each other. Each
 * static event is paired with a static method that raises it, and `Finish` is the one method that
 * also changes state elsewhere. The class holds nothing but the events.
 */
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

    inline static Event<bool> pauseEvent{"pauseEvent"};
    static void PauseCutScene(bool pause) { pauseEvent.Raise(pause); }
    inline static Event<float> updateSpeedEvent{"updateSpeedEvent"};
    static void UpdateCutsceneSpeed(float value) { updateSpeedEvent.Raise(value); }
    // The list travels by reference, so a listener that needs it after the call must copy it.
    inline static Event<bool, const std::vector<std::string>&> activeGroupEvent{"activeGroupEvent"};
    static void ActiveGroups(bool active, const std::vector<std::string>& groups)
    {
        activeGroupEvent.Raise(active, groups);
    }

    inline static Event<std::string, std::string, std::string, bool, int, bool> boardEvent{"boardEvent"};
    // Returns no answer: the choice on the board comes back separately through `boardResultEvent`.
    // Mind the order of the last three arguments, since bool and int convert into each other
    // silently.
    static void ActiveBoard(const std::string& message, const std::string& textOk, const std::string& textCancel,
                            bool showAds, int timeWait, bool hasToPause)
    {
        boardEvent.Raise(message, textOk, textCancel, showAds, timeWait, hasToPause);
    }
    inline static Event<bool> boardResultEvent{"boardResultEvent"};
    static void DoBoardResult(bool isOk) { boardResultEvent.Raise(isOk); }

    inline static Event<> beginFinishEvent{"beginFinishEvent"};
    // Only announces the ending; `MainModel::inCutscene` is left alone until `Finish`.
    static void BeginFinish() { beginFinishEvent.Raise(); }
    inline static Event<> finishEvent{"finishEvent"};
    /// The cutscene is over: the bars open.
    static void Finish();

    inline static Event<bool> activateFastForwardEvent{"activateFastForwardEvent"};
    static void ActivateFastForward(bool toActive) { activateFastForwardEvent.Raise(toActive); }
    // A separate object from the event of the same name in `GameController`.
    inline static Event<> skipCutsceneEvent{"skipCutsceneEvent"};
    static void SkipCutscene() { skipCutsceneEvent.Raise(); }
};

} // namespace kivra
