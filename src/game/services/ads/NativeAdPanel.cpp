/*
 * Makes room for a native ad beside a panel, and notes clicks on that ad so the mediation skips
 * its ad on the next return to the game.
 */
#include "game/services/ads/NativeAdPanel.h"

#include "device/NativeAdHolder.h"
#include "engine/ui/UiRect.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

constexpr Vec2 kRoomForAd{400, 0};

void NativeAdPanel::Describe(Schema<NativeAdPanel>& schema)
{
    REQUIRED(m_frameWithAd);
    REQUIRED(m_currentFrame);
    REQUIRED(m_nativeAdHolder);
}

void NativeAdPanel::OpenFrameAd(float scale)
{
    Listen(m_nativeAdHolder->adClicked, &NativeAdPanel::OnAdClicked);
    if (!RemoteConfig::useAddPubscale)
        return;
    m_frameWithAd->SetActive(true);
    // The shift adds to the current position: a second call would move a panel from 400 to 800.
    m_currentFrame->SetAnchoredPosition(m_currentFrame->AnchoredPosition() + kRoomForAd);
    m_currentFrame->Object().SetLocalScale(Vec2(scale, scale));
}

void NativeAdPanel::OnAdClicked()
{
    AdsManager::resumeFromNativeAds = true;
}

} // namespace kivra
