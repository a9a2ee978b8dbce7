/*
 * Passes a native ad's events on to tracking and decides when the ad is renewed. A click is
 * remembered until the application comes back and then fetches a new ad; the hero leaving the zone
 * starts a ten-second timer that resets the holder's trigger condition.
 */
#include "game/objects/rewards/ObjectPubScaleInGame.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectPubScaleInGame);

void ObjectPubScaleInGame::OnStart()
{
    Listen(GameController::onDisableIngameNativeAd, &ObjectPubScaleInGame::OnDisableAd);
    Listen(m_adHolder->adClicked, &ObjectPubScaleInGame::OnAdClicked);
    Listen(m_adHolder->adImpression, &ObjectPubScaleInGame::OnAdImpression);
}

void ObjectPubScaleInGame::OnAdClicked()
{
    m_adClicked = true;
    AdsManager::resumeFromNativeAds = true;
    TrackingManager::PubscaleIngameClick(m_adHolder->adTag);
}

void ObjectPubScaleInGame::OnAdImpression()
{
    TrackingManager::PubscaleIngameImpression(m_adHolder->adTag);
}

void ObjectPubScaleInGame::OnDisableAd(bool disable)
{
    // A call made before an ad has loaded is dropped, not kept for later.
    if (m_adHolder->IsAdLoaded())
        m_adHolder->DisableAd(disable);
}

void ObjectPubScaleInGame::OnTriggerExit(Collider& other)
{
    if (IsHero(other) && !m_resetTimer)
        m_resetTimer = Run(ResetTrigger());
}

Routine ObjectPubScaleInGame::ResetTrigger()
{
    constexpr float kRearmTime = 10;
    co_await RealSeconds(kRearmTime);
    m_adHolder->ResetTriggerCondition();
}

void ObjectPubScaleInGame::OnApplicationPause(bool paused)
{
    // The exchange runs only on the return, so pausing leaves the click standing, and a click
    // fetches once.
    if (!paused && std::exchange(m_adClicked, false))
        m_adHolder->FetchAd();
}

} // namespace kivra
