/*
 * Gives popup tests a booted home on which ads complete immediately, with helpers to open a popup,
 * tap and read labels. Derived tests start after the constructor has set the remote values and
 * preferences, booted, replaced both ad handlers and let a second pass.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/GameTest.h"

namespace kivra {

/// A quiet home screen on which every ad plays to its end at once.
class PopupTest : public GameTest {
protected:
    PopupTest()
    {
        UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false, "LEVEL_SHOW_UPGRADE_EVOLVE": 0, "LEVEL_SHOW_EVOLVE": 0})");
        Preferences::SetInt("daily-rewards-count", 7);
        Preferences::SetInt("click_1st_evolve", 1);
        Boot();
        for (auto* request : {&GameController::ShowInterstitial, &GameController::ShowVideoReward}) {
            request->Clear();
            request->Add([](const std::string&, const Callback& done) { done(); });
        }
        StepSeconds(1);
    }

    static void Open(PopupType type, float seconds = 1.3f)
    {
        // Returns only after the given time has been stepped, so callers can tap straight away.
        MainController::OpenPopup(type, true);
        StepSeconds(seconds);
    }
    static void DoubleTap(const SceneObject& object)
    {
        Tap(object);
        // No step lies between the taps, so the second arrives before the game has moved on.
        Tap(object);
    }
    static bool Shown(std::string_view path) { return Named(path).Active(); }
    static std::string TextOf(std::string_view path) { return Named(path).GetInChildren<Label>()->Text(); }
};

} // namespace kivra
