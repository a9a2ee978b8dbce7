/*
 * Runs a shooter that changes place through idle, attack, burrow and rise. PlayerInRange starts an
 * attack from idle; an event in the clip shoots, the clip's end schedules the burrow, and the end
 * of the burrow clip schedules the rise. After rising it attacks at once if the hero is still
 * marked as in range, and otherwise idles. The checks for death in Burrow and Rise matter because
 * both are called after a delay.
 */
#include "engine/render/Sprite.h"
#include "game/enemies/MonsterSpecies.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// Spits once at the hero, burrows, and comes up again somewhere else in its patch.
class KVMonsterForestWorm final : public MonsterSpecies {
public:
    KVMonsterForestWorm() { m_sensorsFollowComponent = true; }

    static void Describe(Schema<KVMonsterForestWorm>& schema)
    {
        schema.Base<MonsterSpecies>();
        FIELD(m_riseDelay);
        FIELD(m_burrowDelay);
        FIELD(m_bulletSpeed);
        FIELD(m_bulletDamage);
        FIELD(m_rangeRadius);
        FIELD(m_riseZoneSize);
        FIELD(m_riseZoneOffset);
        REQUIRED(m_shootPos);
        REQUIRED(m_rangeCollider);
        REQUIRED(m_riseZoneCollider);
        REQUIRED(m_bullet);
        FIELD(m_audioAttack);
        FIELD(m_audioRise);
        FIELD(m_audioBurrow);
    }

private:
    static constexpr auto ANIM_IDLE = "idle";
    static constexpr auto ANIM_BURROW = "down";
    static constexpr auto ANIM_RISE = "up";
    static constexpr auto ANIM_ATTACK = "attack";
    static constexpr float kRiseZoneHeight = 0.8f;

    void OnCreate() override
    {
        MonsterSpecies::OnCreate();
        m_rangeCollider->SetRadius(m_rangeRadius);
        // m_riseZoneSize is a half width, so a value of 3 makes the zone 6 wide.
        Fit(*m_riseZoneCollider, {2 * m_riseZoneSize, kRiseZoneHeight}, {m_riseZoneOffset, 0});
        // Rise places the worm relative to this zone, so the zone must not travel with it, or the
        // patch would drift with each rise.
        Detach(m_riseZoneCollider->Object());
        SetInteractable(true);
        if (healthProgress)
            healthProgress->Parent()->SetRotation(0);
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_riseZoneCollider}; }
    void SetInteractable(bool interactable) { SetExposed(*Get<BoxCollider>(), interactable); }
    void Patrol() override { Idle(); }

    void Idle()
    {
        bodyState = State::Normal;
        m_idle = true;
        skeleton->Loop(ANIM_IDLE);
    }

    void PlayerInRange(Collider&) override
    {
        // Further contacts are ignored until PlayerOutRange clears the flag, so staying in range
        // does not start a second attack from here.
        if (isDead() || m_playerInRange || IsAttacking())
            return;
        m_playerInRange = true;
        FacePlayer();
        // A hero who arrives while the worm is underground or rising is only recorded; the end of
        // the rise clip then starts the attack.
        if (m_idle)
            Attack();
    }

    void PlayerOutRange(Collider&) override { m_playerInRange = false; }

    void Attack() override
    {
        if (isDead())
            return;
        MonsterSpecies::Attack();
        m_idle = false;
        // Though the clip is looped, the end of its first pass calls Idle, which replaces it, so
        // one attack is one pass.
        skeleton->Loop(ANIM_ATTACK);
    }

    void Shoot()
    {
        // Aims one unit above the hero's position. With the worm at (0, 0) and the hero at (4, 2),
        // the difference is (4, 3) and the aim (0.8, 0.6), which also gives the bullet its
        // rotation.
        const Vec2 aim = (PlayerPosition() + kUp - Position().XY()).Normalized();
        const auto bullet = Instantiate(m_bullet, Spawn{Parent(), m_shootPos->Position(), aim.Angle()});
        bullet->Object().SetActive(true);
        bullet->Init(aim, m_bulletSpeed);
        bullet->Get<KVObjectDealDamage>()->UpdateDamage(m_bulletDamage);
        SoundManager::PlaySound(m_audioAttack);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        // Both moving clips carry a "ready" event at which exposure changes: rising turns it on,
        // burrowing turns it off.
        if (event == "attack" && entry.Is(ANIM_ATTACK))
            Shoot();
        else if (event == "ready" && (entry.Is(ANIM_RISE) || entry.Is(ANIM_BURROW)))
            SetInteractable(entry.Is(ANIM_RISE));
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(ANIM_RISE)) {
            m_playerInRange ? Attack() : Idle();
        } else if (entry.Is(ANIM_ATTACK)) {
            Idle();
            Run(IScheduleBurrow());
        } else if (entry.Is(ANIM_BURROW)) {
            Run(IScheduleRise());
        }
    }

    Routine IScheduleBurrow()
    {
        co_await Seconds(m_burrowDelay);
        Burrow();
    }

    void Burrow()
    {
        if (isDead())
            return;
        bodyState = State::Normal;
        // Keeps PlayerInRange from starting an attack while the worm goes down and stays below.
        m_idle = false;
        SoundManager::PlaySound(m_audioBurrow);
        skeleton->Play(ANIM_BURROW);
    }

    Routine IScheduleRise()
    {
        co_await Seconds(m_riseDelay);
        Rise();
    }

    void Rise()
    {
        if (isDead())
            return;
        SoundManager::PlaySound(m_audioRise);
        // The draw is scaled by the half width: with a size of 3, a draw of -0.5 puts the worm 1.5
        // units from the centre, against the zone's Right(). Using that axis keeps it on the patch
        // even when the zone is tilted.
        const float along = Random::Range(-1.0f, 1.0f) * m_riseZoneSize;
        Object().SetPosition(m_riseZoneCollider->Bounds().Center() + m_riseZoneCollider->Right() * along);
        // Comes after the move, because the side on which the hero stands depends on the new
        // position.
        FacePlayer();
        skeleton->Play(ANIM_RISE);
    }

    void Dead() override
    {
        MonsterSpecies::Dead();
        myRigidbody->type = BodyType::Dynamic;
    }

    /// Seconds underground, and from a shot until it burrows.
    float m_riseDelay = 0;
    float m_burrowDelay = 0;
    float m_bulletSpeed = 0;
    int m_bulletDamage = 20;
    float m_rangeRadius = 0;
    /// Half the width of its patch.
    float m_riseZoneSize = 0;
    float m_riseZoneOffset = 0;
    Ref<SceneObject> m_shootPos;
    Ref<CircleCollider> m_rangeCollider;
    Ref<BoxCollider> m_riseZoneCollider;
    Ref<KVEnemyBullet> m_bullet;
    Sound m_audioAttack;
    Sound m_audioRise;
    Sound m_audioBurrow;

    bool m_playerInRange = false;
    /// Above ground and ready to shoot.
    bool m_idle = false;
};

REGISTER_COMPONENT(KVMonsterForestWorm);

} // namespace kivra
