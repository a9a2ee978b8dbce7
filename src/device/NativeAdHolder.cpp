/*
 * Joins the native ad service to a view in the scene. FetchAd asks for an ad and its answer
 * updates the flags; RefreshView then derives the view's visibility from them and raises the
 * impression, and Click counts only while the view is active.
 */
#include "device/NativeAdHolder.h"

#include "device/Device.h"
#include "engine/physics/Collider.h"

namespace kivra {

REGISTER_COMPONENT(NativeAdHolder);

void NativeAdHolder::Describe(Schema<NativeAdHolder>& schema)
{
    FIELD(adTag);
    REQUIRED(m_view);
    FIELD(m_triggerTag);
    MESSAGE(Click);
}

void NativeAdHolder::OnStart()
{
    RefreshView();
    if (m_triggerTag.empty() && !m_loaded)
        FetchAd();
}

void NativeAdHolder::OnTriggerEnter(Collider& other)
{
    // The exchange comes last, so a body with another tag does not use up the one fetch.
    if (!m_triggerTag.empty() && other.Object().HasTag(m_triggerTag) && !std::exchange(m_triggered, true))
        FetchAd();
}

void NativeAdHolder::FetchAd()
{
    if (std::exchange(m_fetching, true))
        return;
    const auto fetched = [this](const Outcome& outcome) {
        m_fetching = false;
        if (!outcome)
            return;
        m_loaded = true;
        // A new ad earns its own impression, even if the view was already active.
        m_seen = false;
        adLoaded.Raise();
        RefreshView();
    };
    Device::Get().nativeAds.Fetch(adTag, Guard(fetched));
}

void NativeAdHolder::DisableAd(bool disable)
{
    m_disabled = disable;
    RefreshView();
}

void NativeAdHolder::RefreshView()
{
    m_view->SetActive(m_loaded && !m_disabled);
    // Hiding and showing the same ad again raises no second impression, since m_seen stays true.
    if (m_view->Active() && !std::exchange(m_seen, true))
        adImpression.Raise();
}

void NativeAdHolder::Click()
{
    if (!m_view->Active())
        return;
    Device::Get().nativeAds.ReportClick(adTag);
    adClicked.Raise();
}

} // namespace kivra
