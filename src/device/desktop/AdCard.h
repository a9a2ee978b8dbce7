#pragma once

#include "device/desktop/DesktopAds.h"
#include "engine/scene/Component.h"

namespace kivra {

class Image;
class Label;

/// The desktop's full-screen ad: a card that takes all input and holds the game until its bar is full.
class AdCard final : public Component {
public:
    static void Describe(Schema<AdCard>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Present(AdScreen::Showing showing);
    Routine IPlay();
    void HoldTime();
    void Skip() { Close(false); }
    void Close(bool watched);

    Ref<SceneObject> m_card;
    Ref<Image> m_progress;
    Ref<Label> m_caption;
    std::string m_rewardedCaption;
    std::string m_plainCaption;
    float m_rewardedSeconds = 2;
    float m_plainSeconds = 1;

    std::optional<AdScreen::Showing> m_showing;
    float m_heldTimeScale = 0;
};

} // namespace kivra
