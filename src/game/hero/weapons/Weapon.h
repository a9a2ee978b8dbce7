#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Contact.h"
#include "game/core/model/DamageDealerInfo.h"
#include "game/hero/HeldTimeScale.h"

namespace kivra {

class Body;
class KVPlayerController;
class KVPlayerStats;
struct SkinConfig;

/// One level of a charged attack.
struct WeaponSkill {
    static void Describe(Schema<WeaponSkill>& schema);

    std::string animtaionFightGround;
    std::string animtaionFightAir;
    /// Seconds at this level before the charge climbs to the next.
    float strainTime = 0;
    int damage = 0;
};

/// One step of a combo.
struct WeaponCombo {
    static void Describe(Schema<WeaponCombo>& schema);

    std::string animtaionFightGround;
    std::string animtaionFightAir;
    int damage = 0;
    Ref<Collider> attackArea;
};

/// What the hero fights with: it decides each swing's animation, damage, combo step, charge and hover.
/// Its areas are disabled triggers, which it switches on while it strikes with them.
class Weapon : public Component {
public:
    static constexpr const char* EVENT_HIT = "OnHit";
    static constexpr const char* EVENT_BEAT_WALL = "OnBeatWall";
    static constexpr const char* EVENT_WALL_KNOCKBACK = "WallKnockback";
    static constexpr const char* EVENT_BEAT_CRITICAL = "OnBeatCritical";
    static constexpr const char* EVENT_BEAT_NORMAL = "OnBeatNormal";

    static void Describe(Schema<Weapon>& schema);

    virtual void Init(SceneObject& playerObj);
    /// Opens the hit window.
    virtual void StartHit();
    /// Advances the combo and fights.
    virtual void ComboUpdate();
    virtual void StrainUpdate();
    virtual void ResetDefault() { strainIndex = 0; }
    virtual void ResetCombo() { m_comboIndex = -1; }
    /// Hovers for `freezeTime`.
    virtual void Freeze();

    void Fight();
    /// Starts a charge, which Fight releases.
    void Strain();
    void CancelStrainIfNeeded();
    void UnFreeze() { canFreezeFight = true; }
    void EndHit() { canHit = false; }

    bool hasCombo() const { return weaponCombos.size() > 1; }
    bool straining() const { return m_straining; }
    /// -1 before the first step.
    int comboIndex() const { return m_comboIndex; }
    bool canMove() const { return !stopMoveAtBegin && !m_straining; }
    const std::string& fightAnimation() const;
    int totalDamage() const;
    static float criticalDamageRate();
    /// Rolls for a critical hit at every call.
    DamageDealerInfo attackData() const;
    DamageDealerInfo attackDataCritical() const;

    std::string skin;
    std::string animationFightGroundDefault;
    std::string animationFightAirDefault;
    int baseDamage = 20;
    int baseHp = 0;
    int baseDef = 0;
    int baseCriticalRate = 0;
    /// Real seconds.
    float criticalTimeFreeze = 1.0f / 3;
    float freezeTime = 0;
    bool isComboFoward = false;
    float moveFowardSpeed = 20;
    float ignoreVelocityDuration = 0.1f;
    Ref<Collider> enemyAttackArea;
    Ref<Collider> wallAttackArea;
    ContactFilter enemyContactFilter;
    ContactFilter wallContactFilter;
    std::vector<WeaponSkill> weaponSkills;
    std::vector<WeaponCombo> weaponCombos;
    bool hasStrain = false;
    float strainFreezeTime = 0;
    std::string strainAnimation;
    std::string strainFullAnimation;

    Ref<KVPlayerStats> player;
    Event<> strainEvent;
    Event<> strainFullEvent;
    Event<> fightEvent;
    /// The next fight may hover: once for each stay in the air.
    bool canFreezeFight = false;
    bool canHit = false;
    int strainIndex = 0;
    bool stopMoveAtBegin = false;

protected:
    /// How one swing strikes.
    struct Swing {
        Ref<Collider> area;
        bool alwaysCritical = false;
        /// A critical hit on a monster stops the game for `criticalTimeFreeze`.
        bool criticalStop = false;
    };

    void OnDisable() override;

    /// Strikes everything that comes into the area, once each, until the hit window closes.
    Routine IBaseHit(Swing swing);
    /// Lets the hero rise but not fall.
    Routine IHoldHeight(float duration);
    /// The colliders of hittables that are in the area now.
    std::vector<Ref<Collider>> HittablesIn(Ref<Collider> area) const;
    /// Knocks the hero back if the weapon reaches into a wall, and says whether it did.
    bool BeatWall() const;
    /// Does nothing if there is no such clip.
    void PlayFightClip(int index) const;
    /// The area of the current combo step; empty if there is none.
    Ref<Collider> ComboArea() const;

    std::vector<Sound> m_clipFight;
    Sound m_strainClip;

    /// Part of the configuration, which lasts for the run; may be null.
    const SkinConfig* skinConfig = nullptr;
    Ref<KVPlayerController> playerController;
    Ref<Body> m_physicBody;
    HeldTimeScale m_timeScale;

private:
    const WeaponSkill* CurrentSkill() const;
    const WeaponCombo* CurrentCombo() const;
    int m_damage() const;
    bool m_needFreeze() const { return canFreezeFight && freezeTime != 0; }
    bool m_isStrainFull() const { return strainIndex >= std::ssize(weaponSkills) - 1; }
    void LeanFowardAttack(float dir, float speed);
    void ReportBeat(bool critical) const;
    void KeepAbove(float height) const;
    Routine IStrain();
    Routine IIgnoreFall(float duration);

    bool m_straining = false;
    int m_comboIndex = 0;
    RoutineHandle m_timerStrain;
};

} // namespace kivra
