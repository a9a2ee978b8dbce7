#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A track of seven gifts, one for each calendar day on which the player comes. It runs only once.
class PopupDailyReward final : public Component {
public:
    static constexpr const char* KEY_COUNT = "daily-rewards-count";
    static constexpr const char* KEY_TIME = "daily-rewards-time";

    static void Describe(Schema<PopupDailyReward>& schema);
    static bool hasDailyReward();

private:
    void OnStart() override;
    void InitRewards();
    void ShowDay(SceneObject& day, int index, bool available) const;
    void ClaimOnclick();
    void ClaimX2Onclick();
    void CloseOnclick();
    void OnClaimX2();
    void ClaimReward(int ratio);

    std::vector<Ref<SceneObject>> m_days;
    Ref<SceneObject> m_buttonClaim;
    Ref<SceneObject> m_buttonClaimX2;
    Ref<SceneObject> m_buttonClaimSkin;
    Ref<SceneObject> m_buttonNothanks;
    PictureRef backgroundNormalLock;
    PictureRef backgroundSpecialLock;

    /// The day shown as today, from 0.
    int m_count = 0;
    bool m_claimed = false;
    bool m_doubled = false;
};

} // namespace kivra
