/*
 * Runs a boss whose fight is chained together by animation callbacks: OnAnimEvent performs each
 * skill and OnAnimComplete starts the next animation. He summons the monsters of the current
 * phase, raises a shield and idles until OnMonsterDead has removed the last of them, which drops
 * the shield and stuns him. Hits taken while the shield is down can advance the phase through
 * UpdatePhase. When the stun ends, m_hasNextPhase sends him either through souls and a spell of
 * shooting or straight back to summoning.
 */
#include "engine/physics/Physics.h"
#include "game/bosses/BossShots.h"
#include "game/bosses/BossSummons.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float M_TIME_ZOOM_SHIELD = 0.5f;
constexpr int kLeastCandidates = 50;
constexpr int kMostCandidates = 100;
// The farthest drop over which a walker is set down on the ground.
constexpr float kGroundRay = 10;
/// Seconds that a soul spends in its portal.
constexpr float kSoulArrivalTime = 2;

constexpr std::string_view ANIM_APPEAR = "xuathien";
constexpr std::string_view kSummonSouls = "skill1";
constexpr std::string_view kRaiseShield = "skill2";
constexpr std::string_view kSummonMonsters = "skill3";
constexpr std::string_view kShoot = "skill4";

} // namespace

// Only Ground changes the spawn point; a Fly monster appears exactly at the point picked.
enum class MonsterActionType { Ground, Fly };

/// One monster of a phase; a walker is set on the ground below its point.
struct MonsterSummon {
    static void Describe(Schema<MonsterSummon>& schema)
    {
        FIELD(type);
        REQUIRED(monster);
    }

    MonsterActionType type = MonsterActionType::Ground;
    Ref<SceneObject> monster;
};

/// A phase of the soul keeper, entered at or below `ratioPhase` of its hit points.
struct NextPhaseBoss {
    static void Describe(Schema<NextPhaseBoss>& schema)
    {
        FIELD(phaseName);
        FIELD(ratioPhase);
        FIELD(timeStun);
        REQUIRED(monsterSummon);
    }

    std::string phaseName;
    // Not read for the first entry, since the fight starts in it. The later entries should fall in
    // value, because UpdatePhase takes the last one that qualifies.
    float ratioPhase = 0;
    float timeStun = 4;
    std::vector<MonsterSummon> monsterSummon;
};

