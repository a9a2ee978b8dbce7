/*
 * Runs a stationary boss whose body and two separate hands act in step. ScheduleFirstSkill raises
 * both fists and slams one; FinishSlam repeats this once and then sends the hands home. Above the
 * health threshold a ring of shots follows, otherwise random slams and swipes until the big
 * attack. Both endings pass through IStun, which starts the slams again. OnAnimComplete picks the
 * next step from the clip that ended, while OnAnimEvent fires shots and swipes inside a clip.
 * ArmHands switches the hands' colliders on for a strike and off after it.
 */
#include "game/bosses/BossShots.h"
#include "game/bosses/KVBossGiantGolemHand.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr int kSlamAgainPercent = 20;
constexpr int kChoicesBeforeBigAttack = 2;
constexpr float kSwipeTime = 1;

} // namespace

/// A giant that never moves: its two fists slam and sweep, and after each ring of shots it lies stunned.
class KVBossGiantGolem final : public KVObjectBoss {
public:
    static void Describe(Schema<KVBossGiantGolem>& schema);

private:
    void OnCreate() override;
    void Init() override { SetColor(kWhite.WithAlpha(0)); }
    Routine IVisible() override;
    void StartBoss() override { Run(ScheduleFirstSkill()); }
    void Dead() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;

    Routine IDelayStart();
    Routine IShakeCamera(float shakeTime);
    Routine ScheduleFirstSkill();
    void FinishSlam();
    void BeginRing();
    void ChooseSecondStageSkill();
    void BeginSwipe();
    void Swipe();
    void FireRing();
    void FireBigBullet();
    Routine IStun();

    /// Of the body and both hands; returns its length.
    float Animate(std::string_view animation, bool loop);
    void AnimateHands(std::string_view animation, bool loop);
    void MoveHands(Vec3 left, Vec3 right, float seconds, const Callback& onUpdate = {});
    void ArmHands(bool armed);
    void SetColor(Color color);

    float m_firstSkillReadyTime = 1.5f;
    float m_bulletSpeed = 6;
    int m_handDamage = 10;
    int m_bulletDamge = 10;
    int m_bulletAmount = 6;
    float m_bigBulletSpeed = 6;
    int m_bigBulletDamage = 0;
    float m_stunTime = 5;
    // Picks the cutscene of the intro; the fight is the same.
    bool isKingkong = false;
    Ref<SceneObject> m_shotPoint;
    Ref<SceneObject> m_bullet;
    Ref<SceneObject> m_bigBullet;
    Ref<KVBossGiantGolemHand> m_leftHand;
    Ref<KVBossGiantGolemHand> m_rightHand;
    Sound m_audioSlamImpact;
    Sound m_audioSlamVoice;
    Sound m_audioPunch;
    Sound m_audioPunchVoice;
    Sound m_audioShotVoice;
    Sound m_audioAppear;
    // Compared with HpRatio, so it is a share of health: 0.5 starts the second stage at half
    // health or less.
    float m_minManaFractionToSecondStage = 0.5f;
    /// In the world: where the hands hang before a slam, and wait before a swipe.
    Vec3 topLeftHandPos;
    Vec3 topRightHandPos;
    Vec3 leftHandPos;
    Vec3 rightHandPos;

    Vec3 m_startLeftHandPos;
    Vec3 m_startRightHandPos;
    // 1 after the first slam of a pair, 0 after the second.
    int m_firstSkillCounter = 0;
    bool m_isStun = false;
    int m_secondStageSkillPlayed = 0;
    bool m_swipeLeftHand = false;
    Vec3 m_slamHandPos;
};

REGISTER_COMPONENT(KVBossGiantGolem);

void KVBossGiantGolem::Describe(Schema<KVBossGiantGolem>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_firstSkillReadyTime);
    FIELD(m_bulletSpeed);
    FIELD(m_handDamage);
    FIELD(m_bulletDamge);
    FIELD(m_bulletAmount);
    FIELD(m_bigBulletSpeed);
    FIELD(m_bigBulletDamage);
    FIELD(m_stunTime);
    FIELD(isKingkong);
    REQUIRED(m_shotPoint);
    REQUIRED(m_bullet);
    REQUIRED(m_bigBullet);
    REQUIRED(m_leftHand);
    REQUIRED(m_rightHand);
    FIELD(m_audioSlamImpact);
    FIELD(m_audioSlamVoice);
    FIELD(m_audioPunch);
    FIELD(m_audioPunchVoice);
    FIELD(m_audioShotVoice);
    FIELD(m_audioAppear);
    FIELD(m_minManaFractionToSecondStage);
    FIELD(topLeftHandPos);
    FIELD(topRightHandPos);
    FIELD(leftHandPos);
    FIELD(rightHandPos);
}

