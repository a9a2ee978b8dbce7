/*
 * Runs stationary shooters from a timer and an animation. Each frame with the hero in range aims
 * and adds to the timer; a full timer starts the attack clip, an event in that clip calls Shoot,
 * and the end of the clip lets the timer run again. Subclasses supply the clip's name, the aim and
 * the pattern of the shot, and send their bullets out through Fire. AttackAnimation serves both to
 * play the clip and to recognise its events, so one name must cover both.
 */
#include "game/combat/KVObjectDealDamage.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// Stays where it is and shoots once for every so many seconds that the hero spends within its circle.
class Turret : public KVObjectMonster {
public:
    static void Describe(Schema<Turret>& schema)
    {
        schema.Base<KVObjectMonster>();
        FIELD(m_bodyDamage);
        FIELD(m_bulletDamage);
        FIELD(m_bulletSpeed);
        FIELD(m_shotDuration);
        FIELD(m_attackRange);
        FIELD(m_attackAreaOffset);
        REQUIRED(m_attackRangeCollider);
        REQUIRED(m_bullet);
        REQUIRED(m_bodyDamageDealer);
        REQUIRED(m_bulletDamageDealer);
        FIELD(m_audioAttack);
        FIELD(m_audioDead);
    }

protected:
    virtual std::string_view AttackAnimation() const = 0;
    virtual void Aim() {}
    /// At every event of the attack animation.
    virtual void Shoot() = 0;

    /// Turrets and their bullets are drawn pointing left.
    static float AngleOf(Vec2 direction) { return SignedAngle(kLeft, direction); }

    void Fire(Vec3 from, Vec2 direction)
    {
        const auto bullet =
            Instantiate(m_bullet, Spawn{Parent() ? Parent() : Ref(&Object()), from, AngleOf(direction)});
        // The copy is switched on here, so the bullet it is made from can be kept inactive in the
        // scene.
        bullet->Object().SetActive(true);
        bullet->Init(direction, m_bulletSpeed);
        SoundManager::PlaySound(m_audioAttack);
    }

private:
    void OnCreate() override
    {
        KVObjectMonster::OnCreate();
        m_bodyDamageDealer->UpdateDamage(m_bodyDamage);
        m_bulletDamageDealer->UpdateDamage(m_bulletDamage);
        Listen(skeleton->signalled, [this](const TrackEntry& entry, const std::string&) {
            // Events of other clips, such as the idle one, must not fire.
            if (entry.Is(AttackAnimation()))
                Shoot();
        });
        m_attackRangeCollider->SetRadius(m_attackRange);
        m_attackRangeCollider->SetOffset(m_attackAreaOffset);
    }

    void OnFrame() override
    {
        if (isDead() || !m_canAttack || !startBehaviour)
            return;
        Aim();
        m_shotTimer += Clock::Delta();
        // The timer keeps its value when the hero leaves. With a duration of 3, a hero who stays 2
        // seconds, goes and comes back is shot at after 1 more.
        if (m_shotTimer < m_shotDuration)
            return;
        m_shotTimer = 0;
        Attack();
    }

    void PlayerInRange(Collider&) override { m_canAttack = m_playerInRange = true; }
    void PlayerOutRange(Collider&) override { m_canAttack = m_playerInRange = false; }

    void Attack() override
    {
        KVObjectMonster::Attack();
        // This holds both the timer and Aim still, so a turret that aims keeps the direction it
        // had when the attack began.
        m_canAttack = false;
        skeleton->Play(AttackAnimation()).OnComplete(Guard(&Turret::AttackComplete));
    }

    void AttackComplete() override
    {
        KVObjectMonster::AttackComplete();
        skeleton->Loop("idle");
        // m_playerInRange has kept track of the hero during the clip, so a turret whose hero has
        // left does not go on counting.
        m_canAttack = m_playerInRange;
    }

    void OnDeadFinish() override
    {
        KVObjectMonster::OnDeadFinish();
        SoundManager::PlaySound(m_audioDead);
        Object().Destroy();
    }

    int m_bodyDamage = 10;
    int m_bulletDamage = 10;
    float m_bulletSpeed = 10;
    float m_shotDuration = 3;
    float m_attackRange = 10;
    Vec2 m_attackAreaOffset;
    Ref<CircleCollider> m_attackRangeCollider;
    Ref<KVEnemyBullet> m_bullet;
    Ref<KVObjectDealDamage> m_bodyDamageDealer;
    Ref<KVObjectDealDamage> m_bulletDamageDealer;
    Sound m_audioAttack;
    Sound m_audioDead;

    float m_shotTimer = 0;
    bool m_canAttack = false;
    bool m_playerInRange = false;
};

/// A turret that fires a ring of bullets.
class KVMonsterPlinky final : public Turret {
public:
    static void Describe(Schema<KVMonsterPlinky>& schema)
    {
        schema.Base<Turret>();
        FIELD(m_bulletPerShoot);
        FIELD(m_firstShootDirection);
    }

private:
    static constexpr float kRingDelay = 0.1f;
    static constexpr int kFullTurn = 360;

    std::string_view AttackAnimation() const override { return "attack_1"; }
    void Shoot() override
    {
        // The ring leaves a moment after the event, from wherever the turret is by then.
        After(kRingDelay, [this] { FireRing(); });
    }

    // The step is a whole number of degrees, so some rings have one wider gap.
    void FireRing()
    {
        // For 4 bullets the step is 90 degrees. For 7 it is 51, so the last bullet flies at 306
        // and the gap back to the first is 54. With 0 bullets the loop never runs, and neither
        // does the division.
        for (int i = 0; i < m_bulletPerShoot; ++i)
            Fire(Position(), m_firstShootDirection.Rotated(float(kFullTurn / m_bulletPerShoot * i)).Normalized());
    }

    int m_bulletPerShoot = 4;
    Vec2 m_firstShootDirection{0, 1};
};

/// A turret that follows the hero with its eye and fires one bullet where it last looked.
class KVMonsterScout final : public Turret {
public:
    static void Describe(Schema<KVMonsterScout>& schema)
    {
        schema.Base<Turret>();
        FIELD(m_lerpTime);
    }

private:
    std::string_view AttackAnimation() const override { return "attack"; }
    // The direction has length 1, so the bullet starts one unit out from the centre. It follows
    // the direction itself, not the drawn rotation, which may still lag behind.
    void Shoot() override { Fire(Position() + m_lookDirection, m_lookDirection); }

    void Aim() override
    {
        // The aim is one unit above the hero's position.
        m_lookDirection = (PlayerPosition() + kUp - Position().XY()).Normalized();
        const float angle = skeleton->Object().Rotation();
        // DeltaAngle takes the shorter way round. With 100 degrees to go and a share of 0.3, 70
        // are left after one frame and 49 after two. Clamp01 stops a larger share from turning
        // past the target.
        skeleton->Object().SetRotation(angle + DeltaAngle(angle, AngleOf(m_lookDirection)) * Clamp01(m_lerpTime));
    }

    /// The share of the remaining turn that it makes each frame.
    float m_lerpTime = 0.3f;

    Vec2 m_lookDirection;
};

REGISTER_COMPONENT(KVMonsterPlinky);
REGISTER_COMPONENT(KVMonsterScout);

} // namespace kivra
