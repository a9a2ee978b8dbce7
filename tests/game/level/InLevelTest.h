#pragma once

#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/GameTest.h"

namespace kivra {

/// The real game in a flat level with five stars out of reach, and ads that the test answers.
class InLevelTest : public GameTest {
protected:
    /// `more` adds to the level's document.
    void Start(int level = 1, std::string_view more = "")
    {
        Preferences::SetInt("current_level_shop_item", level); // no card shop
        PlayLevel(std::string(R"(
extends: levels/spring
map: |
  ...............*.*.*.*.*......
  ..............................
  ..............................
  ....H.........................
  ##############################
  ##############################
)") + std::string(more),
                  0, level);
        for (auto* request : {&GameController::ShowInterstitial, &GameController::ShowInterstitialIgnoreTime,
                              &GameController::ShowVideoReward}) {
            const char* mark = request == &GameController::ShowInterstitialIgnoreTime ? "!" : "";
            request->Clear();
            request->Add([this, mark](const std::string& placement, const Callback& action) {
                ads.push_back(placement + mark);
                finishAd = action;
            });
        }
    }

    static std::string Text(std::string_view path) { return The<Label>(path).Text(); }

    /// The placements asked for; "!" marks one that ignores the time gate.
    std::vector<std::string> ads;
    Callback finishAd;
};

} // namespace kivra
