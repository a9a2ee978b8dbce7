/*
 * Lists the bosses, starts trials against them and pays for a won trial. PopupBossCollection
 * builds one Item per boss, and a press on its play button leads through an interstitial to
 * PlayBoss(). PopupReward later finds the boss again from the path of the level played, pays and
 * announces the result through GameController::OnBossCollectionReward. The two sides share the
 * reward time saved under the boss's name, from which an Item works out its cooldown.
 */
#include "game/home/rewards/BossCollection.h"

#include "device/NativeAdHolder.h"
#include "engine/saves/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/components/Sizers.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/FindFirst.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/SavedTime.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(CountDownButton);
REGISTER_COMPONENT(Item);
REGISTER_COMPONENT(PopupBossCollection);
REGISTER_COMPONENT(PopupReward);

namespace {

constexpr Color kDisabledText{0.5f, 0.5f, 0.5f, 1};

// Null when the boss has no configured reward; callers must check, as PopupReward may also ask
// with an empty BossInfo.
const RewardItem* RewardOf(const BossInfo& boss)
{
    return ConfigLoader::bossRewardConfig->GetRewardConfig(boss.bossName);
}

// The reward type is used as an index, so the sprites must stand in the order of the RewardType
// values.
PictureRef IconOf(const RewardItem& reward)
{
    return ConfigLoader::bossRewardConfig->rewardSprites.at(static_cast<size_t>(reward.rewardType));
}

} // namespace

void CountDownButton::Describe(Schema<CountDownButton>& schema)
{
    REQUIRED(_btn);
    REQUIRED(_txtButtonAction);
}

void CountDownButton::AllowClick(bool allow)
{
    _btn->interactable = allow;
    _txtButtonAction->color = allow ? kWhite : kDisabledText;
}

void CountDownButton::StartCountDown(float time)
{
    // An earlier countdown is stopped first, or two routines would write to the same label and the
    // older one could enable the button too soon.
    StopCountDown();
    m_countDown = Run(StartCountDownAsync(TruncateToInt(time)));
}

// Shows the time before each wait, so 3 gives 00:03, 00:02 and 00:01 for a second each, then 00:00
// with the button enabled. With 0 or less it gets there at once. It doesn't disable the button;
// the caller does that.
Routine CountDownButton::StartCountDownAsync(int seconds)
{
    for (; seconds >= 1; --seconds) {
        _txtButtonAction->SetText(TimeExtension::FormatTime(FormatTimeType::MinSec, seconds));
        co_await Seconds(1);
    }
    _txtButtonAction->SetText("00:00");
    AllowClick(true);
}

void Item::Describe(Schema<Item>& schema)
{
    REQUIRED(_iconBoss);
    REQUIRED(_iconLock);
    REQUIRED(_mask);
    REQUIRED(_txtInfo);
    REQUIRED(_btnPlay);
    REQUIRED(_uiRewarded);
    REQUIRED(_txtRewarded);
    REQUIRED(_iconRewarded);
    REQUIRED(_countDownButton);
}

void Item::OnEnable()
{
    Listen(GameController::OnBossCollectionReward, &Item::MarkRewarded);
}

void Item::OnDisable()
{
    Unlisten(GameController::OnBossCollectionReward);
}

// _info must be set first, since ShowReward() and the cooldown read the boss from it. The object
// is named after the boss because PopupBossCollection gets the boss back from that name.
void Item::SetupUI(const BossInfo& info, int fakeLevelIndex)
{
    _info = info;
    Object().SetName(info.bossName);
    Object().SetActive(true);
    _iconBoss->picture = info.avatar;

    // The boss's own level still counts as locked: with unlockLevel 10 it is locked at index 10
    // and opens at 11.
    const bool locked = info.unlockLevel >= fakeLevelIndex;
    _iconLock->SetActive(locked);
    _mask->SetActive(locked);
    _txtInfo->Object().SetActive(locked);
    _txtInfo->SetText(locked ? fmt::format("UNLOCK AT LEVEL {}", info.unlockLevel) : "");
    _btnPlay->Object().SetActive(!locked);
    if (!locked)
        ShowReward();
}

