#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class NativeAdHolder;
class UiRect;

/// The base of a panel that moves aside for a native ad, when those are switched on.
class NativeAdPanel : public Component {
public:
    static void Describe(Schema<NativeAdPanel>& schema);

protected:
    /// Once, when the panel starts. `scale` is the panel's own beside the ad.
    void OpenFrameAd(float scale = 1);

private:
    void OnAdClicked();

    Ref<SceneObject> m_frameWithAd;
    Ref<UiRect> m_currentFrame;
    Ref<NativeAdHolder> m_nativeAdHolder;
};

} // namespace kivra
