#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Shows one native ad by switching its view on. It fetches when it starts or, with `m_triggerTag`, when a body with
/// that tag first enters its trigger.
class NativeAdHolder final : public Component {
public:
    static void Describe(Schema<NativeAdHolder>& schema);

    /// Ignored while a fetch is under way. A failed one leaves the ad that is shown.
    void FetchAd();
    bool IsAdLoaded() const { return m_loaded; }
    void DisableAd(bool disable);
    /// Lets the next entry into the trigger fetch again.
    void ResetTriggerCondition() { m_triggered = false; }
    /// Bound to the view's button.
    void Click();

    std::string adTag;
    Event<> adLoaded;
    Event<> adImpression;
    Event<> adClicked;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void RefreshView();

    Ref<SceneObject> m_view;
    std::string m_triggerTag;

    bool m_fetching = false;
    bool m_loaded = false;
    bool m_disabled = false;
    bool m_seen = false;
    bool m_triggered = false;
};

} // namespace kivra
