/*
 * Drops a chest on screen, opens it and pays out a mission's rewards. DisplayReward starts the
 * drop, its end plays the opening, and the end of that reaches OnAnimComplete, where two ways
 * part: the home window lists the rewards and waits for its buttons, while the in-game batch waits
 * for a callback and then pays by itself. Both pay through ClaimRewards. The animations ignore the
 * time scale, which CloseOnClick sets back to 1.
 */
#include "game/home/missions/DisplayClaimRewardIcon.h"

#include "engine/animation/Skeleton.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/missions/RewardViews.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(DisplayClaimRewardIcon);

namespace {

constexpr Vec2 kAboveScreen{0, 1140};
constexpr Vec2 kLanded{0, -200};
constexpr Vec2 kBounced{0, -170};

// A type without a case pays nothing and raises no error, so a new UserItemType needs a case here.
void Pay(UserItemType type, int quantity)
{
    switch (type) {
    case UserItemType::Dumplings:
        return MainModel::UpdateTotalDumpling(quantity);
    case UserItemType::Noodles:
        return MainModel::UpdateTotalNoodle(quantity);
    case UserItemType::BambooShard:
        return MainModel::UpdateWeaponShard(WeaponShardType::Bamboo, quantity);
    case UserItemType::BambooStaffShard:
        return MainModel::UpdateWeaponShard(WeaponShardType::BambooStaff, quantity);
    case UserItemType::MaceShard:
        return MainModel::UpdateWeaponShard(WeaponShardType::Mace, quantity);
    case UserItemType::ScrollZankoShard:
        return MainModel::UpdateSkinShard(SkinShardType::ScrollZanko, quantity);
    case UserItemType::MonkZankoShard:
        return MainModel::UpdateSkinShard(SkinShardType::MonkZanko, quantity);
    case UserItemType::Coins:
        MainModel::UpdateTotalCoin(quantity);
        // Passes on totalCoin, so it must follow the update.
        return MainController::SimulateUpdateCoin(MainModel::totalCoin);
    }
}

} // namespace

void DisplayClaimRewardIcon::Describe(Schema<DisplayClaimRewardIcon>& schema)
{
    REQUIRED(chestSpine);
    REQUIRED(rectTransform);
    REQUIRED(background);
    REQUIRED(rewardFrame);
    REQUIRED(claimButton);
    REQUIRED(X2RewardButton);
    REQUIRED(closeButton);
    FIELD(chestOpenSound);
    FIELD(claimSound);
    MESSAGE(ClaimOnClick);
    MESSAGE(X2RewardOnClick);
    MESSAGE(CloseOnClick);
}

void DisplayClaimRewardIcon::OnCreate()
{
    ShowButtons(false);
    chestSpine->unscaledTime = true;
    Listen(chestSpine->completed, &DisplayClaimRewardIcon::OnAnimComplete);
}

void DisplayClaimRewardIcon::AddRewardList(int pId)
{
    // ClaimBatch pays once per entry, so a repeated id would be paid twice.
    if (std::ranges::count(m_rewardList, pId) == 0)
        m_rewardList.push_back(pId);
}

void DisplayClaimRewardIcon::DisplayReward(int pWorld, int pId)
{
    world = pWorld;
    id = pId;
    background->SetActive(true);
    rectTransform->SetAnchoredPosition(kAboveScreen);
    chestSpine->Loop("idle");

    SceneObject& chest = rectTransform->Object();
    // A drop still running would go on moving the same chest and could play the opening too.
    m_drop.Kill();
    // The chest falls, stretches, hops 30 units up and settles. The steps take 0.2, 0.15, 0.1 and
    // 0.2, with joined tweens sharing their step's time, so it opens after 0.65.
    m_drop = Tween::Sequence(*this)
                 .Append(Tween::AnchoredMove(rectTransform, kLanded, 0.2f))
                 .Append(Tween::ScaleY(chest, 1, 0.15f))
                 .Append(Tween::ScaleY(chest, 2.5f, 0.1f))
                 .Join(Tween::AnchoredMove(rectTransform, kBounced, 0.1f))
                 .Append(Tween::AnchoredMove(rectTransform, kLanded, 0.2f))
                 .Join(Tween::ScaleY(chest, 2, 0.2f))
                 .Unscaled()
                 .OnComplete([this] {
                     chestSpine->Play("open");
                     SoundManager::PlaySound(chestOpenSound);
                 });
}

