#pragma once

#include "device/Ads.h"
#include "device/desktop/Script.h"

namespace kivra {

/// Where full-screen ads appear.
struct AdScreen {
    struct Showing {
        bool rewarded = false;
        /// Told whether the ad was watched to its end.
        std::function<void(bool watched)> closed;
    };

    /// Set by the AdCard. Without one, an ad is watched to its end within a frame.
    std::function<void(Showing)> present;
    bool busy = false;

    void Show(Script& script, Showing showing);
};

/// Always has an ad to offer, and shows it on the ad screen. Its banner is only recorded.
class DesktopMediation final : public StandIn<AdMediation> {
public:
    DesktopMediation(Script& script, AdScreen& screen) : StandIn(script), m_screen(screen) {}

    std::string Name() const override { return "desktop"; }
    void SetVerbose(bool verbose) override;
    void Initialize(Answer answer) override;
    bool IsInitialized() const override { return m_initialized; }
    void SetCallbacks(AdType type, AdCallbacks callbacks) override { m_callbacks[type] = std::move(callbacks); }
    void CreateBanner(const BannerRequest& request) override;
    void SetBannerVisible(const std::string& unitId, bool visible) override;
    void Load(AdType type, const std::string& unitId) override;
    bool IsReady(AdType type) const override { return m_ready.contains(type); }
    void Show(AdType type, const std::string& unitId, const std::string& placement) override;

    double revenue = 0; // per impression

private:
    Answer LoadAnswer(AdType type);
    void Display(AdType type, const AdInfo& info);

    AdScreen& m_screen;
    bool m_initialized = false;
    std::map<AdType, AdCallbacks> m_callbacks;
    std::set<AdType> m_ready;
};

/// A player who needs no form.
class DesktopConsent final : public StandIn<Consent> {
public:
    using StandIn::StandIn;

    void UpdateInformation(Answer answer) override { m_script.Request("Consent.Update", {}, std::move(answer)); }
    void ShowFormIfRequired(Answer answer) override { m_script.Request("Consent.Form", {}, std::move(answer)); }
    bool CanRequestAds() const override { return given; }

    bool given = true;
};

/// Loads any unit that has a name, and shows it on the ad screen.
class DesktopAppOpenAds final : public StandIn<AppOpenAds> {
public:
    DesktopAppOpenAds(Script& script, AdScreen& screen) : StandIn(script), m_screen(screen) {}

    void Initialize(Answer answer) override { m_script.Request("AppOpen.Initialize", {}, std::move(answer)); }
    void Load(const std::string& unitId, Answer answer) override;
    void Show(Answer opened, std::function<void()> closed) override;

private:
    AdScreen& m_screen;
};

/// Fills every request; the picture is the holder's own.
class DesktopNativeAds final : public StandIn<NativeAds> {
public:
    using StandIn::StandIn;

    void Fetch(const std::string& tag, Answer answer) override
    {
        m_script.Request("NativeAds.Fetch", {tag}, std::move(answer));
    }
    void ReportClick(const std::string& tag) override { m_script.Record("NativeAds.Click", {tag}); }
};

/// Only records.
class DesktopHeaderBidding final : public StandIn<HeaderBidding> {
public:
    using StandIn::StandIn;

    void SetApplicationInfo(const std::optional<std::string>& storeAddress) override
    {
        m_script.Record("HeaderBidding.SetApplicationInfo", {storeAddress.value_or("")});
    }
};

} // namespace kivra
