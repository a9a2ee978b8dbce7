/*
 * Turns controller events, animator state messages and skeleton timeline events into the hero's
 * effects, sounds and weapon swings. OnCreate subscribes to the controllers, and OnStart dresses
 * the skeleton, then listens to its events. Entering a state starts its sound, gravity or dash
 * effects, and leaving it ends what must not outlast it. The timeline, not the state change,
 * decides when a weapon's StartHit and EndHit run. The freeze and slow-motion routines share
 * m_timeScale, so each has to hand the speed back. Equipping a weapon puts it in m_stats and
 * subscribes to its strain and fight events, which then choose the skeleton's animations.
 */
#include "game/hero/view/KVPlayerView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/DamageDisplay.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/pets/Pet.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

constexpr float kGravityScale = 5;
// Twice the normal scale, set on entering Fall and put back on leaving it, so the hero drops
// faster than it rises.
constexpr float kFallGravityScale = 10;
constexpr float kEffectLifetime = 3;
constexpr float kFightSlowMotion = 0.05f;
constexpr float kDashSlowMotion = 0.2f;
// A dash that ends sooner than this shows no after-images, because EndDash stops the timer.
constexpr float kDashTrailDelay = 0.1f;
constexpr float kDashShakeTime = 0.4f;
constexpr float kRecenterTime = 0.2f;
// A separate track lets the full-charge animation play over the looping strain animation and be
// faded out on its own.
constexpr int kChargeTrack = 10;
constexpr float kChargeFadeTime = 0.1f;

Sound AnyOf(const std::vector<Sound>& clips)
{
    // An empty list gives a null sound, so Random::Pick is not asked to choose from nothing.
    return clips.empty() ? nullptr : Random::Pick(clips);
}

} // namespace

REGISTER_COMPONENT(KVPlayerView);

void KVPlayerView::Describe(Schema<KVPlayerView>& schema)
{
    FIELD(m_slowMotionFightTime);
    FIELD(m_slowMotionDashTime);
    FIELD(m_dashShakeForce);
    FIELD(m_activeSoundFight);
    REQUIRED(m_hitPosition);
    REQUIRED(m_skeleton);
    REQUIRED(m_fxJump);
    REQUIRED(m_fxHit);
    REQUIRED(m_fxHitWall);
    REQUIRED(m_fxCritical);
    REQUIRED(m_fxHeal);
    REQUIRED(m_fxDash);
    REQUIRED(m_fxExplosion);
    REQUIRED(m_textEffect);
    REQUIRED(m_ghost);
    REQUIRED(m_magnet);
    REQUIRED(m_animator);
    FIELD(m_clipJumpGround);
    FIELD(m_clipJumpAir);
    FIELD(m_clipFightWall);
    FIELD(m_clipSlide);
    FIELD(m_clipDash);
    FIELD(m_clipDead);
    FIELD(m_clipFinish);
    FIELD(m_clipFootSteps);
    FIELD(m_clipHitEffect);
    FIELD(m_clipHitVoice);
    REQUIRED(m_survivalEffect);
    REQUIRED(m_shield);
    FIELD(startPropelSound);
    FIELD(endPropelSound);
    FIELD(rollingBackgroundSound);
    FIELD(rollingGroundSound);
    FIELD(rollingHit);
    REQUIRED(canvas);
    REQUIRED(m_healthBar);
    REQUIRED(m_healthBarRed);
    REQUIRED(m_healthBarParent);
    REQUIRED(m_healthBarText);
    REQUIRED(m_healthTextEffect);
    REQUIRED(roll_eff);
    REQUIRED(m_petTransform);
    FIELD(m_petList);

    MESSAGE(OnStateEnter);
    MESSAGE(OnStateExit);
    MESSAGE(OnJumpView);
    MESSAGE(OnBeatWall);
    MESSAGE(OnDashContinue);
    // Critical and normal hits share one handler and so show the same effect.
    schema.Message(Weapon::EVENT_BEAT_CRITICAL, &KVPlayerView::OnBeatEnemy);
    schema.Message(Weapon::EVENT_BEAT_NORMAL, &KVPlayerView::OnBeatEnemy);
}