void KVBossGiantGolem::OnCreate()
{
    KVObjectBoss::OnCreate();
    // Read before the hands are first moved, as these are the places they return to. World
    // positions suffice because the golem stays where it is.
    m_startLeftHandPos = m_leftHand->Position();
    m_startRightHandPos = m_rightHand->Position();
    for (const auto& hand : {m_leftHand, m_rightHand})
        hand->Object().GetInChildren<KVObjectDealDamage>()->UpdateDamage(m_handDamage);
}

Routine KVBossGiantGolem::IVisible()
{
    SoundManager::PlaySound(m_audioPunchVoice);
    co_await Seconds(0.5f);
    co_await IDelayStart();
}

Routine KVBossGiantGolem::IDelayStart()
{
    SoundManager::PlaySound(m_audioAppear);
    const float length = skeleton->Play("appear").Length();
    // Runs alongside, so the camera shakes for the length of the body's clip while this routine
    // goes on.
    Run(IShakeCamera(length));
    co_await Seconds(0.2f);
    // Ends the transparency set in Init. The hands start their clip here, 0.2 seconds after the
    // body.
    SetColor(kWhite);
    AnimateHands("appear", false);
    co_await Seconds(length);
    GameController::DisplayCutsceneBoss(isKingkong ? CutsceneBossType::Kingkong : CutsceneBossType::GiantGolem);
    Animate("idle", true);
    co_await Seconds(2);
    m_virtualCamera->SetActive(false);
    co_await Seconds(2);
    FinishIntro();
}

Routine KVBossGiantGolem::IShakeCamera(float shakeTime)
{
    for (const float end = Clock::Time() + shakeTime; Clock::Time() < end;) {
        GameController::ShakeCamera();
        co_await NextFrame();
    }
}

void KVBossGiantGolem::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is("skill_1_1")) {
        Animate("skill_1_2", true);
        // Fixes the target at the hero's x of this moment, so he can still step aside before the
        // fist falls. Both fists use the left hand's starting height.
        m_slamHandPos = {PlayerPosition().x, m_startLeftHandPos.y, 0};
        ArmHands(true);
    } else if (entry.Is("skill_1_3_L") || entry.Is("skill_1_3_R")) {
        FinishSlam();
    } else if (entry.Is("skill_1_4")) {
        if (HpRatio() <= m_minManaFractionToSecondStage)
            ChooseSecondStageSkill();
        else
            BeginRing();
    } else if (entry.Is("skill_3_ready")) {
        BeginSwipe();
    } else if (entry.Is("skill_3_at_L") || entry.Is("skill_3_at_R")) {
        ChooseSecondStageSkill();
    } else if (entry.Is("skill_2") || entry.Is("skill_4")) {
        Run(IStun());
    }
}

// The event's name is ignored: each event in these clips acts, so a second one in skill_2 would
// fire a second ring.
void KVBossGiantGolem::OnAnimEvent(const TrackEntry& entry, const std::string& /*event*/)
{
    if (entry.Is("skill_2") || entry.Is("skill_4"))
        FireRing();
    if (entry.Is("skill_4"))
        FireBigBullet();
    if (entry.Is("skill_3_at_L") || entry.Is("skill_3_at_R"))
        Swipe();
}

Routine KVBossGiantGolem::ScheduleFirstSkill()
{
    SoundManager::PlaySound(m_audioSlamVoice);
    MoveHands(topLeftHandPos, topRightHandPos, Animate("skill_1_1", false));
    // skill_1_1 must complete within this wait, as its completion sets m_slamHandPos; otherwise
    // the fist would go to the target of an earlier slam.
    co_await Seconds(m_firstSkillReadyTime);
    // Fist and body must start in the same frame, or the next move would cut off the landing.
    co_await EndOfFrame();

    // The fist is chosen now, the target was fixed earlier. With the golem at x 0, a hero who was
    // at 4 then and is at -1 now draws the left fist, which still lands at 4.
    const bool left = PlayerPosition().x < Position().x;
    const float length = skeleton->Play(left ? "skill_1_3_L" : "skill_1_3_R").Length();
    const auto& hand = left ? m_leftHand : m_rightHand;
    hand->SetAnimation("skill_1_3", false);
    // The fist travels for the length of the body's clip, whose completion calls FinishSlam.
    hand->MoveTo(m_slamHandPos, length, Guard([this] {
                     GameController::ShakeCamera();
                     SoundManager::PlaySound(m_audioSlamImpact);
                 }));
}

void KVBossGiantGolem::FinishSlam()
{
    ArmHands(false);
    m_firstSkillCounter = 1 - m_firstSkillCounter;
    if (m_firstSkillCounter == 1) {
        Run(ScheduleFirstSkill());
        return;
    }
    // The callback is passed as onUpdate, so it shakes the camera and keeps the hands disarmed
    // along the whole way back, not once at its end.
    MoveHands(m_startLeftHandPos, m_startRightHandPos, Animate("skill_1_4", false), Guard([this] {
                  GameController::ShakeCameraWeak();
                  ArmHands(false);
              }));
}

void KVBossGiantGolem::BeginRing()
{
    // Played on the body alone; Animate would give skill_2 to the hands as well, which idle here.
    skeleton->Play("skill_2");
    MoveHands(m_startLeftHandPos, m_startRightHandPos, 0.5f);
    AnimateHands("idle", true);
}