void DisplayClaimRewardIcon::OnAnimComplete(const TrackEntry& entry)
{
    // Other animations of this skeleton can report here too; only the end of the opening counts.
    if (!entry.Is("open"))
        return;
    // Nothing is paid yet: the batch is paid when the receiver of the event runs ClaimBatch.
    if (isRewardedInGame && !m_rewardList.empty())
        GameController::OnCollectMissionReward(world, m_rewardList, Guard(&DisplayClaimRewardIcon::ClaimBatch));
    else
        rewardFrame->InitIcon(world, id);
}

void DisplayClaimRewardIcon::ClaimBatch()
{
    for (const int listed : m_rewardList) {
        ClaimRewards(world, listed);
        // Chest::UpdateX2RewardUI looks for this entry when it decides whether to show the video
        // button.
        MainModel::x2RewardMissionInfos.Add(world, listed);
    }
    HideChest();
    isRewardedInGame = false;
    ClearRewardList();
}

void DisplayClaimRewardIcon::ClaimRewards(int pWorld, int pId)
{
    for (const MissionReward& reward : RewardsOfMission(pWorld, pId))
        Pay(reward.rewardType, reward.quantityRewards);
    MissionManager::instance->MarkRewardReceived(pWorld, pId);
    GameController::CheckNotiReward(pWorld);
}

void DisplayClaimRewardIcon::ClaimOnClick()
{
    SoundManager::PlaySound("click");
    TrackingManager::ImpressionsCompleteMission();
    ClaimRewards(world, id);
    // Takes the claim button away, since another press would pay again.
    ShowButtons(true);
    GameController::DisplayX2Rewards();
    SoundManager::PlaySound(claimSound);
}

void DisplayClaimRewardIcon::X2RewardOnClick()
{
    GameController::ShowVideoReward(AdsRewardPlacement::X2_MISSION, Guard([this] {
                                        // Closing the window turns the button off, so a callback
                                        // that arrives after that pays nothing.
                                        if (!X2RewardButton->ActiveSelf())
                                            return;
                                        TrackingManager::WatchAdX2Mission();
                                        // Removed before CloseOnClick, whose callback asks whether
                                        // the mission is still listed. The second ClaimRewards
                                        // pays the full amount again, so 50 coins become 100.
                                        MainModel::x2RewardMissionInfos.Remove(world, id);
                                        ClaimRewards(world, id);
                                        CloseOnClick();
                                    }));
}

void DisplayClaimRewardIcon::DisplaySkipOnClick(int pWorld, int pId, Callback callback)
{
    world = pWorld;
    id = pId;
    rewardFrame->InitIcon(world, id);
    // Starts at the offer of doubling, with no drop and no claim button, so the plain reward
    // cannot be claimed from here.
    ShowButtons(true);
    GameController::DisplayX2Rewards();
    OnUserWatchAdX2Mission = std::move(callback);
}

void DisplayClaimRewardIcon::CloseOnClick()
{
    SoundManager::PlaySound("click");
    ShowButtons(false);
    rewardFrame->ClearList();
    rewardFrame->Object().SetActive(false);
    HideChest();
    Clock::SetTimeScale(1);
    MainModel::paused = false;
    // Emptied before the call, so a later close does not run it again. Despite its name it runs on
    // any close, whether or not a video was watched.
    if (const Callback closed = std::exchange(OnUserWatchAdX2Mission, {}))
        closed();
}

void DisplayClaimRewardIcon::ShowButtons(bool claimed)
{
    claimButton->SetActive(!claimed);
    X2RewardButton->SetActive(claimed);
    closeButton->SetActive(claimed);
}

void DisplayClaimRewardIcon::HideChest()
{
    background->SetActive(false);
    rectTransform->SetAnchoredPosition(kAboveScreen);
}

} // namespace kivra
