/*
 * Plays the flights of coins, hearts and shards on the home screen. Coins and boss rewards share a
 * pattern: IBurst scatters copies of an icon, then a second routine launches them one by one
 * towards their goal. Level coins step the shown total up as they land, while boss rewards block
 * touches for the whole flight and end by opening the boss collection. Shards take their own path,
 * from the pending list in MainModel through IRevealShard, and the list is cleared and saved
 * afterwards.
 */
#include "game/home/MainScene.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Touches.h"
#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/home/widgets/IconFlight.h"
#include "game/level/widgets/ShardItem.h"

namespace kivra {

namespace {

constexpr int kMaxRainCoins = 20;
constexpr int kMaxRewardIcons = 15;
constexpr float kBurstInterval = 0.05f;
constexpr float kRainScatterTime = 0.1f;
constexpr float kRewardScatterTime = 0.2f;
constexpr float kRewardFlightTime = 0.3f;
constexpr float kLandingScale = 3;
constexpr float kPopTime = 0.1f;
constexpr float kShardDelay = 1;
constexpr float kShardInterval = 0.2f;
constexpr float kRestPerShardKind = 1.6f;
constexpr Color kLogColor{0, 1, 0, 1};

} // namespace

void MainScene::DescribeRewards(Schema<MainScene>& schema)
{
    REQUIRED(m_coinCompleteHolder);
    REQUIRED(m_coinLevelStartPos);
    REQUIRED(m_coinCompleteFinishPos);
    REQUIRED(_centerTransform);
    REQUIRED(m_shardItem);
    REQUIRED(shardItemCollectedStarting);
    REQUIRED(shardItemCollectedDestination);
    FIELD(m_audioRainCoin);
    FIELD(m_audioCollectCoin);
    FIELD(m_audioCollectHeart);
}

/// Copies the icon beside itself and scatters the copies; it ends when the last has come to rest.
Routine MainScene::IBurst(Ref<SceneObject> icon, Vec3 from, int count, float seconds, std::shared_ptr<Icons> copies)
{
    // Half the holder's size, so targets spread evenly to both sides of the centre; a holder 200
    // wide gives -100 to 100.
    const Vec2 reach = m_coinCompleteHolder->Size() / 2;
    Tween scatter;
    for (int made = 0; made < count; ++made) {
        // The list is shared with the caller, which reads the finished copies from it after
        // waiting for this routine.
        const Ref<SceneObject> copy = copies->emplace_back(IconFlight::Copy(icon, icon->Parent(), from));
        const Vec3 to{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0};
        scatter = Tween::LocalMove(copy, to, seconds);
        co_await Seconds(kBurstInterval);
    }
    // Only the newest tween is kept. All last equally long and start in turn, so the last one
    // started is the last to end. Callers return early on a count of zero or less, so there is one
    // to wait for.
    co_await scatter.Finished();
}

Routine MainScene::CreateCompleteCoin(int count)
{
    if (count <= 0)
        co_return;
    m_soundRainCoin = SoundManager::PlaySound(m_audioRainCoin, true);
    // The cap limits the icons, not what was paid: for a count of 50, 20 coins fly and the shown
    // total climbs by the value of those 20.
    const int shown = std::min(count, kMaxRainCoins);
    const auto coins = std::make_shared<Icons>();
    co_await IBurst(m_coinCompleteHolder->Object().Find("coin"), m_coinLevelStartPos->Position(), shown,
                    kRainScatterTime, coins);
    m_soundRainCoin.Stop();
    co_await CoinMoveFinish(GameInfo::kCoinValue * shown, *coins);
}

Routine MainScene::CoinMoveFinish(int coin, Icons coins)
{
    const int count = static_cast<int>(coins.size());
    // A landing coin counts all that have been launched by then.
    const auto index = std::make_shared<int>(0);
    // The total already includes the coins, so counting starts below it. With a total of 500, coin
    // at 100 and 20 coins, last is 400 and ratio 5; a landing while the index is 3 shows 420.
    // After the loop the index is 20, and the minimum stops the sum at 500 instead of 505.
    const Callback showCount = [coin, index, last = MainModel::totalCoin - coin, ratio = coin / count] {
        MainController::SimulateUpdateCoin(last + std::min(ratio * (*index + 1), coin));
    };
    for (; *index < count; ++*index) {
        // Not waited for, so flights overlap, and this routine ends after the last launch rather
        // than the last landing.
        Run(ILandCoin(coins[*index], showCount));
        co_await Seconds(IconFlight::kLaunchInterval);
    }
}

Routine MainScene::ILandCoin(Ref<SceneObject> coin, Callback landed)
{
    co_await IconFlight::Curve(*coin, IconFlight::kSwingLeft, m_coinCompleteFinishPos->Position());
    SoundManager::PlaySound(m_audioCollectCoin);
    co_await IconFlight::ScaleAndFade(*coin, kLandingScale);
    // The shown total moves once the coin has faded, not when it touches the goal.
    landed();
    coin->Destroy();
}

void MainScene::MainScene_OnBossCollectionReward(const BossInfo& boss, bool isWatchAds)
{
    const RewardConfig& config = *ConfigLoader::bossRewardConfig;
    // A boss without a configured reward shows nothing. An amount of 10 with a multiplier of 3
    // asks for 30 after a video, of which 15 icons fly.
    if (const RewardItem* item = config.GetRewardConfig(boss.bossName))
        Run(IDelayCreateCompleteResource(item->amount * (isWatchAds ? config.collectMultiplier : 1),
                                         item->rewardType == RewardType::Heart));
}

Routine MainScene::IDelayCreateCompleteResource(int count, bool isHeart)
{
    if (count <= 0)
        co_return;
    // Comes after the early return, since touches are released only at the end of
    // MoveResourceFinish, or when the scene is destroyed.
    BlockTouches(true);
    const auto icons = std::make_shared<Icons>();
    co_await IBurst(_centerTransform->Find(isHeart ? "heart" : "coin"), _centerTransform->Position(),
                    std::min(count, kMaxRewardIcons), kRewardScatterTime, icons);
    Log::Info("{}", GameExtension::ToColor("IDelayCreateCompleteResource Complete", kLogColor));
    co_await MoveResourceFinish(isHeart, *icons);
}

Routine MainScene::MoveResourceFinish(bool isHeart, Icons icons)
{
    RoutineHandle lastFlight;
    for (const Ref<SceneObject>& icon : icons) {
        lastFlight = Run(ILandResource(icon, isHeart));
        co_await Seconds(IconFlight::kLaunchInterval);
    }
    // Flights take equal time and start in order, so the last launched is the last to land.
    co_await lastFlight.Finished();
    Log::Info("{}", GameExtension::ToColor("MoveResourceFinish Complete", kLogColor));
    MainController::OpenPopup(PopupType::BossCollection, true);
    // ILandResource leaves its icon standing at the goal, so all of them are removed together
    // here.
    for (const Ref<SceneObject>& icon : icons)
        icon->Destroy();
    m_soundRainCoin.Stop();
    BlockTouches(false);
}

Routine MainScene::ILandResource(Ref<SceneObject> icon, bool isHeart)
{
    const Vec3 goal = (isHeart ? m_avatarObject : m_coinCompleteFinishPos)->Position();
    co_await IconFlight::Curve(*icon, IconFlight::kSwingLeft, goal, kRewardFlightTime);
    SoundManager::PlaySound(isHeart ? m_audioCollectHeart : m_audioCollectCoin);
    co_await Tween::Scale(icon, kLandingScale, kPopTime).Finished();
}

void MainScene::BlockTouches(bool blocked)
{
    // Touches are switched only when the state changes. OnDestroy can therefore call this with
    // false without enabling touches that this scene had not blocked.
    if (std::exchange(m_blocksTouches, blocked) != blocked)
        Touches::SetEnabled(!blocked);
}

Routine MainScene::IShowShardItemCollected()
{
    co_await Seconds(kShardDelay);
    ListDelayedShardItems& pending = MainModel::listDelayedShardItems;
    if (pending.delayedShardItem != 1)
        co_return;
    MainModel::isShardAnimating = true;
    // A copy, because the loop pauses between pieces and must not walk a shared list that could
    // change meanwhile.
    const std::vector<DelayedShardItem> entries = pending.list;
    for (const DelayedShardItem& entry : entries) {
        for (int piece = 0; piece < entry.quantity; ++piece) {
            Run(IRevealShard(entry.type));
            co_await Seconds(kShardInterval);
        }
    }
    // The rest grows with the entries, not the pieces: two entries wait 3.2 seconds, whatever
    // their quantities. isShardAnimating stays true until it is over.
    co_await Seconds(static_cast<float>(entries.size()) * kRestPerShardKind);
    MainModel::isShardAnimating = false;
    pending.Clear();
    pending.Save();
}

Routine MainScene::IRevealShard(ObjectAdsType type)
{
    const Ref<SceneObject> shard = IconFlight::Copy(m_shardItem, shardItemCollectedStarting, {});
    shard->Get<ShardItem>()->SetItemType(type);
    // Starts at zero size so that the shard pops up before it travels.
    shard->SetLocalScale(0);
    co_await Tween::Scale(shard, 1, kPopTime).Finished();
    co_await Tween::Move(shard, shardItemCollectedDestination->Position(), IconFlight::kFlightTime).Finished();
    co_await IconFlight::ScaleAndFade(*shard, 0);
    shard->Destroy();
}

} // namespace kivra