/// A summoner behind a shield that holds until its monsters are dead. Between phases it frees souls and shoots.
class KVBossSoulKeeper final : public KVObjectBoss {
public:
    static void Describe(Schema<KVBossSoulKeeper>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnCreate() override;
    // Replaces the base step with nothing, so the base version does not run for this boss.
    void OnReady() override {}
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override { skeleton->Play(kSummonMonsters); }
    void Dead() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;
    void OnMonsterDead(Ref<SceneObject> monster);

    Routine IDelayStart();
    void SpawnEntity();
    void ActiveShield(bool active);
    void StunIfAlone();
    Routine IStun();
    void UpdatePhase();
    void SpawnSoul();
    Routine IGrowUpBoneFly();
    Routine IDelayAttackBullet();
    void Shoot();

    std::vector<NextPhaseBoss> m_skillSpawn;
    // Used for both the touch of the body and the repeated damage of the shield.
    int m_bodyDamage = 10;
    int m_bulletDamage = 10;
    float m_bulletSpeed = 8;
    float m_timeGrowUpBoneFly = 3;
    float m_timeDelayShootBullet = 0.2f;
    float m_timeDelayShieldDamage = 0.5f;
    int m_densitySoulCreep = 3;
    Ref<SceneObject> m_shotPoint;
    Ref<SceneObject> m_objectBullet;
    Ref<BoxCollider> m_areaSummonSoul;
    Ref<BoxCollider> m_areaSummonEntity;
    Ref<SceneObject> m_effectShield;
    Ref<SceneObject> m_effectBeatWall;
    Ref<SceneObject> m_childPortal;
    Ref<SceneObject> m_soulCreep;
    LayerMask m_layerMask;
    Sound m_audioAppear;
    Sound m_audioDie;
    Sound m_audioShoot;
    Sound m_audioShield;
    Sound m_audioSummonEntity;
    Sound m_audioSummonSoul;
    Sound m_hitAudio;

    Vec2 m_shieldScale;
    int m_currentPhase = 0;
    bool m_immortal = false;
    // Set by UpdatePhase and cleared at the end of a stun, so a new phase brings the souls exactly
    // once.
    bool m_hasNextPhase = false;
    // While true, each finished shot leads to another one.
    bool m_hasShoot = false;
    // Kept apart from m_souls, so that the death of a soul never counts towards ending the shield.
    BossSummons m_monsters;
    BossSummons m_souls;
    Ref<SceneObject> m_body;
};

REGISTER_COMPONENT(KVBossSoulKeeper);

void KVBossSoulKeeper::Describe(Schema<KVBossSoulKeeper>& schema)
{
    schema.Base<KVObjectBoss>();
    // SpawnEntity and IStun read the entry at m_currentPhase, which begins at 0, so at least one
    // phase has to exist.
    REQUIRED(m_skillSpawn);
    FIELD(m_bodyDamage);
    FIELD(m_bulletDamage);
    FIELD(m_bulletSpeed);
    FIELD(m_timeGrowUpBoneFly);
    FIELD(m_timeDelayShootBullet);
    FIELD(m_timeDelayShieldDamage);
    FIELD(m_densitySoulCreep);
    REQUIRED(m_shotPoint);
    REQUIRED(m_objectBullet);
    REQUIRED(m_areaSummonSoul);
    REQUIRED(m_areaSummonEntity);
    REQUIRED(m_effectShield);
    REQUIRED(m_effectBeatWall);
    REQUIRED(m_childPortal);
    REQUIRED(m_soulCreep);
    FIELD(m_layerMask);
    FIELD(m_audioAppear);
    FIELD(m_audioDie);
    FIELD(m_audioShoot);
    FIELD(m_audioShield);
    FIELD(m_audioSummonEntity);
    FIELD(m_audioSummonSoul);
    FIELD(m_hitAudio);
}

void KVBossSoulKeeper::OnCreate()
{
    KVObjectBoss::OnCreate();
    m_body = Object().Find("body");
    m_body->Get<KVObjectDealDamage>()->UpdateDamage(m_bodyDamage);
    m_effectShield->Get<KVObjectDealDamageOverTime>()->UpdateDamage(m_bodyDamage, m_timeDelayShieldDamage);
}

void KVBossSoulKeeper::Init()
{
    // Must be read before the first ActiveShield(true), which sets the scale to 0 and grows it
    // back to this value.
    m_shieldScale = m_effectShield->LocalScale();
    skeleton->Object().SetActive(false);
    Listen(GameController::monsterDeadEvent, &KVBossSoulKeeper::OnMonsterDead);
}

Routine KVBossSoulKeeper::IVisible()
{
    co_await Seconds(1);
    ShowSkeleton();
    skeleton->Play(ANIM_APPEAR);
}

Routine KVBossSoulKeeper::IDelayStart()
{
    GameController::DisplayCutsceneBoss(CutsceneBossType::SoulKeeper);
    skeleton->Loop("idle");
    co_await Seconds(2.5f);
    m_virtualCamera->SetActive(false);
    co_await Seconds(1);
    FinishIntro();
}

void KVBossSoulKeeper::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    if (entry.Is(ANIM_APPEAR) && event == "shake") {
        PlaySound(m_audioAppear, 50);
        GameController::ShakeCameraLoop(1);
    }
    if (event != "attack")
        return;
    if (entry.Is(kSummonMonsters)) {
        PlaySound(m_audioSummonEntity, 30);
        SpawnEntity();
    } else if (entry.Is(kRaiseShield)) {
        PlaySound(m_audioShield, 30);
        ActiveShield(true);
    } else if (entry.Is(kSummonSouls)) {
        PlaySound(m_audioSummonSoul, 20);
        SpawnSoul();
    } else if (entry.Is(kShoot)) {
        PlaySound(m_audioShoot, 20);
        Shoot();
    }
}

void KVBossSoulKeeper::OnAnimComplete(const TrackEntry& entry)
{
    // The appearance leads to the intro's waiting routine; the fight's own loop starts later, with
    // StartBoss.
    if (entry.Is(ANIM_APPEAR)) {
        Run(IDelayStart());
    } else if (entry.Is(kSummonMonsters)) {
        skeleton->Play(kRaiseShield);
    } else if (entry.Is(kRaiseShield)) {
        skeleton->Loop("idle");
    } else if (entry.Is(kSummonSouls)) {
        skeleton->Play(kShoot);
        // Starts the period during which shots repeat; it runs alongside the first shot.
        Run(IGrowUpBoneFly());
    } else if (entry.Is(kShoot) && m_hasShoot) {
        // This test has to stand before the plain kShoot branch, which ends the shooting and goes
        // back to summoning.
        Run(IDelayAttackBullet());
    } else if (entry.Is(kShoot)) {
        skeleton->Play(kSummonMonsters);
    }
}

void KVBossSoulKeeper::SpawnEntity()
{
    // Starts a new list, so that only the monsters of this summoning decide when the shield falls.
    m_monsters.Forget();
    SpawnPoints points(*m_areaSummonEntity, kLeastCandidates, kMostCandidates, m_layerMask);
    for (const MonsterSummon& summon : m_skillSpawn[m_currentPhase].monsterSummon) {
        // For a walker only the height is replaced. With no ground within 10 units below, it stays
        // at the picked point in the air.
        Vec2 point = points.PickFree();
        if (summon.type == MonsterActionType::Ground)
            if (const CastHit ground = Physics::Raycast(point, kDown, kGroundRay, m_layerMask))
                point.y = ground.point.y;
        const Ref<SceneObject> monster = m_monsters.Add(*this, summon.monster, point);
        Log::Debug("[DEBUG] - monster = {} - position = ({:.2f}, {:.2f})", monster->Name(), point.x, point.y);
        BossSummons::Release(monster);
    }
    // Covers a phase with an empty monster list, where no death would ever come to start the stun.
    StunIfAlone();
}

