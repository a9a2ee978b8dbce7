/*
 * Shows the missions of one world as a row of chests and takes the taps on them. ChestManager
 * picks the world and hands its missions to the chests through Show, which sets the texts and
 * chooses an animation. The animation methods also set canOpen, which decides whether a tap claims
 * or toggles the preview. Paying is left to DisplayClaimRewardIcon.
 */
#include "game/home/missions/Chests.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/missions/DisplayClaimRewardIcon.h"
#include "game/home/missions/RewardViews.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(Chest);
REGISTER_COMPONENT(ChestManager);

namespace {

constexpr float kOpenDelay = 1;
/// The chest that the Q key opens, for testing.
constexpr int kShortcutChest = 1;

} // namespace

void Chest::Describe(Schema<Chest>& schema)
{
    REQUIRED(chestSpine);
    REQUIRED(text);
    REQUIRED(progressText);
    REQUIRED(chestFrame);
    REQUIRED(displayClaimRewardIcon);
    FIELD(lamp1);
    FIELD(lamp2);
    REQUIRED(rewardedVideoBtn);
    MESSAGE(OnClick);
    MESSAGE(OnClickX2Reward);
    MESSAGE(ILightLamp);
}

void Chest::OnCreate()
{
    Listen(GameController::closeChestFrameEvent, &Chest::OnCloseChestFrame);
    Listen(GameController::closeAllChestFrameEvent, &Chest::OnCloseAllChestFrame);
}

void Chest::OnFrame()
{
    static const Key shortcut = Input::KeyNamed("Q").value();
    if (id == kShortcutChest && Input::WasPressed(shortcut))
        ClaimRewards();
}

void Chest::Show(int missionWorld, int missionId, const Mission& mission)
{
    world = missionWorld;
    id = missionId;
    text->SetText(mission.name);
    chestFrame->ChangeIcon(world, id);
    UpdateX2RewardUI();
    // Progress past the target is cut to it: 12 of 10 shows as 10/10.
    progressText->SetText(
        fmt::format("{}/{}", std::min(mission.currentValue, mission.targetValue), mission.targetValue));
    if (mission.receivedReward)
        PlayAnimationOpen();
    else if (mission.isComplete)
        PlayAnimationReady();
    else
        PlayAnimationIdle();
}

void Chest::OnClick()
{
    SoundManager::PlaySound("click");
    if (MissionManager::instance->MissionsOf(world)[id].receivedReward)
        return;
    // Shuts the previews of the other chests. OnCloseChestFrame skips the tapped one, so the
    // toggle below still sees its real state; were it shut too, a second tap would reopen it.
    GameController::CloseChestFrame(id);
    // Cleared before claiming, because the mission is not marked as received until the window
    // pays. A second tap in between finds false and only toggles the preview.
    if (std::exchange(canOpen, false))
        return ClaimRewards();
    if (!chestFrameActive)
        TrackingManager::ImpressionsMission();
    ShowPreview(!chestFrameActive);
}

void Chest::ClaimRewards()
{
    After(kOpenDelay, [this] { PlayAnimationOpen(); });
    displayClaimRewardIcon->DisplayReward(world, id);
}

void Chest::OnClickX2Reward()
{
    SoundManager::PlaySound("click");
    ShowVideoButton(false);
    // The hidden button is looked at again when the window closes: it returns if the player did
    // not double the reward, because the mission is then still in x2RewardMissionInfos.
    displayClaimRewardIcon->DisplaySkipOnClick(world, id, Guard(&Chest::UpdateX2RewardUI));
}

void Chest::OnCloseChestFrame(int tappedId)
{
    if (tappedId != id)
        ShowPreview(false);
}

void Chest::ShowPreview(bool shown)
{
    chestFrameActive = shown;
    chestFrame->Object().SetActive(shown);
}

void Chest::UpdateX2RewardUI()
{
    ShowVideoButton(MainModel::x2RewardMissionInfos.HasItem(world, id));
}

void Chest::ShowVideoButton(bool shown)
{
    rewardedVideoBtn->Object().SetActive(shown);
    rewardedVideoBtn->interactable = shown;
}

void Chest::PlayAnimationIdle()
{
    chestSpine->Loop("idle");
    canOpen = false;
}

void Chest::PlayAnimationReady()
{
    chestSpine->Loop("ready");
    canOpen = true;
}

void Chest::PlayAnimationOpen()
{
    chestSpine->Play("open");
    canOpen = false;
}

Routine Chest::ILightLamp()
{
    co_await NextFrame();
    lamp1->Object().SetActive(false);
    lamp2->Object().SetActive(true);
    lamp2->Loop("onl");
}

void ChestManager::Describe(Schema<ChestManager>& schema)
{
    REQUIRED(chestList);
}

void ChestManager::OnCreate()
{
    Listen(GameController::selectWorldEvent, &ChestManager::OnSelectWorld);
}

// OnCreate listens before this runs, so a world already chosen is kept. Otherwise the world level
// is capped at the last index: level 6 with 5 worlds selects 4.
void ChestManager::OnStart()
{
    // Under the loop card the row is hidden, and starts only once the player has chosen a world.
    if (world == -1)
        OnSelectWorld(std::min(ConfigLoader::worldLevel(), static_cast<int>(ConfigLoader::worlds().size()) - 1));
}

void ChestManager::OnSelectWorld(int selected)
{
    if (selected == world)
        return;
    const int worldCount = MissionManager::instance->GetQuantityWorldHasMission();
    // Worlds beyond those with missions reuse them in turn: with 5 such worlds, selecting 7 shows
    // the missions of 2. A count of zero must not reach the modulo.
    world = worldCount > 0 ? selected % worldCount : selected;
    GameController::CloseAllChestFrame();

    const std::span<Mission> missions = MissionManager::instance->MissionsOf(world);
    // Spare chests are hidden, and missions beyond the last chest are not shown.
    for (int index = 0; index < std::ssize(chestList); ++index) {
        chestList[index]->Object().SetActive(index < std::ssize(missions));
        if (index < std::ssize(missions))
            chestList[index]->Show(world, index, missions[index]);
    }
}

} // namespace kivra
