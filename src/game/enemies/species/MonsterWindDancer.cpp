/*
 * Runs a flying shooter as a small state machine. OnFixedStep decides in the Follow state alone:
 * it keeps the monster near a point beside the hero and, once a cooldown is over, hands control to
 * StartMove. That leaves Follow, flies to the attack's height and plays its animation, whose event
 * fires the projectiles. When the animation completes, the cooldown starts again and
 * m_followPlayer chooses between Follow and Idle. Detection messages can come in any state, so
 * during an attack they change that flag and nothing else.
 */
#include "engine/physics/Physics.h"
#include "game/combat/HurtFlashEffect.h"
#include "game/enemies/MonsterSpecies.h"
#include "game/enemies/behaviours/AirMovement.h"
#include "game/enemies/behaviours/MonsterShootBehavior.h"

namespace kivra {

/// Hovers beside the hero. On two cooldowns it takes up a set height, and fires a fan of ice or sends a tornado.
class MonsterWindDancer final : public MonsterSpecies {
public:
    enum class MonsterState { Idle, Attack, Follow, Skill };

    static void Describe(Schema<MonsterWindDancer>& schema)
    {
        schema.Base<MonsterSpecies>();
        REQUIRED(m_circlingBehavior);
        REQUIRED(m_shootBehavior);
        REQUIRED(m_shootOrigin);
        REQUIRED(m_hurtEffect);
        REQUIRED(m_hurtbox);
        FIELD(m_audioShootIce);
        FIELD(m_audioShootTornado);
        FIELD(m_attackCooldown);
        FIELD(m_attackFlyHeight);
        FIELD(m_projectileCount);
        FIELD(m_moveToAttackSpeed);
        FIELD(m_attackArc);
        FIELD(m_projectileSpeed);
        REQUIRED(m_tornadoTemplate);
        FIELD(m_skillCooldown);
        FIELD(m_skillFlyHeight);
        FIELD(m_moveToSkillSpeed);
        FIELD(m_tornadoSpeed);
        FIELD(m_playerXOffset);
        FIELD(m_playerYOffset);
        FIELD(m_groundCheckFilter);
        schema.Shown("m_state", &MonsterWindDancer::m_state);
        MESSAGE(OnDetectPlayer);
        MESSAGE(OnUnDetectPlayer);
    }

private:
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_SKILL = "skill_view";
    static constexpr const char* ANIM_ASCEND = "up";
    static constexpr const char* ANIM_DESCEND = "down";
    static constexpr float kHoverSlack = 0.2f;
    static constexpr float kPauseAfterHit = 0.2f;
    static constexpr int kIceDamage = 1;
    /// The tornado goes right only for a hero farther than this to the right.
    static constexpr float kTornadoBias = 1;
    static constexpr float kFallingGravity = 5;

    void OnCreate() override
    {
        MonsterSpecies::OnCreate();
        m_baseScale = Object().LocalScale();
        Begin();
    }

    void StartBehaviour() override
    {
        MonsterSpecies::StartBehaviour();
        Begin();
    }

    // Creation and the start of the behaviour both come here, so each begins with both attacks on
    // cooldown.
    void Begin()
    {
        CoolDown(m_canAttack, m_attackCooldown);
        CoolDown(m_canUseSkill, m_skillCooldown);
        Idle();
    }

    void CoolDown(bool& ready, float seconds)
    {
        ready = false;
        // The callback holds a reference to the flag until the time is up, so a caller must pass a
        // member and not a local variable.
        After(seconds, [&ready] { ready = true; });
    }

    void Idle() { Hover(MonsterState::Idle); }
    void Follow() { Hover(MonsterState::Follow); }

    void Hover(MonsterState state)
    {
        if (isDead())
            return;
        m_state = state;
        skeleton->Loop(ANIM_IDLE);
    }

    void OnDetectPlayer()
    {
        if (isDead())
            return;
        m_followPlayer = true;
        // During an attack the flag is enough, since OnAnimationComplete reads it when choosing
        // the next state.
        if (m_state == MonsterState::Idle)
            Follow();
    }

    void OnUnDetectPlayer()
    {
        if (isDead())
            return;
        m_followPlayer = false;
        // In the Attack and Skill states StartMove has already stopped the circling, and the
        // animation has to finish undisturbed.
        if (m_state == MonsterState::Follow) {
            Idle();
            m_circlingBehavior->StopBehavior();
        }
    }

    // Unlike other species it goes on deciding while it is paused.
    void OnFixedStep() override
    {
        if (isDead() || m_state != MonsterState::Follow)
            return;
        TurnToPlayer();
        // Within 0.2 of the point no new flight is ordered. The pause after a hit holds back this
        // flight but not the attacks below.
        if (const Vec2 point = HoverPoint(); Distance(Position(), point) > kHoverSlack && !m_pauseFollow)
            m_circlingBehavior->FlyToRandomPosInCircle(point, true);
        // When both are ready the ice goes first, and the tornado waits until the monster is back
        // in Follow.
        if (m_canAttack)
            StartMove(MonsterState::Attack, m_attackFlyHeight, m_moveToAttackSpeed, ANIM_ATTACK);
        else if (m_canUseSkill)
            StartMove(MonsterState::Skill, m_skillFlyHeight, m_moveToSkillSpeed, ANIM_SKILL);
    }

