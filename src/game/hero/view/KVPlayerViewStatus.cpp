// What the hero's view shows of health, boost cards and revival.
#include "game/hero/view/KVPlayerView.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/DamageDisplay.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {
namespace {

constexpr float kBarTime = 0.5f;
constexpr float kTrailDelay = 0.2f;
constexpr float kGainTextTime = 0.75f;
constexpr float kGainTextRise = 0.5f;
constexpr float kTextHeight = 2.75f;

constexpr float kShieldRegrowTime = 10;
constexpr float kShieldMoveDelay = 0.15f;
// With a weapon in hand the shield only moves up and down; bare-handed it moves to
// kShieldUnarmedPlace.
constexpr float kShieldArmedHeight = 2.2f;
constexpr Vec3 kShieldUnarmedPlace{-0.76f, 1.79f, 0};

/// A card's text and hearts wait for its shop to close.
constexpr float kCardDelay = 1;
constexpr float kCardTextLifetime = 1.25f;
constexpr float kCardTextRiseTime = 1;
constexpr int kHealthCardBonus = 50;
constexpr float kReviveDelay = 0.15f;

} // namespace

void KVPlayerView::ChangeDirHealthBar(int value)
{
    // Mirrors the bar along with the hero, so the two flips cancel out and the text stays
    // readable.
    canvas->SetLocalScale(Vec3(static_cast<float>(value), 1, 1));
}

void KVPlayerView::OnUpdateHp(int last, int current)
{
    // Damage and unchanged health show no sparkle.
    if (current <= last)
        return;
    const Ref<SceneObject> sparkle = Instantiate(m_fxHeal, Object());
    sparkle->SetLocalPosition(Vec3());
    sparkle->SetActive(true);
}

void KVPlayerView::OnUpdateKivraHP(int last, int current)
{
    // With a maximum of 200, a current health of 50 fills a quarter of the bar.
    const float fraction = InverseLerp(0, static_cast<float>(KVGameModel::max_hp), static_cast<float>(current));
    // A tween still running toward an older value would fight the new one over the same bar.
    m_kivraHPTweener.Kill();
    // The red bar acts once the main bar has arrived. After a gain it jumps to the same fill;
    // otherwise it waits 0.2 seconds and shrinks over 0.5, so a loss settles about 1.2 seconds
    // after the hit.
    m_kivraHPTweener = Tween::Fill(m_healthBar, fraction, kBarTime).OnComplete([=, trail = m_healthBarRed] {
        if (current > last)
            trail->fillAmount = fraction;
        else
            Tween::Fill(trail, fraction, kBarTime).Delay(kTrailDelay);
    });
    // A blow beyond the last point, say to -5, reads 0.
    m_healthBarText->SetText(std::max(current, 0));
}

void KVPlayerView::OnDisplayHealth(int health)
{
    Instantiate(m_textEffect, Position() + kUp * kTextHeight, m_stats->parent)->DisplayHealthText(health);
}

void KVPlayerView::EffectIncreaseHealth(int amount)
{
    m_healthTextEffect->SetText(fmt::format("+{}", amount));
    const Ref<SceneObject> text = m_healthTextEffect->Object();
    // A second gain restarts the text. Without this, the earlier rise would hide it partway
    // through.
    Tween::KillAll(text);
    text->SetActive(true);
    // Starts half a unit below its place and rises to half a unit above, keeping its own x.
    text->SetLocalPosition(Vec3(text->LocalPosition().x, -kGainTextRise, 0));
    text->SetLocalScale(0);
    Tween::Scale(text, 1, kGainTextTime);
    Tween::LocalMoveY(text, kGainTextRise, kGainTextTime).OnComplete([text] { text->SetActive(false); });
}

void KVPlayerView::OnActiveMagnet()
{
    m_magnet->SetActive(true);
    hasFullTimeMagnet = true;
}

void KVPlayerView::OnActiveMagnetInTimes(float times)
{
    if (hasFullTimeMagnet)
        return;
    m_magnet->SetActive(true);
    magnetSequence.Stop();
    // The flag is read when the time runs out, so a full-time magnet gained meanwhile stays on.
    magnetSequence = After(times, [this] { m_magnet->SetActive(hasFullTimeMagnet); });
}

void KVPlayerView::OnDeactivateMagnet()
{
    m_magnet->SetActive(false);
    magnetSequence.Stop();
}

