/*
 * Runs a cycle of chests that fill over time: a countdown kept in the preferences, a click once it
 * has run out, the opening clip, a payout, then the next chest. OnChestClick plays the clip, its
 * completion calls Pay, and every payout path ends in CompleteChest, which clears the saved times
 * and moves the index on. HideChest follows after a fixed delay, and the event in its clip calls
 * HideChestComplete, which normally shows the next chest. m_claiming and m_inCutscene together
 * decide whether the object may be switched off at once or only after the payout.
 */
#include "game/level/widgets/IdleChestManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameUtils.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/SavedTime.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr std::string_view kIndexKey = "idle-chest-index";
constexpr std::string_view kStartKey = "chest-start-time";
constexpr std::string_view kLengthKey = "chest-countdown-time";

constexpr Vec2 kFromCorner{120, -280};
// Counted from the end of the opening clip, and has to outlast the payout: ten coins need about
// 1.6 seconds until they are credited, the heart 0.1 + 0.8 + 0.5 = 1.4. A shorter delay could let
// the next countdown start from keys that CompleteChest has not cleared yet.
constexpr float kHideDelay = 2;
constexpr float kMoveToCenterTime = 2;
constexpr float kBadgeRise = 100;
constexpr float kBadgeTime = 0.5f;
constexpr int kMaxCoins = 10;
constexpr float kRainInterval = 0.05f;
constexpr float kCollectInterval = 0.1f;
constexpr Vec2 kCoinSwing{-2, -2}; // world units
constexpr float kPopTime = 0.1f;
constexpr float kFlightTime = 0.8f;
constexpr float kFadeTime = 0.5f;

// Both tweens last kFadeTime, so the end of the returned fade is also the end of the scaling.
Tween ScaleAndFade(Ref<SceneObject> item, float scale)
{
    Tween::Scale(item, Vec3(scale, scale, 1), kFadeTime);
    return Tween::Fade(item->Get<Image>(), 0, kFadeTime);
}

} // namespace

REGISTER_COMPONENT(IdleChestManager);

void IdleChestReward::Describe(Schema<IdleChestReward>& schema)
{
    FIELD(rewardType);
    FIELD(value);
}

void IdleChestManager::Describe(Schema<IdleChestManager>& schema)
{
    REQUIRED(m_chestSpine);
    REQUIRED(m_chestConditions);
    REQUIRED(m_chestReward);
    FIELD(m_moveChestEase);
    REQUIRED(m_timerText);
    REQUIRED(m_animator);
    REQUIRED(m_avatar);
    REQUIRED(m_itemHeart);
    REQUIRED(m_coinHeartDisplay);
    REQUIRED(m_rewardIcons);
    REQUIRED(m_button);
    REQUIRED(m_coinLevelStartPos);
    REQUIRED(m_coinCompleteHolder);
    REQUIRED(m_coinCompleteFinishPos);
    FIELD(m_audioCollectCoin);
    FIELD(m_audioRainCoin);
    MESSAGE(OnChestClick);
    MESSAGE(HideChestComplete);
    schema.Check([](IdleChestManager& chest) {
        return chest.m_chestReward.size() == chest.m_chestConditions.size() ? ""
                                                                            : "each chest needs a time and a reward";
    });
}

void IdleChestManager::OnCreate()
{
    // A saved index may not fit the chest list any more: a saved 5 with four chests falls back to
    // 0.
    const int saved = Preferences::GetInt(kIndexKey);
    m_currentChestIndex = saved >= 0 && saved < std::ssize(m_chestConditions) ? saved : 0;
    Listen(m_chestSpine->completed, &IdleChestManager::OnAnimationComplete);
}

void IdleChestManager::OnStart()
{
    StartCountdown();
    m_onRightSide = !RemoteConfig::showX4ExtendRight;
    for (const Ref<UiRect>& rect : {Get<UiRect>(), m_coinCompleteHolder}) {
        rect->SetAnchor(m_onRightSide ? Anchor::TopRight : Anchor::TopLeft);
        rect->SetAnchoredPosition({m_onRightSide ? -kFromCorner.x : kFromCorner.x, kFromCorner.y});
    }
    Listen(CutSceneController::transitionEvent, &IdleChestManager::OnCutScene);
    Listen(GameController::activateUIGameSceneEvent, &IdleChestManager::OnActivateUI);
}

IdleChestManager::Countdown IdleChestManager::SavedCountdown() const
{
    // Without saved keys the fallbacks give a fresh countdown, which starts now and takes the
    // current chest's time.
    return {SavedTime::ReadSeconds(kStartKey, Clock::Now()),
            SavedTime::ReadSeconds(kLengthKey, m_chestConditions[m_currentChestIndex])};
}