void KVPlayerView::OnCreate()
{
    m_stats = Get<KVPlayerStats>();
    m_rigidbody = Get<Body>();

    Listen(KVGameController::updatePlayerHpEvent, &KVPlayerView::OnUpdateHp);
    Listen(KVGameController::hitPlayerEvent, &KVPlayerView::OnHit);
    Listen(GameController::changeSkinEvent, &KVPlayerView::OnChangeSkin);
    Listen(GameController::activeMagnetEvent, &KVPlayerView::OnActiveMagnet);
    Listen(GameController::buffHeartEvent, &KVPlayerView::OnBuffHeart);
    Listen(GameController::loadSavePointEvent, &KVPlayerView::OnRevive);
    Listen(MainController::equipWeaponEvent, &KVPlayerView::OnEquipWeapon);
    Listen(KVGameController::displayHealthTextEvent, &KVPlayerView::OnDisplayHealth);
    Listen(GameController::activeMagnetInTimesEvent, &KVPlayerView::OnActiveMagnetInTimes);
    Listen(GameController::addCoinsFromShopEvent, &KVPlayerView::OnAddCoinsFromShop);
    Listen(GameController::addHeartFromShopEvent, &KVPlayerView::OnAddHeartFromShop);
    Listen(GameController::displaySurvivalEffectEvent, &KVPlayerView::OnDisplaySurvivalEffect);
    Listen(GameController::deactivateMagnet, &KVPlayerView::OnDeactivateMagnet);
    Listen(GameController::criticalEffectWhenMonsterDiedEvent, &KVPlayerView::OnCriticalEffect);
    Listen(GameController::createPetEvent, &KVPlayerView::OnCreatePet);
    Listen(GameController::removePetEvent, &KVPlayerView::OnRemovePet);
    Listen(GameController::displayIconInGameSceneEvent, &KVPlayerView::OnDisplayIcon);
    Listen(GameController::bubbleShieldEvent, &KVPlayerView::OnBubbleShield);
    Listen(GameController::deactiveBubbleShieldEvent, &KVPlayerView::OnDeactiveBubbleShield);
    Listen(GameController::use3rdAttackEvent, &KVPlayerView::On3rdAttack);
    // The same event also reaches OnUpdateHp: that handler shows the healing sparkle, this one
    // moves the bar and its number.
    Listen(KVGameController::updatePlayerHpEvent, &KVPlayerView::OnUpdateKivraHP);
    Listen(GameController::animationGetSkillEvent, &KVPlayerView::OnSetItem);
}

void KVPlayerView::OnStart()
{
    Dress(MainModel::CurrentWeapon());
    Listen(m_skeleton->signalled, &KVPlayerView::OnAnimationEvent);
    Listen(m_skeleton->completed, &KVPlayerView::OnAnimationComplete);
    // Comes last, when the hero is dressed and the handlers from OnCreate are in place, so events
    // raised by the starting items find a listener.
    BuffManager::ActivateAllItemWhenStartLevel();
}

void KVPlayerView::OnDisable()
{
    // The time scale affects the whole game, so a hero disabled during a freeze or slow motion
    // must give up its hold.
    m_timeScale.Release();
}

void KVPlayerView::PlayPropelSound(bool value)
{
    SoundManager::PlaySound(value ? startPropelSound : endPropelSound);
}

void KVPlayerView::PlayRollingBgSound(bool value)
{
    rollingBg = value ? SoundManager::PlaySound(rollingBackgroundSound, true) : nullptr;
}

