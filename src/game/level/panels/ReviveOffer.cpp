/*
 * Settles a revive offer: a rewarded video revives the hero, while declining or running out of
 * time fails the level. Whichever of OnRewarded() and Fail() runs first sets m_decided, and a
 * later call of either does nothing.
 */
#include "game/level/panels/ReviveOffer.h"

#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

void ReviveOffer::Accept()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    m_panel.StopRoutines();
    // Asking for the video decides nothing yet; only the reward does. The callback uses this
    // object, which the panel owns, so it goes through the panel's Guard().
    if (!m_decided)
        GameController::ShowVideoReward.Raise(AdsRewardPlacement::REVIVE, m_panel.Guard([this] { OnRewarded(); }));
}

void ReviveOffer::Decline()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    m_panel.StopRoutines();
    m_panel.Object().SetLocalScale(0.0f);
    Fail();
}

void ReviveOffer::OnRewarded()
{
    if (std::exchange(m_decided, true))
        return;
    GameController::Revive();
    TrackingManager::ReviveLevel(MainModel::gameInfo->level, MainModel::gameInfo->world);
    MainController::ClosePopup(m_popup);
}

void ReviveOffer::Fail()
{
    if (std::exchange(m_decided, true))
        return;
    MainController::ClosePopup(m_popup);
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail, true);
}

} // namespace kivra
