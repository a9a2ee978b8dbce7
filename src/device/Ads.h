#pragma once

#include "device/Answer.h"

namespace kivra {

enum class AdType { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

/// Who served an ad, and what it paid.
struct AdInfo {
    std::string networkName;
    std::string unitId;
    std::string format;
    double revenue = 0; // US dollars
    std::string revenuePrecision;
    std::string placement;
};

/// What happens to the ads of one type. Any callback may be left empty.
struct AdCallbacks {
    std::function<void()> loaded, displayed, clicked, rewardReceived, hidden, displayFailed;
    std::function<void(const std::string& message)> loadFailed;
    std::function<void(const AdInfo&)> revenuePaid;
};

struct BannerRequest {
    std::string unitId;
    BannerPosition position = BannerPosition::BottomCenter;
    std::string placement;
    std::uint32_t backgroundRgba = 0;
    std::map<std::string, std::string> extra;
};

/// Banners, interstitials and rewarded videos.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual std::string Name() const = 0;
    virtual void SetVerbose(bool verbose) = 0;
    virtual void Initialize(Answer answer) = 0;
    virtual bool IsInitialized() const = 0;
    /// Replaces the earlier callbacks of that type.
    virtual void SetCallbacks(AdType type, AdCallbacks callbacks) = 0;

    virtual void CreateBanner(const BannerRequest& request) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;

    // Interstitials and rewarded videos. Showing one uses it up.
    virtual void Load(AdType type, const std::string& unitId) = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type, const std::string& unitId, const std::string& placement) = 0;
};

/// Asks the player whether ads may be requested.
class Consent {
public:
    virtual ~Consent() = default;

    virtual void UpdateInformation(Answer answer) = 0;
    virtual void ShowFormIfRequired(Answer answer) = 0;
    virtual bool CanRequestAds() const = 0;
};

/// The full-screen ad shown when the application opens.
class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;

    virtual void Initialize(Answer answer) = 0;
    virtual void Load(const std::string& unitId, Answer answer) = 0;
    /// `closed` runs only after `opened` has reported success.
    virtual void Show(Answer opened, std::function<void()> closed) = 0;
};

/// Ads that are drawn as a piece of the game; see NativeAdHolder.
class NativeAds {
public:
    virtual ~NativeAds() = default;

    virtual void Fetch(const std::string& tag, Answer answer) = 0;
    virtual void ReportClick(const std::string& tag) = 0;
};

/// Lets several buyers bid for an impression.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    virtual void SetApplicationInfo(const std::optional<std::string>& storeAddress) = 0;
};

} // namespace kivra
