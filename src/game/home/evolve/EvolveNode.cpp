/*
 * Runs the nodes of the evolve tree from offer to purchase. Cost and value are set first, then
 * SetCanUnlock puts a node on offer or SetIsUnlock shows it as bought. A tap on a node toggles its
 * frame and tells the other nodes through openFrameEvent, so that they close theirs. Both ways to
 * pay, currency or video, end in UnlockNode, which requests the upgrade through GameController and
 * then marks the node as bought. A special node also makes the normal nodes of its row repeat
 * their upgrades.
 */
#include "game/home/evolve/EvolveNode.h"

#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(EvolveNodeNormal);
REGISTER_COMPONENT(EvolveNodeSpecial);

namespace {

/// Videos watched towards the next special node.
constexpr std::string_view kWatchCountKey = "watch_ads_count";
constexpr float kRepeatAnimationDelay = 0.8f;

} // namespace

void EvolveNode::Describe(Schema<EvolveNode>& schema)
{
    REQUIRED(frame);
    REQUIRED(buttonImage);
    REQUIRED(iconImage);
    REQUIRED(arrowImage);
    REQUIRED(arrowAnimator);
    REQUIRED(iconUnlock);
    REQUIRED(backgroundUnlock);
    REQUIRED(iconArrowUpgrade);
    REQUIRED(iconArrowCantUpgrade);
    FIELD(type);
    MESSAGE(DisplayFrameOnClick);
}

void EvolveNode::OnCreate()
{
    // The pictures set at creation are the locked look, kept here so that OnDisable can restore it
    // after Offer or SetIsUnlock has changed them.
    backgroundLock = buttonImage->picture;
    iconLock = iconImage->picture;
    DisplayFrame(false);
    ShowArrow(false);
    Listen(GameController::openFrameEvent, &EvolveNode::OnOpenFrame);
}

void EvolveNode::OnDisable()
{
    frame->DisplayLockStatus();
    DisplayFrame(false);
    ShowArrow(false);
    buttonImage->picture = backgroundLock;
    iconImage->picture = iconLock;
    // With both flags cleared the node counts as locked, so SetCanUnlock or SetIsUnlock has to be
    // called again when it is reused.
    isUnlock = canUnlock = false;
}

void EvolveNode::SetCost(int amount)
{
    gold = amount;
    frame->OnChangeGoldText(std::to_string(amount));
}

// Compares the funds with gold, so SetCost has to come first. Funds equal to the cost are enough:
// 900 coins for a cost of 900 show the buy button, 899 the video button. The choice is not updated
// when the funds change later, which is why UnlockOnClick compares them again.
void EvolveNode::Offer(int funds)
{
    canUnlock = true;
    ShowArrow(true);
    arrowImage->picture = funds < gold ? iconArrowCantUpgrade : iconArrowUpgrade;
    if (funds < gold)
        frame->DisplayAdsButton();
    else
        frame->DisplayUnlockButton();
    frame->DisplayUnlockStatus();
}

void EvolveNode::SetIsUnlock(bool /*fillBarEffect*/)
{
    isUnlock = true;
    // Ending the offer is what stops a second purchase: CheckOffered and the video callbacks look
    // at this flag.
    canUnlock = false;
    buttonImage->picture = backgroundUnlock;
    iconImage->picture = iconUnlock;
    frame->DisplayUnlockStatus();
    frame->DisplayCheckUnlock();
    DisplayFrame(false);
    ShowArrow(false);
}

bool EvolveNode::CheckOffered() const
{
    if (!canUnlock) {
        // The notice is 1 when the player's level is below the node's, and 0 when the level
        // suffices but the node is not on offer.
        GameController::DisplayNotifyTextEvolve(ConfigLoader::GetCurrentTotalLevel() < levelUnlock ? 1 : 0);
        Log::Info("Can not unlock");
    }
    return canUnlock;
}

void EvolveNode::TrackInGame()
{
    if (MainModel::currentSceneType == SceneType::Game)
        TrackingManager::ImpressionsUpgradeIngame();
}

void EvolveNode::DisplayFrame(bool value)
{
    displayFrame = value;
    frame->DisPlay(value);
}

void EvolveNode::DisplayFrameOnClick()
{
    // The toggle comes before the event, so this node's own OnOpenFrame already sees the new state
    // in displayFrame.
    DisplayFrame(!displayFrame);
    GameController::openFrameEvent.Raise(Ref<EvolveNode>(this));
}