void IdleChestManager::StartCountdown()
{
    GameExtension::SetSkin(*m_chestSpine, std::to_string(m_currentChestIndex + 1));
    m_countdown = Run(ICountDown());
}

Routine IdleChestManager::ICountDown()
{
    m_timerText->Object().SetActive(true);
    m_chestSpine->Loop("idle");
    const Countdown countdown = SavedCountdown();
    // Writing both values back pins a fresh countdown, so that the next start of the game
    // continues it. As the length is saved too, a running chest keeps it even if m_chestConditions
    // changes.
    Preferences::SetString(kStartKey, fmt::format("{}", countdown.start));
    Preferences::SetString(kLengthKey, fmt::format("{}", countdown.length));
    Preferences::Flush();

    // Remaining() is read once and then stepped down by one per wait: 90.5 shows 90 seconds, then
    // 89. If the time is already over, the loop is skipped and the chest is ready at once.
    for (double remaining = countdown.Remaining(); remaining > 0; --remaining) {
        m_timerText->SetText(TimeExtension::FormatTime(FormatTimeType::MinSec, FloorToInt(remaining)));
        co_await Seconds(1);
    }
    m_button->interactable = true;
    m_chestSpine->Loop("ready");
    m_timerText->SetText("Ready");
}

void IdleChestManager::OnChestClick()
{
    // The saved times decide here, not the text on screen. Once CompleteChest has deleted them,
    // another click would read a full new countdown and be turned away.
    if (SavedCountdown().Remaining() >= 0)
        return;
    // The shown countdown lags behind after a pause; left running, it would offer this chest a second time.
    m_countdown.Stop();
    m_claiming = true;
    m_button->interactable = false;
    TrackingManager::ImpressionIdleChestIngame(m_currentChestIndex);
    m_timerText->Object().SetActive(false);
    m_chestSpine->Play("open");
}

void IdleChestManager::OnAnimationComplete(const TrackEntry& entry)
{
    if (!entry.Is("open"))
        return;
    // The saved times are still in place up to here, so a game closed during the clip finds the
    // chest ready again.
    Pay(m_chestReward[m_currentChestIndex]);
    After(kHideDelay, [this] { HideChest(); });
}

void IdleChestManager::Pay(IdleChestReward reward)
{
    // With nothing to fly to the HUD, the chest completes at once and shows no badge.
    if (reward.rewardType == IdleRewardType::Skin || reward.value <= 0)
        return CompleteChest();
    const bool isCoin = reward.rewardType == IdleRewardType::Coin;
    // The icons are stored heart first, the enum has Coin first, so the enum's value can't be the
    // index.
    ShowBadge(reward.value, m_rewardIcons[isCoin ? 1 : 0]);
    Run(isCoin ? IRainCoins(reward.value) : IFlyHeart(reward.value));
}

void IdleChestManager::ShowBadge(int value, const PictureRef& icon)
{
    SceneObject& badge = m_coinHeartDisplay->Object();
    badge.SetActive(true);
    m_coinHeartDisplay->SetAnchoredPosition({});
    badge.Find("text")->Get<Label>()->SetText(fmt::format("+{}", value));
    Image& image = *badge.Find("icon")->Get<Image>();
    image.picture = icon;
    image.SetNativeSize();
    badge.SetLocalScale(0.0f);
    Tween::Scale(badge, 1, kBadgeTime).Ease(Ease::OutBack);
    Tween::AnchoredMove(m_coinHeartDisplay, {0, kBadgeRise}, kBadgeTime);
}

Routine IdleChestManager::IRainCoins(int value)
{
    m_soundRainCoin = SoundManager::PlaySound(m_audioRainCoin, true);
    SceneObject& holder = m_coinCompleteHolder->Object();
    const Vec2 reach = m_coinCompleteHolder->Size() / 2;
    std::vector<Ref<SceneObject>> coins;
    Tween scatter;
    // The coins are only for show: a value of 50 sends ten, while UpdateCoin below adds the full
    // 50.
    for (int count = 0; count < std::min(value, kMaxCoins); ++count) {
        const auto coin = coins.emplace_back(Instantiate(holder.Find("coin"), holder));
        coin->SetActive(true);
        coin->SetPosition(m_coinLevelStartPos->Position());
        // Scatters away from the screen's edge: a holder 200 wide gives x between 0 and -100 on
        // the right side, 0 and 100 on the left.
        const Vec2 to{Random::Range(0.0f, m_onRightSide ? -reach.x : reach.x), Random::Range(-reach.y, reach.y)};
        scatter = Tween::LocalMove(coin, to, kPopTime);
        co_await Seconds(kRainInterval);
    }
    // The last coin's tween starts last and so ends last. Pay lets only values above zero through,
    // so there is at least one.
    co_await scatter.Finished();
    m_soundRainCoin.Stop();

    for (const Ref<SceneObject>& coin : coins) {
        FlyToCounter(coin);
        co_await Seconds(kCollectInterval);
    }
    MainController::UpdateCoin(value);
    CompleteChest();
}