void KVBossSoulKeeper::ActiveShield(bool active)
{
    // Protection begins at once, while the shield takes another half second to grow to full size.
    m_immortal = active;
    m_effectShield->SetActive(active);
    if (!active)
        return;
    m_effectShield->SetLocalScale(0);
    Tween::Scale(m_effectShield, Vec3(m_shieldScale), M_TIME_ZOOM_SHIELD);
}

void KVBossSoulKeeper::OnMonsterDead(Ref<SceneObject> monster)
{
    // Remove also serves as the filter: a monster that is not on the list leaves the stun alone.
    if (!isDead() && m_monsters.Remove(monster))
        StunIfAlone();
}

void KVBossSoulKeeper::StunIfAlone()
{
    if (!m_monsters.Monsters().empty())
        return;
    ActiveShield(false);
    Run(IStun());
}

Routine KVBossSoulKeeper::IStun()
{
    skeleton->Loop("stun");
    // Read when the stun begins, so a phase reached during it does not change its length.
    const float duration = m_skillSpawn[m_currentPhase].timeStun;
    Log::Debug("[DEBUG] - Time stun = {}", duration);
    co_await Seconds(duration);
    // Read only after the wait, so a phase reached by hits during this very stun already brings
    // the souls.
    skeleton->Play(std::exchange(m_hasNextPhase, false) ? kSummonSouls : kSummonMonsters);
}

void KVBossSoulKeeper::UpdatePhase()
{
    // Searches from the last phase backwards, so one heavy hit can skip phases. With ratios 1, 0.6
    // and 0.3, a drop to 0.25 goes straight to index 2, and the loop then ends because 1 is not
    // above it; a drop to 0.5 gives index 1. The phase never goes back.
    for (int phase = static_cast<int>(m_skillSpawn.size()) - 1; phase > m_currentPhase; --phase) {
        if (m_skillSpawn[phase].ratioPhase >= HpRatio()) {
            m_currentPhase = phase;
            m_hasNextPhase = true;
        }
    }
}

void KVBossSoulKeeper::SpawnSoul()
{
    m_souls.Forget();
    SpawnPoints points(*m_areaSummonSoul, kLeastCandidates, kMostCandidates, m_layerMask);
    for (int count = 0; count < m_densitySoulCreep; ++count) {
        const Vec2 point = points.PickFree();
        const Ref<SceneObject> soul = m_souls.Add(*this, m_soulCreep, point);
        // The soul may be gone by the time its portal finishes, hence the check. Until then it
        // neither acts nor grows.
        m_souls.OpenPortal(*this, m_childPortal, point).OnComplete([soul] {
            if (!soul)
                return;
            soul->Get<KVObjectMonster>()->StartBehaviour();
            BossSummons::Grow(soul);
        });
    }
    After(BossSummons::kPortalLifetime, [this] { m_souls.ClosePortals(); });
}

Routine KVBossSoulKeeper::IGrowUpBoneFly()
{
    m_hasShoot = true;
    // With the default of 3 seconds plus 2 for the portal, he shoots for about 5 seconds before
    // the souls grow up.
    co_await Seconds(m_timeGrowUpBoneFly + kSoulArrivalTime);
    // Souls destroyed in the meantime remain in the list as empty references and are skipped.
    for (const Ref<SceneObject>& soul : m_souls.Monsters())
        if (soul)
            soul->Send("OnGrowUp");
    // Takes effect when the current shot ends. If IDelayAttackBullet is waiting at this moment, it
    // still plays one last shot.
    m_hasShoot = false;
}

Routine KVBossSoulKeeper::IDelayAttackBullet()
{
    skeleton->Loop("idle");
    co_await Seconds(m_timeDelayShootBullet);
    skeleton->Play(kShoot);
}

void KVBossSoulKeeper::Shoot()
{
    // Aims above the player's position rather than at it.
    BossShot{m_objectBullet, Parent(), m_shotPoint->Position(), m_bulletDamage}.FireAt(PlayerPosition() + kUp,
                                                                                       m_bulletSpeed);
}

void KVBossSoulKeeper::OnHit(DamageDealerInfo& attackerInfor)
{
    // A hit on the shield shows an effect and stops there: no damage, no hit sound and no phase
    // change.
    if (m_immortal)
        Instantiate(m_effectBeatWall, Position() + kUp, Parent());
    if (m_immortal || isDead())
        return;
    KVObjectBoss::OnHit(attackerInfor);
    PlaySound(m_hitAudio, 15);
    // Must follow the base call, so that HpRatio already includes this hit.
    UpdatePhase();
}

void KVBossSoulKeeper::Dead()
{
    KVObjectBoss::Dead();
    // Stops the pending stun, shot and growth routines, each of which would go on to play an
    // animation or wake the souls.
    StopRoutines();
    // Ends the contact damage, which sits on this child object.
    m_body->SetActive(false);
    m_effectShield->SetActive(false);
    PlaySound(m_audioDie, 50);
    m_monsters.DestroyAll();
    m_souls.DestroyAll();
}

} // namespace kivra
