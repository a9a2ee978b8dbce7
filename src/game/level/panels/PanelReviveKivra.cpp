#include "game/level/panels/PanelReviveKivra.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

constexpr float kOfferTime = 10;
constexpr float kScaleBesideAd = 0.9f;

REGISTER_COMPONENT(PanelReviveKivra);

void PanelReviveKivra::Describe(Schema<PanelReviveKivra>& schema)
{
    schema.Base<NativeAdPanel>();
    REQUIRED(m_characterSpine);
    REQUIRED(circle);
    MESSAGE(RiviveOnclick);
    MESSAGE(CloseOnclick);
}

void PanelReviveKivra::OnStart()
{
    Run(CountDown(kOfferTime));
    m_characterSpine->SetSkins({MainModel::currentSkin});
    OpenFrameAd(kScaleBesideAd);
}

Routine PanelReviveKivra::CountDown(float time)
{
    for (float left = time; left > 0; left -= Clock::Delta()) {
        circle->fillAmount = left / time;
        co_await EndOfFrame();
    }
    Fail();
}

void PanelReviveKivra::RiviveOnclick()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    StopRoutines();
    if (!m_decided)
        GameController::ShowVideoReward.Raise(AdsRewardPlacement::REVIVE, Guard(&PanelReviveKivra::OnRewarded));
}

void PanelReviveKivra::CloseOnclick()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    StopRoutines();
    Object().SetLocalScale(0.0f);
    Fail();
}

void PanelReviveKivra::OnRewarded()
{
    if (std::exchange(m_decided, true))
        return;
    GameController::Revive();
    TrackingManager::ReviveLevel(MainModel::gameInfo->level, MainModel::gameInfo->world);
    MainController::ClosePopup(PopupType::ReviveKivra);
}

void PanelReviveKivra::Fail()
{
    if (std::exchange(m_decided, true))
        return;
    MainController::ClosePopup(PopupType::ReviveKivra);
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail, true);
}

} // namespace kivra