void Item::ShowReward()
{
    const RewardItem* reward = RewardOf(_info);
    if (!reward)
        return;
    _uiRewarded->SetActive(true);
    _txtRewarded->SetText(fmt::format("Reward: {}", reward->amount));
    // Sizing comes after the new text, and likewise below after the new picture, because both
    // depend on the content just set.
    _txtRewarded->Get<TrimAbleTextUI>()->AdjustSizeToText();
    _iconRewarded->picture = IconOf(*reward);
    _iconRewarded->Get<NativeSizeImage>()->SetNativeSizeWithFixedSize();
    UpdateCountDownStatus();
}

void Item::SaveRewardTime(const std::string& bossName)
{
    // Saved as whole seconds, which is why GetRemainTime() floors the present time before
    // comparing.
    Preferences::SetString(KEY_BOSS_COLLECTION_REWARDED + bossName, std::to_string(static_cast<int64_t>(Clock::Now())));
}

int Item::GetRemainTime() const
{
    // The default makes a boss that was never rewarded ready: -600 - now + 600 is below zero and
    // is raised to 0. With 1000 saved and 1250.7 now, 1000 - 1250 + 600 leaves 350 seconds.
    const double saved = SavedTime::ReadSeconds(KEY_BOSS_COLLECTION_REWARDED + _info.bossName, -REWARD_DURATION);
    return std::max(0, TruncateToInt(saved - std::floor(Clock::Now()) + REWARD_DURATION));
}

void Item::UpdateCountDownStatus()
{
    const int remaining = GetRemainTime();
    // The button is disabled here before the countdown starts; the countdown enables it again at
    // its end.
    _countDownButton->AllowClick(remaining == 0);
    if (remaining == 0)
        _countDownButton->StopCountDown();
    else
        _countDownButton->StartCountDown(static_cast<float>(remaining));
}

void Item::MarkRewarded()
{
    SaveRewardTime(_info.bossName);
    UpdateCountDownStatus();
}

void PopupBossCollection::Describe(Schema<PopupBossCollection>& schema)
{
    REQUIRED(m_content);
    REQUIRED(m_itemSample);
    REQUIRED(m_frameWithAd);
    REQUIRED(m_nativeAdHolder);
    MESSAGE(CloseOnclick);
}

void PopupBossCollection::OnStart()
{
    if (!RemoteConfig::useAddPubscale)
        m_frameWithAd->SetActive(false);
    // Marks that the coming return to the game follows a click on the native ad.
    Listen(m_nativeAdHolder->adClicked, [] { AdsManager::resumeFromNativeAds = true; });
    m_bosses = ConfigLoader::GetAllBoss();
    Run(IFill());
}

// Creates one item per frame to spread the cost of a long list. It loops over the member m_bosses,
// which outlives the waits between frames.
Routine PopupBossCollection::IFill()
{
    const int level = ConfigLoader::fakeMapLevel();
    for (const BossInfo& boss : m_bosses) {
        const Ref<Item> item = Instantiate(m_itemSample, m_content);
        item->SetupUI(boss, level);
        Listen(item->PlayButton().clicked, [this, item] { ItemOnclick(item->Object()); });
        co_await NextFrame();
    }
}

void PopupBossCollection::ItemOnclick(const Ref<SceneObject>& go)
{
    if (go && AdsManager::AdsMediation())
        GameController::ShowInterstitial(AdsInterstitialPlacement::PLAY_BOSSES,
                                         Guard([this, name = go->Name()] { PlayBoss(name); }));
}

void PopupBossCollection::PlayBoss(const std::string& bossName)
{
    MainController::ClosePopup(PopupType::BossCollection);
    // A name already set means this popup has started a trial, so a second callback can't start
    // another.
    if (!ConfigLoader::config || !currentBossName.empty())
        return;
    // Numbered as the boss levels are looked up: empty records are not counted.
    int index = 0;
    const BossConfig* trial = nullptr;
    // Ends at the wanted boss or at the null past the last level. If the names are A, B and C,
    // looking for C leaves index at 2; an unknown name starts nothing.
    while ((trial = ConfigLoader::GetBossLevel(index)) && trial->bossName != bossName)
        ++index;
    if (!trial)
        return;
    currentBossName = bossName;
    MainController::PlayGame(-1, index, PlayMode::Boss);
    TrackingManager::PlayBoss(index);
    TrackingEachBoss(currentBossName);
}

