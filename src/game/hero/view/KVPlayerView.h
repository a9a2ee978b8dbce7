/*
 * Declares the component that presents the hero, with its definitions split by topic over
 * KVPlayerView.cpp, KVPlayerViewPets.cpp and KVPlayerViewStatus.cpp. Other code calls it directly
 * for propel and rolling sounds and the health bar's direction; the rest runs through private
 * handlers of events and messages. Handles for routines, sounds and tweens are kept as members so
 * that a handler can stop what an earlier one started. Weapon state is not copied here but read
 * from m_stats.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Kinds.h"
#include "game/core/model/DamageDealerInfo.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/HeldTimeScale.h"

namespace kivra {

// Forward declarations are enough, as the class holds these types through Ref or takes them by
// reference.
class AfterImages;
class Animator;
class Body;
class DamageDisplay;
class Image;
class KVPlayerStats;
class Label;
class Pet;
class Skeleton;
class TrackEntry;
class Weapon;

/// The hero's presentation: skins, weapon animations, effects, sounds, the health bar and what the boost cards show.
class KVPlayerView final : public Component {
public:
    static void Describe(Schema<KVPlayerView>& schema);

    /// True at the start of a propel, false at its end.
    void PlayPropelSound(bool value);
    void PlayRollingBgSound(bool value);
    void PlayRollingGroundSound(bool value);
    void PlayRollingHit();
    /// Keeps the health bar readable when the hero faces `value` (+1 or -1).
    void ChangeDirHealthBar(int value);

private:
    /// Real seconds.
    static constexpr float M_HIT_TIME_FREEZE = 1.0f / 3;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Animation and combat feedback

    void OnAnimationEvent(const TrackEntry& entry, const std::string& name);
    void OnAnimationComplete(const TrackEntry& entry);
    void OnStateEnter(const std::string& state);
    void OnStateExit(const std::string& state);
    void OnRepeat();
    void StartDash();
    void EndDash();
    // Kept because the effect is shown later, by IHit or Dead, which need the attacker's position.
    void OnHit(const DamageDealerInfo& damage) { m_hitCache = damage; }
    void OnJumpView(int index);
    void OnBeatEnemy();
    void OnBeatWall();
    void OnDashContinue();
    void Dead();
    void ShowHitTaken();
    Ref<SceneObject> ShowEffect(const Ref<SceneObject>& effect, Vec3 position);
    Routine IHit();
    Routine ISlowMotion();
    Routine IDashSlowMotion();
    Routine IFXJump(std::string animation);

    // Skins and weapons

    Ref<Weapon> m_currentWeapon() const;
    void Dress(const std::string& weaponSkin);
    void OnChangeSkin(const std::string& skin);
    void OnEquipWeapon(const std::string& skin);
    void OnStrain();
    void OnFight();
    void OnStrainFull();
    void CancelStrain();

    // Health

    void OnUpdateHp(int last, int current);
    void OnUpdateKivraHP(int last, int current);
    void OnDisplayHealth(int health);
    void EffectIncreaseHealth(int amount);

    // Boost cards and revival

    void OnActiveMagnet();
    void OnActiveMagnetInTimes(float times);
    void OnDeactivateMagnet();
    void OnBubbleShield(bool value);
    void OnDeactiveBubbleShield();
    void SetShield(bool up);
    Routine ICountDownShield();
    void On3rdAttack();
    void OnDisplaySurvivalEffect(bool value);
    // Acts on the critical-rate card alone, and ignores the other three arguments.
    Routine OnDisplayIcon(ItemType itemType, Vec3 position, bool delay, bool animation);
    void OnSetItem(ItemType type, Vec3 position);
    void OnAddCoinsFromShop(int value);
    Routine OnAddHeartFromShop(int value);
    void OnCriticalEffect() { isCritical = true; }
    void OnBuffHeart(Vec2 savePoint);
    void OnRevive() { Run(IRevive()); }
    Routine IRevive();
    void OnCreatePet(PetType petType);
    void OnRemovePet(PetType petType);
    bool HasPet(PetType petType) const;
    void SetPetPos(PetType petType, Pet& pet) const;

    // Real seconds, like the dash time below, so the slowed clock does not stretch them.
    float m_slowMotionFightTime = 0.2f;
    float m_slowMotionDashTime = 0.5f;
    Vec2 m_dashShakeForce;
    // Lets OnRepeat play one of the current skin's fight voices.
    bool m_activeSoundFight = false;
    Ref<SceneObject> m_hitPosition;
    Ref<Skeleton> m_skeleton;
    Ref<Skeleton> m_fxJump;
    Ref<SceneObject> m_fxHit, m_fxHitWall, m_fxCritical, m_fxHeal, m_fxDash, m_fxExplosion;
    Ref<DamageDisplay> m_textEffect;
    Ref<AfterImages> m_ghost;
    Ref<SceneObject> m_magnet;
    Ref<Animator> m_animator;
    Sound m_clipJumpGround, m_clipJumpAir, m_clipFightWall, m_clipSlide, m_clipDash, m_clipDead, m_clipFinish;
    std::vector<Sound> m_clipFootSteps;
    Sound m_clipHitEffect, m_clipHitVoice;
    Ref<SceneObject> m_survivalEffect;
    Ref<SceneObject> m_shield;
    Sound startPropelSound, endPropelSound, rollingBackgroundSound, rollingGroundSound, rollingHit;
    Ref<SceneObject> canvas;
    Ref<Image> m_healthBar, m_healthBarRed, m_healthBarParent;
    Ref<Label> m_healthBarText, m_healthTextEffect;
    Ref<SceneObject> roll_eff;
    std::array<Ref<SceneObject>, 2> m_petTransform; // pets appear at the first; the scout follows the second
    // The templates to copy from; the living pets are in pets.
    std::vector<Ref<Pet>> m_petList;

    Ref<KVPlayerStats> m_stats;
    Ref<Body> m_rigidbody;
    DamageDealerInfo m_hitCache;
    HeldTimeScale m_timeScale;
    // Each handle is stopped before its timer is started anew, so two runs of one effect do not
    // overlap.
    RoutineHandle m_timerDash, m_timerDashSlowMotion, magnetSequence, bubbleSequence;
    Sound m_soundFootStep;
    // Loops that have to be stopped by hand, unlike the one-shot clips.
    HeldSound m_soundSlide, rollingBg, rollingGround;
    Tween m_kivraHPTweener;
    std::vector<Ref<Pet>> pets;
    // While set, timed magnets are ignored, and one already running leaves the magnet on when it
    // ends.
    bool hasFullTimeMagnet = false;
    bool isCritical = false;
    // Cleared by the first successful equip, which shows no health gain.
    bool firstEquipWp = true;
};

} // namespace kivra