void KVPlayerView::PlayRollingGroundSound(bool value)
{
    // The rolling effect follows the flag on each call, while the sound starts only if no loop is
    // held. Repeated true calls therefore do not stack loops.
    roll_eff->SetActive(value);
    if (!value)
        rollingGround.Stop();
    else if (!rollingGround)
        rollingGround = SoundManager::PlaySound(rollingGroundSound, true);
}

void KVPlayerView::PlayRollingHit()
{
    SoundManager::PlaySound(rollingHit);
}

void KVPlayerView::OnAnimationEvent(const TrackEntry& /*entry*/, const std::string& name)
{
    // The swing becomes a hit at this point of the animation, not at the button press. The weapon
    // may still be null here, but the message goes out either way.
    if (name == "attack") {
        if (m_currentWeapon())
            m_currentWeapon()->StartHit();
        Object().Send("OnWeaponHit");
    } else if (name == "repeat") {
        OnRepeat();
    } else if (name == "idle_freeze") {
        Run(IHit());
    } else if (name == "foot_step") {
        SoundManager::PlaySound(m_soundFootStep);
    } else if (name == "fx_attack") {
        Run(ISlowMotion());
    } else if (name == "shake") {
        GameController::ShakeCamera();
    }
}

void KVPlayerView::OnAnimationComplete(const TrackEntry& entry)
{
    // The level restarts when the death animation has played out, not on entry to the Dead state.
    if (entry.Is("dead"))
        GameController::RestartLevel();
}

void KVPlayerView::OnStateEnter(const std::string& state)
{
    if (state == "Dead") {
        SoundManager::PlaySound(m_clipDead);
        Dead();
    } else if (state == "Dash") {
        StartDash();
    } else if (state == "Fall") {
        m_rigidbody->gravityScale = kFallGravityScale;
    } else if (state == "Run") {
        // Picked once per entry into Run, so the steps of one run sound alike and the next run may
        // differ.
        m_soundFootStep = AnyOf(m_clipFootSteps);
        m_stats->isMove = true;
    } else if (state == "Hurt-1") {
        GameController::ShakeCamera();
        Object().Send("OnHitStart");
    } else if (state == "Finish") {
        SoundManager::PlaySound(m_clipFinish);
    } else if (state == "Slide") {
        m_soundSlide = SoundManager::PlaySound(m_clipSlide, true);
        Object().Send("OnSlideStart");
    }
}

void KVPlayerView::OnStateExit(const std::string& state)
{
    if (state == "Dash") {
        EndDash();
    } else if (state == "Fall") {
        m_rigidbody->gravityScale = kGravityScale;
    } else if (state == "Run") {
        m_stats->isMove = false;
    } else if (state == "Hurt-1") {
        m_stats->End(KVPlayerState::Hurt);
    } else if (state == "Run-Flip") {
        Object().Send("OnFlip");
    } else if (state == "Fight") {
        // Closes the hit even if the fight animation was cut short before its repeat event, and
        // fades any charge overlay left on its track.
        if (m_currentWeapon())
            m_currentWeapon()->EndHit();
        CancelStrain();
    } else if (state == "Slide") {
        m_soundSlide.Stop();
    }
}

void KVPlayerView::OnRepeat()
{
    if (m_currentWeapon())
        m_currentWeapon()->EndHit();
    // The skin is looked up only when fight voices are switched on. An unknown skin gives null and
    // plays nothing, and a skin without voices ends in AnyOf's null sound.
    if (const SkinConfig* skin = m_activeSoundFight ? ConfigLoader::config->GetSkin(MainModel::CurrentSkin()) : nullptr)
        SoundManager::PlaySound(AnyOf(skin->fightVoices));
    Object().Send("OnWeaponRepeat");
}

void KVPlayerView::StartDash()
{
    SoundManager::PlaySound(m_clipDash);
    // The dash effect belongs to the ground, so an air dash gets the sound and the after-images
    // only.
    if (m_animator->GetBool("IsGround"))
        m_fxDash->SetActive(true);
    m_timerDash.Stop();
    m_timerDash = After(kDashTrailDelay, [this] { m_ghost->SetEnabled(true); });
}