void EvolveNode::ShowArrow(bool shown)
{
    arrowImage->SetEnabled(shown);
    arrowAnimator->SetEnabled(shown);
}

void EvolveNodeNormal::Describe(Schema<EvolveNodeNormal>& schema)
{
    schema.Base<EvolveNode>();
    REQUIRED(displayText);
    REQUIRED(connectBar);
    MESSAGE(UnlockOnClick);
    MESSAGE(WatchAdsToUnlockOnCLick);
}

void EvolveNodeNormal::OnDisable()
{
    EvolveNode::OnDisable();
    connectBar->ResetFill();
}

void EvolveNodeNormal::SetUpgrade(EvolveRow::Upgrade upgrade)
{
    value = upgrade.value;
    SetCost(upgrade.cost);
    displayText->SetText(fmt::format("+{}", value));
    frame->ChangeFrameText(type, value);
}

void EvolveNodeNormal::SetCanUnlock()
{
    Offer(MainModel::totalCoin);
}

void EvolveNodeNormal::SetIsUnlock(bool fillBarEffect)
{
    EvolveNode::SetIsUnlock(fillBarEffect);
    if (fillBarEffect)
        connectBar->FillBar();
    else
        connectBar->SetFullFillBar();
}

void EvolveNodeNormal::OnOpenFrame(Ref<EvolveNode> node)
{
    const bool own = node.Get() == this;
    // For the node that the tutorial hand uses, a tap elsewhere or one that closes its frame
    // resets the hand. Opening its frame moves the tutorial on, as long as that step is still
    // pending.
    if (isUseForHandTurorial) {
        if (!own || !displayFrame)
            GameController::ResetHandTurorialInEvolve();
        else if (EvolveTutorial::Pending(EvolveTutorial::kOpenFrame))
            GameController::FirstClickTurorialInEvolveEvent();
    }
    // This has to be tested before DisplayFrame(false) below clears displayFrame.
    if (own || displayFrame)
        GameController::PlayPopSoundEvent();
    if (!own)
        DisplayFrame(false);
}

void EvolveNodeNormal::UnlockOnClick()
{
    // A bought node is no longer on offer either, so without the first test a tap on it would
    // bring up the notice of CheckOffered.
    if (IsUnlock() || !CheckOffered())
        return;
    // Only a purchase with a cost counts, so the free first one costs a coin that it is given.
    if (MainModel::evolveNormalAmount == 0) {
        gold = 1;
        ++MainModel::totalCoin;
    }
    if (MainModel::totalCoin < gold) {
        Log::Info("Not enough gold");
        return;
    }
    UnlockNode();
    TrackingManager::ImpressionsUpgradeCoins();
    TrackInGame();
    if (EvolveTutorial::Pending(EvolveTutorial::kBuy))
        GameController::SecondClickTurorialInEvolveEvent();
}

void EvolveNodeNormal::WatchAdsToUnlockOnCLick()
{
    GameController::ShowVideoReward(AdsRewardPlacement::UPGRADE_NORMAL, Guard([this] {
                                        // The node may have been bought or reset to locked while
                                        // the video ran, so the offer is checked again before
                                        // anything is granted.
                                        if (!CanUnlock())
                                            return;
                                        // The video pays the cost in coins, and UnlockNode then
                                        // spends them like any purchase. The cost is thus not 0,
                                        // and the node is counted.
                                        MainModel::UpdateTotalCoin(gold);
                                        UnlockNode();
                                        TrackingManager::WatchAdsUpgradeNormal();
                                    }));
}

void EvolveNodeNormal::UnlockNode()
{
    GameController::UnlockEvolveNode(type, value, gold);
    SetIsUnlock(true);
}

// The original purchase is the first of the times, so the loop starts at 1: with times 3 and an
// upgrade of +5, two repeats add 10 to the 5 already granted. The cost of 0 tells EvolveManager to
// raise the stat without counting a node.
void EvolveNodeNormal::UnlockXTimes(int times)
{
    for (int i = 1; i < times; ++i)
        GameController::UnlockEvolveNode(type, value, 0);
    After(kRepeatAnimationDelay, [this] { PlayAnimation(); });
}