void PopupBossCollection::TrackingEachBoss(const std::string& currentBoss) const
{
    // The number tracked here is the position in m_bosses, found by pointer distance, and is
    // separate from the boss level index used in PlayBoss().
    if (const BossInfo* boss = FindFirst(m_bosses, &BossInfo::bossName, currentBoss))
        TrackingManager::LevelStartBoss(static_cast<int>(boss - m_bosses.data()));
}

void PopupBossCollection::CloseOnclick()
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::BossCollection);
}

void PopupReward::Describe(Schema<PopupReward>& schema)
{
    REQUIRED(_iconReward);
    REQUIRED(_txtAmount);
    REQUIRED(_txtCollectMultiplier);
    REQUIRED(_btnCollect);
    REQUIRED(_btnClose);
}

// Without game info, or with a name that matches no boss, an empty BossInfo is set up. The found
// pointer refers to the local list, so Setup() has to copy the boss before this method returns.
void PopupReward::OnEnable()
{
    const std::string name = GameController::ExtractBossName(MainModel::gameInfo ? MainModel::gameInfo->levelPath : "");
    const std::vector<BossInfo> bosses = ConfigLoader::GetAllBoss();
    const BossInfo* boss = FindFirst(bosses, &BossInfo::bossName, name);
    Log::Info("PopupReward for \"{}\"", name);
    Setup(boss ? *boss : BossInfo{});
}

void PopupReward::Setup(const BossInfo& info)
{
    _info = info;
    if (const RewardItem* reward = RewardOf(info)) {
        _iconReward->picture = IconOf(*reward);
        _txtAmount->SetText(fmt::format("+{}", reward->amount));
        _txtCollectMultiplier->SetText(fmt::format("Collect x{}", ConfigLoader::bossRewardConfig->collectMultiplier));
    }
    // The buttons are connected even when there is no reward, so the popup can still be left.
    Listen(_btnCollect->clicked, &PopupReward::PopupReward_OnCollectClicked);
    Listen(_btnClose->clicked, &PopupReward::PopupReward_OnCloseClicked);
}

void PopupReward::GetReward(const BossInfo& info, bool hasMultiplier)
{
    const RewardItem* reward = RewardOf(info);
    // The reward is tested first, so a missing one doesn't use up the single payment. After a
    // payment m_paid turns every later call away, whichever button it comes from.
    if (!reward || std::exchange(m_paid, true))
        return;
    Item::SaveRewardTime(info.bossName);
    // An amount of 50 with a multiplier of 3 pays 150, and 50 without it.
    const int amount = reward->amount * (hasMultiplier ? ConfigLoader::bossRewardConfig->collectMultiplier : 1);
    if (reward->rewardType == RewardType::Heart)
        MainController::UpdateHeart(amount);
    else
        MainController::UpdateCoin(amount);
}

void PopupReward::PopupReward_OnCloseClicked()
{
    // Adds nothing if Collect has already paid; the popup is then just left.
    GetReward(_info, false);
    Leave(false);
}

void PopupReward::PopupReward_OnCollectClicked()
{
    if (m_leaving)
        return;
    GetReward(_info, true);
    GameController::ShowVideoReward(AdsRewardPlacement::WATCH_AD_REWARD_BOSS, Guard([this] { Leave(true); }));
}

// Both buttons end here, and the flag lets only the first arrival close the popup and announce the
// reward.
void PopupReward::Leave(bool isWatchAds)
{
    if (std::exchange(m_leaving, true))
        return;
    MainController::ClosePopup(PopupType::BossCollectionReward);
    GameController::OnBossCollectionReward(_info, isWatchAds);
}

} // namespace kivra
