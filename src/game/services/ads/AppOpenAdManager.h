#pragma once

#include "device/Answer.h"
#include "engine/scene/Component.h"

namespace kivra {

/// Shows a full-screen ad when the game opens and when the player returns to it, once consent is settled.
class AppOpenAdManager final : public Component {
public:
    static void Describe(Schema<AppOpenAdManager>& schema);

    inline static auto& instance = PerWorld<Ref<AppOpenAdManager>>();

    void ShowAdIfAvailable();
    bool IsAdAvailable() const;

    bool configOpenApp = true;
    bool ConfigResumeApp = true;

private:
    void OnCreate() override;
    void RequestConsent();
    void OnConsentUpdated(const Outcome& outcome);
    void OnConsentSettled(const Outcome& outcome);
    void OnInitialized(const Outcome& outcome);
    void LoadAd();
    void OnAdLoaded(const Outcome& outcome);
    void OnAdOpened(const Outcome& outcome);
    void OnAdClosed();
    void ReplaceAd();

    // Ad units, tried in this order.
    std::string ID_TIER_1;
    std::string ID_TIER_2;
    std::string ID_TIER_3;

    std::optional<double> loadTime; // wall clock; empty while no ad is held
    bool isShowingAd = false;
    bool showFirstOpen = false; // the moment for the opening ad has passed
    bool m_initStatus = false;
    int tierIndex = 1;
};

} // namespace kivra