void KVPlayerView::OnBubbleShield(bool value)
{
    if (value)
        return SetShield(true);
    // Dropping the earlier countdown makes the full regrow time start over.
    bubbleSequence.Stop();
    m_shield->SetActive(false);
    bubbleSequence = Run(ICountDownShield());
}

void KVPlayerView::OnDeactiveBubbleShield()
{
    SetShield(false);
    bubbleSequence.Stop();
}

void KVPlayerView::SetShield(bool up)
{
    // The model's flag and the visible shield change together here.
    KVGameModel::shield = up;
    m_shield->SetActive(up);
}

Routine KVPlayerView::ICountDownShield()
{
    GameController::DisplayCooldown(ItemType::BubbleShield, kShieldRegrowTime);
    co_await Seconds(kShieldRegrowTime);
    // The regrow time may run out while the hero is being hurt; the shield then waits for that to
    // end.
    while (KVGameModel::isHurting)
        co_await NextFrame();
    SetShield(true);
}

void KVPlayerView::On3rdAttack()
{
    if (!m_shield->ActiveSelf())
        return;
    // The way back is taken from where the shield stands now, not from a constant.
    const Vec3 rest = m_shield->LocalPosition();
    const Tween move = Tween::Sequence(*m_shield).AppendInterval(kShieldMoveDelay);
    // Bare-handed the move takes 0.15 waiting, 0.15 out, 0.2 holding and 0.05 back, 0.55 seconds
    // in all. Armed it takes 0.15, 0.1, 0.15 and 0.1, so 0.5.
    if (MainModel::CurrentWeapon() == GameConstant::DEFAULT_WEAPON) {
        move.Append(Tween::LocalMove(m_shield, kShieldUnarmedPlace, 0.15f));
        move.Append(Tween::LocalMove(m_shield, rest, 0.05f).Delay(0.2f));
    } else {
        move.Append(Tween::LocalMoveY(m_shield, kShieldArmedHeight, 0.1f));
        move.Append(Tween::LocalMoveY(m_shield, rest.y, 0.1f).Delay(0.15f));
    }
}

void KVPlayerView::OnDisplaySurvivalEffect(bool value)
{
    m_survivalEffect->SetActive(value);
}

Routine KVPlayerView::OnDisplayIcon(ItemType itemType, Vec3 /*position*/, bool /*delay*/, bool /*animation*/)
{
    if (itemType != ItemType::Increase20CriticlaRate)
        co_return;
    co_await Seconds(kCardDelay);
    const Ref<DamageDisplay> text = Instantiate(m_textEffect, Position(), m_stats->parent);
    text->DisplayText("+20% Crits");
    // Outlives the one-second rise by a quarter of a second, so the text can be read at the top.
    text->timeDestroy = kCardTextLifetime;
    text->SetColor({0, 1, 0, 1});
    Tween::MoveY(text->Object(), Position().y + kTextHeight, kCardTextRiseTime);
}

void KVPlayerView::OnSetItem(ItemType type, Vec3 /*position*/)
{
    if (type != ItemType::Increase50Health)
        return;
    // The maximum is updated before the gain is announced.
    KVGameController::UpdateMaxHp();
    EffectIncreaseHealth(kHealthCardBonus);
}

void KVPlayerView::OnAddCoinsFromShop(int value)
{
    GameController::GetCoinAdsIngame(value, Position());
}

Routine KVPlayerView::OnAddHeartFromShop(int value)
{
    co_await Seconds(kCardDelay);
    GameController::UpdateHeart(value, Position());
}

void KVPlayerView::OnBuffHeart(Vec2 savePoint)
{
    // Made transparent before the move, so the jump to the save point is not seen. IRevive
    // restores the colour.
    m_skeleton->color = kWhite.WithAlpha(0);
    Object().SetPosition(Vec3(savePoint));
}

Routine KVPlayerView::IRevive()
{
    m_skeleton->color = kWhite.WithAlpha(0);
    co_await Seconds(kReviveDelay);
    m_skeleton->color = kWhite;
    // Dead hid the bar, so it has to be brought back here, and an owned shield card raises its
    // shield at once instead of after a countdown.
    m_healthBarParent->Object().SetActive(true);
    if (BuffManager::HasBuff(ItemType::BubbleShield))
        OnBubbleShield(true);
}

} // namespace kivra
