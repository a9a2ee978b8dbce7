/*
 * Animates the stars, keys, hearts, coins and shards that fly between the level and the HUD. A
 * handler maps the level position with ToDisplay, places an item with ShowAt and awaits its
 * tweens; stars, keys and hearts change their slot or number only after landing. The treasure key
 * and the single heart reuse one HUD object and hide it afterwards. Items that can overlap are
 * clones, which are destroyed when their flight ends.
 */
#include "game/level/hud/GamePlayScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/level/widgets/ShardItem.h"

namespace kivra {

namespace {

// The canvas travels with the camera, so every flight runs in its parent's space.

constexpr float kPopTime = 0.1f;
constexpr float kFlightTime = 0.8f;
constexpr float kFadeTime = 0.5f;
constexpr float kSwing = 100; // canvas units by which a star or key swings out first
constexpr float kKeysShownTime = 5;
constexpr float kRevivalDelay = 1;
constexpr int kMaxBurstCoins = 10;
constexpr float kCoinBurstInterval = 0.05f;
constexpr float kCoinFlightInterval = 0.1f;
constexpr float kShardInterval = 0.2f;
constexpr float kShardRestTime = 3;

void ShowAt(SceneObject& item, Vec3 position, float scale)
{
    item.SetActive(true);
    item.SetPosition(position);
    item.SetLocalScale(scale);
    // Reused items were faded out by their last flight, so the colour has to be restored.
    item.Get<Image>()->color = kWhite;
}

/// Through a point of the item's parent's space to where `goal` is.
Wait Curve(SceneObject& item, Vec3 via, const Component& goal)
{
    // The goal is converted once, at the call, so a goal that moves within the parent's space
    // during the flight is not followed.
    const Vec3 end = item.Parent()->ToLocal(goal.Position());
    return Tween::LocalPath(item, {via, end}, kFlightTime, PathShape::CatmullRom).Ease(Ease::InCubic).Finished();
}

Wait SwingTo(SceneObject& item, int direction, const Component& goal)
{
    // With direction -1 the path first goes through a point 100 units left and 100 up; with 1 it
    // swings right.
    return Curve(item, item.LocalPosition() + Vec2(kSwing * static_cast<float>(direction), kSwing), goal);
}

Wait ScaleAndFade(SceneObject& item, float scale, float alpha)
{
    Tween::Scale(item, scale, kFadeTime);
    // Only the fade is awaited. The scale tween has the same duration, so both are over by then.
    return Tween::Fade(item.Get<Image>(), alpha, kFadeTime).Finished();
}

Routine DestroyAfter(Routine flight, Ref<SceneObject> item)
{
    // The routine holds its own reference to the item, so callers may drop theirs while the flight
    // is on.
    co_await flight;
    item->Destroy();
}

} // namespace

/// The point of the canvas that covers a point of the level.
Vec3 GamePlayScene::ToDisplay(Vec3 levelPosition) const
{
    const Camera* level = Camera::Main();
    const Camera* display = Object().GetInParents<Canvas>()->Viewer();
    // The viewport is the common ground of the two cameras: a point in the middle of the level
    // view lands in the middle of the canvas view. If either camera is absent, the level's x and y
    // are used as they are.
    return level && display ? display->ViewportToWorld(level->WorldToViewport(levelPosition)) : levelPosition.XY();
}

Routine GamePlayScene::OnUpdatePoint(int remainPoint, std::optional<Vec3> startPos, int direction)
{
    // Without a slot or a start position there is no flight, and the update at the end runs at
    // once.
    if (const Ref<Image> slot = StarSlot(remainPoint); slot && startPos) {
        const auto star = Instantiate(m_pointObject->Find("point-temp"), m_pointObject->Find("point-temp-parent"));
        ShowAt(*star, ToDisplay(*startPos), 2);
        star->Get<Image>()->picture = m_spriteStars[0];
        star->Get<Image>()->SetNativeSize();
        Tween::Scale(star, 1, kFlightTime);
        co_await SwingTo(*star, direction, *slot);
        star->Destroy();
    }
    UpdatePointProgres(remainPoint);
}

Routine GamePlayScene::OnUpdateTreasureKey(int value, std::optional<Vec3> startPos, int direction)
{
    if (startPos) {
        // Cancels the delayed fade-out of an earlier key, which would otherwise hide the panel
        // during this flight.
        Tween::KillAll(m_objectTreasureKeys);
        Tween::Fade(m_objectTreasureKeys, 1, kFadeTime);
    }
    Ref<Image> newest;
    for (const Ref<Image>& slot : m_objectTreasureKeys->Object().Find("keys")->GetAllInChildren<Image>()) {
        // With a value of 2, the slots with sibling index 0 and 1 count as collected, and the last
        // one visited is kept as newest.
        const bool collected = slot->Object().SiblingIndex() < value;
        slot->picture = m_spriteKeys[collected ? 0 : 1];
        slot->SetNativeSize();
        if (collected)
            newest = slot;
    }
    if (!startPos || !newest)
        co_return;

    // The newest slot goes back to empty until the flying key reaches it.
    newest->picture = m_spriteKeys[1];
    const Ref<SceneObject> key = m_objectTreasureKeys->Object().Find("key-temp");
    ShowAt(*key, ToDisplay(*startPos), 0);
    co_await Tween::Scale(key, 1, kPopTime).Finished();
    co_await SwingTo(*key, direction, *newest);
    newest->picture = m_spriteKeys[0];
    Tween::KillAll(m_objectTreasureKeys);
    Tween::Fade(m_objectTreasureKeys, 0, kFadeTime).Delay(kKeysShownTime);
    co_await ScaleAndFade(*key, 2, 0);
    key->SetActive(false);
}

Routine GamePlayScene::IFlyToAvatar(Ref<SceneObject> item, Vec3 levelPosition, Ease ease)
{
    ShowAt(*item, ToDisplay(levelPosition), 0);
    co_await Tween::Scale(item, 1, kPopTime).Finished();
    // The target is the avatar's local position, so the item must share the avatar's parent, as
    // the callers here ensure.
    co_await Tween::LocalMove(item, m_avatar->Object().LocalPosition(), kFlightTime).Ease(ease).Finished();
    co_await ScaleAndFade(*item, 0, 0);
}

Routine GamePlayScene::OnUpdateHeart(int value, std::optional<Vec3> itemPos)
{
    if (itemPos) {
        const Ref<SceneObject> heart = m_avatar->Parent()->Find("item-heart");
        co_await IFlyToAvatar(heart, *itemPos, Ease::InCubic);
        heart->SetActive(false);
    }
    m_textHeart->SetText(value);
}

Routine GamePlayScene::CreateHeart(int value, Vec3 itemPos)
{
    for (int count = 0; count < 3; ++count) {
        const auto heart = Instantiate(m_avatar->Parent()->Find("item-heart"), m_avatar->Parent());
        // Each flight runs on its own: it takes 0.1 + 0.8 + 0.5 = 1.4 seconds, so the next heart
        // sets out before the previous one is gone.
        const RoutineHandle flight = Run(DestroyAfter(IFlyToAvatar(heart, itemPos, Ease::InCubic), heart));
        After(flight.Finished(), [this, value] { m_textHeart->SetText(value); });
        co_await Seconds(1);
    }
}

/// The hero comes back only through this flight.
Routine GamePlayScene::OnBuffHeart(Vec2 savePoint)
{
    co_await Seconds(kRevivalDelay);
    const Ref<SceneObject> heart = m_avatar->Parent()->Find("item-heart");
    heart->SetActive(true);
    // An earlier pickup leaves this shared heart at the avatar, shrunk and transparent, so
    // position, scale and alpha are all reset.
    heart->Get<UiRect>()->SetAnchoredPosition({});
    heart->SetLocalScale(0.0f);
    heart->Get<Image>()->color.a = 0;
    co_await ScaleAndFade(*heart, 1, 1);
    // Converted only after the heart has grown, so the camera's position at that moment counts.
    const Vec3 target = heart->Parent()->ToLocal(ToDisplay(savePoint));
    co_await Tween::LocalMove(heart, target, kFlightTime).Ease(Ease::InCubic).Finished();
    heart->SetActive(false);
    GameController::DoRevival();
    // Read after DoRevival so that a change it makes to the total is shown.
    m_textHeart->SetText(MainModel::totalHeart);
}

void GamePlayScene::OnUpdateCoin(int value, std::optional<Vec3> objAdsPos)
{
    // While the handle tests true, a further pickup gets no burst of its own; it is dropped, not
    // queued.
    if (value > 0 && objAdsPos && !m_createCoinRoutine)
        m_createCoinRoutine = Run(CreateCoins(value, *objAdsPos));
}

Routine GamePlayScene::CreateCoins(int value, Vec3 levelPosition)
{
    m_soundRainCoin = SoundManager::PlaySound(m_audioRainCoin, true);
    m_coins.clear();
    const Ref<SceneObject> counter = m_levelCoinText->Parent();
    const Vec2 reach = m_coinCompleteHolder->Size() / 2;
    Tween scatter;
    // A value of 250 shows 10 coins and a value of 3 shows 3. OnUpdateCoin lets only positive
    // values through, so scatter is set before it is awaited.
    for (int count = 0; count < std::min(value, kMaxBurstCoins); ++count) {
        const auto coin = m_coins.emplace_back(Instantiate(counter->Find("coin-icon"), counter));
        ShowAt(*coin, ToDisplay(levelPosition), 1);
        const Vec2 offset{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
        scatter = Tween::LocalMove(coin, coin->LocalPosition() + offset, kPopTime);
        co_await Seconds(kCoinBurstInterval);
    }
    co_await scatter.Finished();
    m_soundRainCoin.Stop();
    co_await CoinMoveFinish();
}

Routine GamePlayScene::CoinMoveFinish()
{
    // The loop suspends while iterating m_coins, so the vector must not change until the last coin
    // is launched. Coins in flight hold their own references and no longer need it.
    for (const Ref<SceneObject>& coin : m_coins) {
        Run(DestroyAfter(ILandCoin(coin), coin));
        co_await Seconds(kCoinFlightInterval);
    }
}

Routine GamePlayScene::ILandCoin(Ref<SceneObject> coin)
{
    const Ref<SceneObject> counter = m_levelCoinText->Parent();
    co_await Curve(*coin, counter->ToLocal(coin->Position() + Vec2(-1, 1)), *counter->Find("coin-icon")->Get<Image>());
    SoundManager::PlaySound(m_audioCollectCoin);
    co_await ScaleAndFade(*coin, 3, 0);
}

void GamePlayScene::OnCollectedShardItem(int quantity, std::optional<Vec3> itemPos, ObjectAdsType type)
{
    if (itemPos && !m_createShardRoutine)
        m_createShardRoutine = Run(CreateShard(quantity, *itemPos, type));
}

Routine GamePlayScene::CreateShard(int quantity, Vec3 itemPos, ObjectAdsType type)
{
    MainModel::isShardAnimating = true;
    for (int count = 0; count < quantity; ++count) {
        const auto shard = Instantiate(m_avatar->Parent()->Find("item-shard"), m_avatar->Parent());
        shard->Get<ShardItem>()->SetItemType(type);
        Run(DestroyAfter(IFlyToAvatar(shard, itemPos, Ease::OutQuad), shard));
        co_await Seconds(kShardInterval);
    }
    // For 5 shards the loop takes 1 second and this wait 4, so the flag stays up for about 5
    // seconds, well past the last landing.
    co_await Seconds(static_cast<float>(quantity) * kShardInterval + kShardRestTime);
    MainModel::isShardAnimating = false;
}

} // namespace kivra