/// In the holder's space, since the canvas travels with the camera. The coin lands even if the chest has gone.
void IdleChestManager::FlyToCounter(Ref<SceneObject> coin)
{
    const SceneObject& holder = *coin->Parent();
    const std::vector<Vec3> path{holder.ToLocal(coin->Position() + kCoinSwing),
                                 holder.ToLocal(m_coinCompleteFinishPos->Position())};
    Tween::LocalPath(coin, path, kFlightTime, PathShape::CatmullRom)
        .Ease(Ease::InCubic)
        .OnComplete([coin, clip = m_audioCollectCoin] {
            SoundManager::PlaySound(clip);
            ScaleAndFade(coin, 3).OnComplete([coin] { coin->Destroy(); });
        });
}

Routine IdleChestManager::IFlyHeart(int value)
{
    SceneObject& heart = m_itemHeart->Object();
    // The same heart serves every payout, and the previous flight left it moved, transparent and
    // at scale 0, hence the resets.
    heart.SetActive(true);
    heart.Get<UiRect>()->SetAnchoredPosition({});
    heart.SetLocalScale(0.0f);
    m_itemHeart->color = kWhite;
    co_await Tween::Scale(heart, 1, kPopTime).Finished();
    const Vec3 goal = heart.Parent()->ToLocal(m_avatar->Position());
    co_await Tween::LocalMove(heart, goal, kFlightTime).Ease(Ease::InCubic).Finished();
    co_await ScaleAndFade(heart, 0).Finished();
    heart.SetActive(false);
    MainController::UpdateHeart(value);
    GameController::updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
    CompleteChest();
}

void IdleChestManager::CompleteChest()
{
    // With the keys gone, the next countdown starts afresh. The index wraps round: with three
    // chests, 2 is followed by 0.
    Preferences::DeleteKey(kStartKey);
    Preferences::DeleteKey(kLengthKey);
    m_currentChestIndex = (m_currentChestIndex + 1) % static_cast<int>(m_chestConditions.size());
    Preferences::SetInt(kIndexKey, m_currentChestIndex);
    Preferences::Flush();
}

void IdleChestManager::HideChest()
{
    m_animator->Play(m_onRightSide ? "idle-chest-hide" : "idle-chest-hide-left");
    m_coinHeartDisplay->Object().SetActive(false);
}

void IdleChestManager::HideChestComplete()
{
    m_claiming = false;
    // After a cutscene that began during the payout, the object goes off only now, and
    // OnActivateUI brings it back.
    m_inCutscene ? Object().SetActive(false) : ShowChest();
}

void IdleChestManager::ShowChest()
{
    // Active first, as the countdown is a routine of this object. It starts again from the saved
    // times, so the time spent hidden counts.
    Object().SetActive(true);
    StartCountdown();
    m_animator->Play(m_onRightSide ? "idle-chest-show" : "idle-chest-show-left");
}

/// The chest hides itself, not with the rest of the HUD, so that a payout can finish first.
void IdleChestManager::OnCutScene(bool /*isFull*/, float /*duration*/, bool finish)
{
    if (finish)
        return;
    m_inCutscene = true;
    if (!m_claiming)
        Object().SetActive(false);
}

void IdleChestManager::OnActivateUI()
{
    // The flag is cleared even during a payout; HideChestComplete then finds it cleared and shows
    // the chest itself.
    if (std::exchange(m_inCutscene, false) && !m_claiming)
        ShowChest();
}

void IdleChestManager::TestOpenChest()
{
    Pay({IdleRewardType::Coin, 2});
}

void IdleChestManager::MoveChestToCenter()
{
    const Vec3 center = m_coinCompleteHolder->Object().LocalPosition();
    Tween::LocalMove(Object(), center, kMoveToCenterTime).Ease(m_moveChestEase).Unscaled();
    Tween::Scale(Object(), Vec3(2, 2, 1), kMoveToCenterTime).OnComplete([this] { m_chestSpine->Play("open"); });
}

} // namespace kivra
