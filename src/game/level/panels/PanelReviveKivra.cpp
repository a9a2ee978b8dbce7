/*
 * Drains a circle over ReviveOffer::kSeconds and fails the offer when the time is up. The decision
 * lies with m_offer, whose button calls stop the countdown.
 */
#include "game/level/panels/PanelReviveKivra.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/model/MainModel.h"

namespace kivra {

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
    Run(CountDown(ReviveOffer::kSeconds));
    m_characterSpine->SetSkins({MainModel::currentSkin});
    OpenFrameAd(kScaleBesideAd);
}

Routine PanelReviveKivra::CountDown(float time)
{
    for (float left = time; left > 0; left -= Clock::Delta()) {
        // The share of time left: with 10 seconds in all, 4 left fill 0.4.
        circle->fillAmount = left / time;
        co_await EndOfFrame();
    }
    m_offer.Fail();
}

} // namespace kivra
