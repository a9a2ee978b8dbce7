#pragma once

#include "game/services/ads/NativeAdPanel.h"

namespace kivra {

/// The coin bar's shop: coins for a video.
class PopupShopTemp final : public NativeAdPanel {
public:
    static void Describe(Schema<PopupShopTemp>& schema);

private:
    void OnStart() override;
    void WatchAdsOnclick();
    void CloseOnclick();
};

/// Opens above a shop when coins are short: coins for a video.
class PopupWatchAds final : public Component {
public:
    static void Describe(Schema<PopupWatchAds>& schema);

private:
    void WatchAdsOnclick();
    void CloseOnclick();
};

/// Asks the player to install a newer version.
class PopupUpdate final : public Component {
public:
    static void Describe(Schema<PopupUpdate>& schema);

private:
    void UpdateOnclick();
    void CloseOnclick();
};

/// What remains of the prize wheel: a way out.
class PopupLuckySpin final : public Component {
public:
    static void Describe(Schema<PopupLuckySpin>& schema);

private:
    void CloseOnClick();
};

} // namespace kivra