    Vec2 HoverPoint()
    {
        const Vec2 right = PlayerPosition() + Vec2(m_playerXOffset, m_playerYOffset);
        const Vec2 left = PlayerPosition() + Vec2(-m_playerXOffset, m_playerYOffset);
        // Picks the side with less way to go. With the hero at x = 0, an offset of 4 and the
        // monster at 3, the right point is 1 away and the left one 7, so it goes right. A tie goes
        // left.
        return std::abs(right.x - Position().x) < std::abs(left.x - Position().x) ? right : left;
    }

    CastHit GroundBelow() const { return Physics::Raycast(Position(), kDown, kInfinity, m_groundCheckFilter); }

    void StartMove(MonsterState state, float height, float speed, const char* animation)
    {
        // Leaving Follow makes OnFixedStep return early, so it orders no flight that would work
        // against the climb or descent.
        m_state = state;
        m_circlingBehavior->StopBehavior();
        TurnToPlayer();
        MoveToHeight(height, speed, [this, animation] {
            // The aim is taken on arrival, not at the start of the move. The hero can still dodge
            // between this moment and the shot.
            m_targetPos = PlayerPosition();
            skeleton->Play(animation);
        });
    }

    /// Over a pit it stays at the height it has.
    void MoveToHeight(float height, float speed, Callback onArrival)
    {
        const CastHit ground = GroundBelow();
        if (!ground)
            return onArrival();
        // The height counts from the ground below the monster, not from the hero. Ground at 2 and
        // a height of 3 give 5: from 4 it plays the ascent, from 7 the descent.
        const float finalY = ground.point.y + height;
        m_heightMove = Tween::MoveY(Object(), finalY, speed).SpeedBased().OnComplete(onArrival);
        m_heightMove.OnStart([this, finalY] { skeleton->Loop(Position().y < finalY ? ANIM_ASCEND : ANIM_DESCEND); });
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        if (event == "attack" && entry.Is(ANIM_ATTACK))
            ShootIce();
        else if (event == "attack" && entry.Is(ANIM_SKILL))
            ShootTornado();
    }

    void ShootIce()
    {
        SoundManager::PlaySound(m_audioShootIce);
        const Vec3 origin = m_shootOrigin->Position();
        // Aims from the muzzle to a point above the hero's stored position. With kUp as (0, 1), a
        // hero at (6, 0) and a muzzle at (2, 3) give the direction (4, -2).
        m_shootBehavior->ShootArc(m_targetPos + kUp - origin.XY(), m_projectileCount, origin, kIceDamage,
                                  m_projectileSpeed, m_attackArc);
    }

    void ShootTornado()
    {
        const CastHit ground = GroundBelow();
        SoundManager::PlaySound(m_audioShootTornado);
        // The tornado travels level, so the horizontal distance alone decides. A hero 1.5 to the
        // right draws it right, one 0.5 to the right draws it left.
        const Vec2 direction = m_targetPos.x - m_shootOrigin->Position().x > kTornadoBias ? kRight : kLeft;
        // It rises from the ground under the monster, or from the monster itself over a pit.
        m_shootBehavior->Shoot(direction, m_tornadoSpeed, ground ? ground.point : Position().XY(), false, nullptr, 0,
                               true, m_tornadoTemplate);
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        // The cooldown counts from the end of the animation, so flight and shot are not part of
        // it.
        if (entry.Is(ANIM_ATTACK))
            CoolDown(m_canAttack, m_attackCooldown);
        else if (entry.Is(ANIM_SKILL))
            CoolDown(m_canUseSkill, m_skillCooldown);
        else
            return;
        m_followPlayer ? Follow() : Idle();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        if (isDead())
            return;
        m_circlingBehavior->StopBehavior();
        // This method leaves m_state and m_heightMove alone, so it does not call off an attack
        // that is being prepared.
        m_pauseFollow = true;
        After(kPauseAfterHit, [this] { m_pauseFollow = false; });
        MonsterSpecies::OnHit(attackerInfor);
        m_hurtEffect->Flash();
    }

    void Dead() override
    {
        MonsterSpecies::Dead();
        // Otherwise the tween would go on lifting or lowering the body against its fall, and its
        // arrival would play the attack animation.
        m_heightMove.Kill();
        myRigidbody->gravityScale = kFallingGravity;
        m_hurtbox->SetActive(false);
    }

    Ref<MonsterCirclingBehavior> m_circlingBehavior;
    Ref<MonsterShootBehavior> m_shootBehavior;
    Ref<SceneObject> m_shootOrigin;
    Ref<HurtFlashEffect> m_hurtEffect;
    Ref<SceneObject> m_hurtbox;
    Sound m_audioShootIce;
    Sound m_audioShootTornado;
    float m_attackCooldown = 0;
    float m_attackFlyHeight = 0;
    int m_projectileCount = 0;
    float m_moveToAttackSpeed = 0;
    float m_attackArc = 0;
    float m_projectileSpeed = 0;
    Ref<SceneObject> m_tornadoTemplate;
    float m_skillCooldown = 0;
    float m_skillFlyHeight = 0;
    float m_moveToSkillSpeed = 0;
    float m_tornadoSpeed = 0;
    float m_playerXOffset = 0;
    float m_playerYOffset = 0;
    // Serves both the flying height and the place where the tornado appears.
    ContactFilter m_groundCheckFilter;

    MonsterState m_state = MonsterState::Idle;
    bool m_followPlayer = false;
    bool m_canAttack = false;
    bool m_canUseSkill = false;
    bool m_pauseFollow = false;
    /// Where the hero was when the animation began.
    Vec2 m_targetPos;
    Tween m_heightMove;
};

REGISTER_COMPONENT(MonsterWindDancer);

} // namespace kivra