void KVPlayerView::EndDash()
{
    // Stopped before the after-images are switched off; otherwise a pending timer would turn them
    // on again after the dash.
    m_timerDash.Stop();
    m_ghost->SetEnabled(false);
    m_fxDash->SetActive(false);
}

void KVPlayerView::OnJumpView(int index)
{
    // Index 0 is the jump from the ground and 1 the jump in the air. Other values show nothing.
    if (index != 0 && index != 1)
        return;
    SoundManager::PlaySound(index == 0 ? m_clipJumpGround : m_clipJumpAir);
    Run(IFXJump(index == 0 ? "jump" : "jump_double"));
}

void KVPlayerView::OnBeatEnemy()
{
    ShowEffect(m_fxCritical, m_hitPosition->Position())->Destroy(kEffectLifetime);
}

void KVPlayerView::OnBeatWall()
{
    SoundManager::PlaySound(m_clipFightWall);
    ShowEffect(m_fxHitWall, m_hitPosition->Position())->Destroy(kEffectLifetime);
}

void KVPlayerView::OnDashContinue()
{
    // The previous slow motion is stopped first. Left running, it would release the time scale
    // partway through the new one.
    m_timerDashSlowMotion.Stop();
    m_timerDashSlowMotion = Run(IDashSlowMotion());
    // A zero force, the default, means no shake.
    if (m_dashShakeForce != Vec2())
        GameController::VibrateCustom(m_dashShakeForce, kDashShakeTime);
}

void KVPlayerView::Dead()
{
    // Stops a running freeze or slow motion before it can restore the speed itself, which is why
    // the time scale is set to 1 right after. The dash is ended by hand for the same reason: its
    // exit message may come later or not at all.
    StopRoutines();
    m_timeScale.Set(1);
    m_skeleton->color = kWhite;
    EndDash();
    m_healthBarParent->Object().SetActive(false);
    ShowHitTaken();
}

void KVPlayerView::ShowHitTaken()
{
    // The effect sits halfway between the two: with the hero at x 2 and the attacker at x 6 it
    // appears at x 4. Without a cached attacker there is no place for it, so nothing is shown.
    if (m_hitCache.attacker)
        ShowEffect(m_fxHit, (m_hitCache.attacker->Position() + Position()) / 2)->Destroy(kEffectLifetime);
}

Ref<SceneObject> KVPlayerView::ShowEffect(const Ref<SceneObject>& effect, Vec3 position)
{
    // Spawned under the hero's parent, so the effect stays where it happened while the hero moves
    // on.
    return Instantiate(effect, position, m_stats->parent);
}

Routine KVPlayerView::IHit()
{
    SoundManager::PlaySound(m_clipHitEffect, false, false, true);
    ShowHitTaken();
    // Lets the frame with the new hit effect finish before time stops.
    co_await EndOfFrame();
    m_timeScale.Set(0);
    // Measured in real time, since a wait in game time would not end at a scale of 0.
    co_await RealSeconds(M_HIT_TIME_FREEZE);
    m_timeScale.Set(1);
    SoundManager::PlaySound(m_clipHitVoice);
}

Routine KVPlayerView::ISlowMotion()
{
    m_timeScale.Set(kFightSlowMotion);
    co_await RealSeconds(m_slowMotionFightTime);
    // A scale of 0 means the game was stopped during the wait, for example by IHit. Setting 1 here
    // would end that stop early.
    if (!Approximately(Clock::TimeScale(), 0))
        m_timeScale.Set(1);
}

Routine KVPlayerView::IDashSlowMotion()
{
    // A time of 0 switches the dash slow motion off without touching the time scale.
    if (m_slowMotionDashTime == 0)
        co_return;
    m_timeScale.Set(kDashSlowMotion);
    co_await RealSeconds(m_slowMotionDashTime);
    m_timeScale.Release();
}

