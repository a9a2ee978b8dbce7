#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace kivra {

class RewardFrame;
class Skeleton;
class TrackEntry;

/// The window in which a mission's chest drops and opens. At home it lists the rewards, to be claimed and doubled; in
/// a level it pays a batch of missions and leaves their doubling for later.
class DisplayClaimRewardIcon final : public Component {
public:
    static void Describe(Schema<DisplayClaimRewardIcon>& schema);

    void DisplayReward(int pWorld, int pId);
    /// Goes straight to the offer of doubling; `callback` runs when the window closes.
    void DisplaySkipOnClick(int pWorld, int pId, Callback callback);

    /// A mission is listed only once.
    void AddRewardList(int pId);
    void ClearRewardList() { m_rewardList.clear(); }
    const std::vector<int>& RewardList() const { return m_rewardList; }

    bool isRewardedInGame = false;

private:
    void OnCreate() override;
    void OnAnimComplete(const TrackEntry& entry);
    void ClaimBatch();
    void ClaimOnClick();
    void X2RewardOnClick();
    void CloseOnClick();
    void ShowButtons(bool claimed);
    void HideChest();
    /// Every call pays: that is how a reward is doubled.
    static void ClaimRewards(int pWorld, int pId);

    Ref<Skeleton> chestSpine;
    Ref<UiRect> rectTransform;
    Ref<SceneObject> background;
    Ref<RewardFrame> rewardFrame;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> X2RewardButton;
    Ref<SceneObject> closeButton;
    Sound chestOpenSound;
    Sound claimSound;

    int world = 0;
    int id = 0;
    std::vector<int> m_rewardList;
    Callback OnUserWatchAdX2Mission;
    Tween m_drop;
};

} // namespace kivra
