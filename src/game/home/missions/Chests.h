#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Button;
class ChestFrame;
class DisplayClaimRewardIcon;
class Label;
class Skeleton;
struct Mission;

/// A mission on the world screen: shut while it runs, jumping when it is complete, open once it is claimed.
class Chest final : public Component {
public:
    static void Describe(Schema<Chest>& schema);

    void Show(int missionWorld, int missionId, const Mission& mission);

private:
    void OnCreate() override;
    void OnStart() override { ShowPreview(false); }
    void OnFrame() override;
    void OnClick();
    void OnClickX2Reward();
    void OnCloseChestFrame(int tappedId);
    void OnCloseAllChestFrame() { ShowPreview(false); }
    void ShowPreview(bool shown);
    void ClaimRewards();
    void UpdateX2RewardUI();
    void ShowVideoButton(bool shown);
    void PlayAnimationIdle();
    void PlayAnimationReady();
    void PlayAnimationOpen();
    Routine ILightLamp();

    Ref<Skeleton> chestSpine;
    Ref<Label> text;
    Ref<Label> progressText;
    Ref<ChestFrame> chestFrame;
    Ref<DisplayClaimRewardIcon> displayClaimRewardIcon;
    Ref<Skeleton> lamp1;
    Ref<Skeleton> lamp2;
    Ref<Button> rewardedVideoBtn;

    int world = 0;
    int id = 0;
    bool chestFrameActive = false;
    bool canOpen = false;
};

/// The row of chests of the selected world.
class ChestManager final : public Component {
public:
    static void Describe(Schema<ChestManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSelectWorld(int selected);

    std::vector<Ref<Chest>> chestList;

    int world = -1;
};

} // namespace kivra