Routine KVPlayerView::IFXJump(std::string animation)
{
    const Ref<Skeleton> dust = Instantiate(m_fxJump, Spawn{.parent = m_stats->parent, .keep = Keep::WorldPose});
    dust->Object().SetActive(true);
    co_await EndOfFrame();
    // The skeleton is captured as its own Ref and checked, because the hero may be gone when the
    // dust finishes. If it is still there, it glides back to its local origin, and the dust is
    // destroyed in either case.
    dust->Play(animation).OnComplete([dust, hero = m_skeleton] {
        if (hero)
            Tween::LocalMove(hero->Object(), Vec3(), kRecenterTime);
        dust->Object().Destroy();
    });
}

Ref<Weapon> KVPlayerView::m_currentWeapon() const
{
    return m_stats->weapon;
}

void KVPlayerView::Dress(const std::string& weaponSkin)
{
    // The default weapon has no skin of its own to mix in, so the hero's skin is used alone.
    if (weaponSkin == GameConstant::DEFAULT_WEAPON)
        GameExtension::SetSkin(*m_skeleton, MainModel::CurrentSkin());
    else
        GameExtension::SetMixSkin(*m_skeleton, MainModel::CurrentSkin(), weaponSkin);
}

void KVPlayerView::OnChangeSkin(const std::string& skin)
{
    ShowEffect(m_fxExplosion, Position());
    GameExtension::SetMixSkin(*m_skeleton, skin, MainModel::currentWeapon);
}

void KVPlayerView::OnEquipWeapon(const std::string& skin)
{
    // A skin without a configured weapon leaves the current weapon and look untouched.
    const WeaponConfig* config = ConfigLoader::config->GetWeaponBySkinName(skin);
    if (!config || !config->weapon)
        return;
    Dress(skin);
    const Ref<Weapon> weapon = Instantiate(config->weapon, Object());
    weapon->Object().SetLocalPosition(Vec3());
    weapon->Object().SetLocalRotation(0);

    // Read before UpdateWeapon, because m_currentWeapon() returns whatever the stats hold at the
    // time of the call.
    const Ref<Weapon> old = m_currentWeapon();
    // The first equip only sets the hero up, so it shows no gain. Later, going from 100 base
    // health to 150 shows +50, and an equal or lower value shows nothing. The exchange comes first
    // in the condition so that the flag is cleared whatever the other tests give.
    if (!std::exchange(firstEquipWp, false) && old && weapon->baseHp > old->baseHp)
        EffectIncreaseHealth(weapon->baseHp - old->baseHp);
    // A charge loops until its own weapon releases it.
    if (old && old->straining())
        m_stats->End(KVPlayerState::Fight);
    m_stats->UpdateWeapon(weapon->Object());
    // The events belong to this weapon instance, so each newly equipped one needs its own
    // subscriptions.
    Listen(weapon->strainEvent, &KVPlayerView::OnStrain);
    Listen(weapon->fightEvent, &KVPlayerView::OnFight);
    Listen(weapon->strainFullEvent, &KVPlayerView::OnStrainFull);
}

void KVPlayerView::OnStrain()
{
    m_skeleton->Loop(m_currentWeapon()->strainAnimation);
}

void KVPlayerView::OnFight()
{
    // Fight ends with the animation, not with the hit. The charge overlay is faded out at the same
    // time as the swing starts.
    m_skeleton->Play(m_currentWeapon()->fightAnimation()).OnComplete([this] { m_stats->End(KVPlayerState::Fight); });
    CancelStrain();
}

void KVPlayerView::OnStrainFull()
{
    // A weapon may have no full-charge animation; the strain loop then simply goes on.
    if (const std::string& animation = m_currentWeapon()->strainFullAnimation; !animation.empty())
        m_skeleton->Play(animation, kChargeTrack);
}

void KVPlayerView::CancelStrain()
{
    m_skeleton->QueueEmpty(kChargeTrack, kChargeFadeTime);
}

} // namespace kivra