void EvolveNodeSpecial::Describe(Schema<EvolveNodeSpecial>& schema)
{
    schema.Base<EvolveNode>();
    REQUIRED(nodes);
    REQUIRED(connect);
    REQUIRED(xBoard);
    MESSAGE(UnlockOnClick);
    MESSAGE(WatchAdsToUnlockOnCLick);
}

void EvolveNodeSpecial::OnCreate()
{
    EvolveNode::OnCreate();
    // The count of watched videos is one saved number shared by the special nodes, so each has to
    // redraw its text when a purchase resets it.
    Listen(GameController::resetWatchAdsCountEvent, &EvolveNodeSpecial::ShowWatchCount);
}

void EvolveNodeSpecial::OnDisable()
{
    EvolveNode::OnDisable();
    xBoard->ResetUI();
    connect->Play("off");
}

void EvolveNodeSpecial::SetTimes(int multiplier, int stars)
{
    // Set before ShowWatchCount, which derives the number of videos needed from it.
    times = multiplier;
    SetCost(stars);
    xBoard->SetText(std::to_string(times));
    frame->ChangeFrameText(type, times);
    ShowWatchCount();
}

void EvolveNodeSpecial::SetCanUnlock()
{
    Offer(MainModel::totalStar);
}

void EvolveNodeSpecial::SetIsUnlock(bool fillBarEffect)
{
    EvolveNode::SetIsUnlock(fillBarEffect);
    connect->Play(fillBarEffect ? "active" : "on");
    if (fillBarEffect)
        xBoard->DisplayUnlockStatusWithWaiting();
    else
        xBoard->DisplayUnlockStatusImmediate();
}

void EvolveNodeSpecial::OnOpenFrame(Ref<EvolveNode> node)
{
    if (node.Get() == this)
        GameController::PlayPopSoundEvent();
    else
        DisplayFrame(false);
}

void EvolveNodeSpecial::UnlockOnClick()
{
    if (!CheckOffered())
        return;
    // Being on offer is not enough here: the normal nodes in its list must be bought too, as their
    // upgrades are what it multiplies.
    if (!CheckUnlock()) {
        Log::Info("Can not unlock");
    } else if (MainModel::totalStar < gold) {
        Log::Info("Not enough star");
    } else {
        UnlockNode();
        TrackingManager::BuyUpgradeStar();
        TrackingManager::ImpressionsUpgradeStar();
        TrackInGame();
    }
}

void EvolveNodeSpecial::WatchAdsToUnlockOnCLick()
{
    GameController::ShowVideoReward(AdsRewardPlacement::UPGRADE_ADVANCED, Guard(&EvolveNodeSpecial::OnVideoWatched));
}

void EvolveNodeSpecial::OnVideoWatched()
{
    // A video that ends when the node is no longer on offer adds nothing to the count.
    if (!CanUnlock())
        return;
    const int watched = Preferences::GetInt(kWatchCountKey) + 1;
    Preferences::SetInt(kWatchCountKey, watched);
    // Progress is written out after each video, so a node that needs several can be finished in a
    // later session.
    Preferences::Flush();
    ShowWatchCount();
    // With times 5 two videos are needed: the first shows 1/2 and leaves the node on offer, the
    // second grants the stars that UnlockNode then spends.
    if (watched >= EvolveRules::VideosFor(times)) {
        MainModel::UpdateTotalStar(gold);
        UnlockNode();
    }
    TrackingManager::WatchAdsUpgradeAdvanced();
}

// Both star and video purchases come through here. The repeats are requested first, then the
// special node itself with its cost in stars.
void EvolveNodeSpecial::UnlockNode()
{
    for (const Ref<EvolveNodeNormal>& node : nodes)
        node->UnlockXTimes(times);
    GameController::UnlockEvolveNode(EvolveType::SPECIAL, 0, gold);
    SetIsUnlock(true);
    // The count starts afresh for the next special node, even if this one was bought with stars
    // after some videos. The event follows the reset, so that listeners read 0.
    Preferences::SetInt(kWatchCountKey, 0);
    GameController::ResetWatchAdsCountEvent();
}

bool EvolveNodeSpecial::CheckUnlock() const
{
    return std::ranges::all_of(nodes, [](const auto& node) { return node->IsUnlock(); });
}

void EvolveNodeSpecial::ShowWatchCount()
{
    frame->ChangeWatchAdsCountText(
        fmt::format("{}/{}", Preferences::GetInt(kWatchCountKey), EvolveRules::VideosFor(times)));
}

} // namespace kivra