void KVBossGiantGolem::ChooseSecondStageSkill()
{
    // The count is tested before it rises: the first two calls see 0 and 1 and choose at random,
    // the third sees 2, resets it and plays skill_4.
    if (m_secondStageSkillPlayed++ >= kChoicesBeforeBigAttack) {
        m_secondStageSkillPlayed = 0;
        Animate("skill_4", false);
        MoveHands(m_startLeftHandPos, m_startRightHandPos, 1);
    } else if (Random::Range(0, 100) < kSlamAgainPercent) {
        // The draw is from 0 to 99, so 20 in 100 lead here. The pair of slams ends in skill_1_4,
        // which returns to this method for the next choice.
        Run(ScheduleFirstSkill());
    } else {
        MoveHands(leftHandPos, rightHandPos, Animate("skill_3_ready", false));
    }
}

void KVBossGiantGolem::BeginSwipe()
{
    // Kept in a member, as Swipe runs later, from an event of the clip started below, and must
    // move the same hand.
    m_swipeLeftHand = Random::Range(0, 100) < 50;
    ArmHands(true);
    SoundManager::PlaySound(m_audioPunchVoice);
    skeleton->Play(m_swipeLeftHand ? "skill_3_at_L" : "skill_3_at_R");
}

void KVBossGiantGolem::Swipe()
{
    SoundManager::PlaySound(m_audioPunch);
    const auto hand = m_swipeLeftHand ? m_leftHand : m_rightHand;
    const Vec3 from = m_swipeLeftHand ? leftHandPos : rightHandPos;
    // Hand and starting place are captured by value, since the move ends after this method has
    // returned.
    const auto finish = Guard([this, hand, from] {
        hand->Object().SetPosition(from);
        hand->SetAnimation("idle", true);
        ArmHands(false);
    });
    hand->SetAnimation("skill_3", true);
    // The hand crosses to the other hand's waiting place; finish then puts it back at its own in
    // one jump.
    hand->MoveTo(m_swipeLeftHand ? rightHandPos : leftHandPos, kSwipeTime, finish, GameController::ShakeCameraWeak);
}

void KVBossGiantGolem::FireRing()
{
    SoundManager::PlaySound(m_audioShotVoice);
    const BossShot shot{m_bullet, Parent(), m_shotPoint->Position(), m_bulletDamge};
    const int start = Random::Range(0, 180);
    // The step is a whole number of degrees: 6 shots are 60 apart, so a start of 10 gives 10, 70,
    // 130, 190, 250 and 310. With 7 the step is 51 and the last gap 54. An amount of 0 skips the
    // loop and so the division.
    for (int i = 0; i < m_bulletAmount; ++i)
        shot.Fire(kDown.Rotated(float(360 / m_bulletAmount * i + start)), m_bulletSpeed);
}

void KVBossGiantGolem::FireBigBullet()
{
    const BossShot shot{m_bigBullet, Parent(), m_shotPoint->Position(), m_bigBulletDamage};
    shot.Fire(PlayerPosition() - shot.origin, m_bigBulletSpeed);
}

Routine KVBossGiantGolem::IStun()
{
    // A further completion during the stun ends here, or two slam routines would run at once.
    if (std::exchange(m_isStun, true))
        co_return;
    Animate("stun", true);
    ArmHands(false);
    co_await Seconds(m_stunTime);
    Animate("idle", true);
    Run(ScheduleFirstSkill());
    m_isStun = false;
}

float KVBossGiantGolem::Animate(std::string_view animation, bool loop)
{
    AnimateHands(animation, loop);
    // The body's length is the one returned, and callers use it as the hands' travel time.
    return skeleton->Set(animation, loop).Length();
}

void KVBossGiantGolem::AnimateHands(std::string_view animation, bool loop)
{
    m_leftHand->SetAnimation(animation, loop);
    m_rightHand->SetAnimation(animation, loop);
}

void KVBossGiantGolem::MoveHands(Vec3 left, Vec3 right, float seconds, const Callback& onUpdate)
{
    m_leftHand->MoveTo(left, seconds, {}, onUpdate);
    m_rightHand->MoveTo(right, seconds, {}, onUpdate);
}

void KVBossGiantGolem::ArmHands(bool armed)
{
    m_leftHand->ActivateCollider(armed);
    m_rightHand->ActivateCollider(armed);
}

void KVBossGiantGolem::SetColor(Color color)
{
    skeleton->color = color;
    m_leftHand->SetColor(color);
    m_rightHand->SetColor(color);
}

void KVBossGiantGolem::Dead()
{
    KVObjectBoss::Dead();
    // Keeps a slam that is still waiting, or the end of a stun, from moving the hands after death.
    StopRoutines();
    m_leftHand->Dead(deadAnimation);
    m_rightHand->Dead(deadAnimation);
    ArmHands(false);
}

} // namespace kivra
