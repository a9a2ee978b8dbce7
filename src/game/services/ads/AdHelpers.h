#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Image;
class NativeAdHolder;

/// Gives a popup a new native ad when it opens, if the one it has is stale or was clicked.
class PubscalePopupAdHandler final : public Component {
public:
    static void Describe(Schema<PubscalePopupAdHandler>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<NativeAdHolder> adHolder;
    bool adClicked = false;
    float lastAdLoadTime = 0; // real time
};

/// Tells the header-bidding service where the game's store page is.
class PubmaticManager final : public Component {
public:
    static void Describe(Schema<PubmaticManager>& schema);

private:
    void OnCreate() override;

    std::string m_androidStoreURL;
    std::string m_iosStoreURL;
};

/// Shows its image, the backdrop of the bottom banner, only while banners are switched on.
class BGBannerHelper final : public Component {
private:
    void OnCreate() override;
    void Refresh();

    Ref<Image> m_bg;
};

} // namespace kivra
