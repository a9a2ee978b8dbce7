/*
 * Puts one spawned enemy, and then various shots and effects, through a simulated arena and judges
 * them from outside by messages, animations, positions and the hero's health. The fixture hangs an
 * Inbox on the enemy's own object to catch what its parts send, and lets five seconds pass before
 * a test body starts. A test then acts, steps the clock and reads the Inbox through Heard, which
 * also empties it, so each read covers just the time since the last one.
 */
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/enemies/older/MonsterParts.h"
#include "game/enemies/older/ObjectBase.h"
#include "game/enemies/older/Projectiles.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

/// Writes down the messages that an enemy's parts send it.
class Inbox final : public Component {
public:
    static void Describe(Schema<Inbox>& schema)
    {
        MESSAGE(OnHit);
        MESSAGE(OnHurt);
        MESSAGE(OnKilled);
        MESSAGE(OnVision);
    }

    void OnHit() { heard.insert("hit"); }
    void OnHurt() { heard.insert("hurt"); }
    void OnKilled() { heard.insert("killed"); }
    void OnVision(MonsterVisionData data) { heard.insert(fmt::format("vision {} {}", data.isTrigger, data.direction)); }

    // A set, so repeats of a message collapse into one entry and the entries come out sorted,
    // whatever order they arrived in.
    std::set<std::string> heard;
};

using testing::ElementsAre;

class OlderEnemiesTest : public ArenaTest {
protected:
    // Members are initialized before this body runs, so the enemy, its inbox and the starting
    // health exist before the five seconds pass.
    OlderEnemiesTest() { StepSeconds(5); }

    std::set<std::string> Heard() { return std::exchange(inbox->heard, {}); }
    int Health() const { return MainModel::gameInfo->health; }

    Ref<ObjectBase> enemy = Spawn<ObjectBase>("test/older-enemy", {0, 3});
    Ref<Inbox> inbox = enemy->Object().Add<Inbox>();
    const int fullHealth = Health();
};

TEST_F(OlderEnemiesTest, HitsResumeTheAnimationBeforeThemAndTheDeathIsReportedOnce)
{
    enemy->Hurt(1);
    Step(5);
    enemy->Hurt(1);
    EXPECT_EQ(enemy->skeleton->Animation(), "hit");
    // Two points are gone and a third of the bar is left, which fits a full health of three: (3 -
    // 2) / 3.
    EXPECT_NEAR(enemy->healthProgress->Size().x, ObjectBase::MAX_WIDTH_PROGRESS / 3, 0.001f);
    StepSeconds(0.5f);
    EXPECT_EQ(enemy->skeleton->Animation(), "walk");
    The<MonsterWeakPoint>().OnHit();
    EXPECT_THAT(Heard(), ElementsAre("killed"));

    enemy->Hurt(5);
    enemy->Hurt(5);
    The<MonsterWeakPoint>().OnHit();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Journal::Count("monsterDeadEvent"), 1);
    EXPECT_EQ(enemy->healthProgress->Size().x, 0);
    StepSeconds(0.6f);
    EXPECT_FALSE(enemy->healthProgress->Object().Active());
    // A full health of zero must give an empty bar. A width of NaN, as 0 / 0 would yield, is
    // unequal to 0 and would fail here.
    EXPECT_EQ(Spawn<ObjectBase>("{extends: test/older-enemy, ObjectBase: {health: 0}}")->healthProgress->Size().x, 0);
}

TEST_F(OlderEnemiesTest, ItTakesTwoWallsToSqueezeIt)
{
    const Rect body = enemy->skeleton->Bounds();
    for (const float x : {body.max.x + 0.4f, body.min.x - 0.4f}) {
        // Runs before the first wall and again once that wall has stood for three steps, so one
        // wall alone must stay silent.
        EXPECT_TRUE(Heard().empty());
        Add("{layer: ground, BoxCollider: {}}", {x, body.Center().y});
        Step(3);
    }
    EXPECT_THAT(Heard(), ElementsAre("hit"));
}

TEST_F(OlderEnemiesTest, EachPartAnswersTheHeroInItsOwnWay)
{
    const auto visit = [&](float x) {
        MoveHero({x, 3});
        Step(3);
        return Heard();
    };
    EXPECT_THAT(visit(3), ElementsAre("hurt"));
    EXPECT_THAT(visit(6), ElementsAre("vision true 1"));
    The<MonsterDamgeable>().SetDamageable(false);
    EXPECT_THAT(visit(-3), ElementsAre("vision true -1"));
    EXPECT_EQ(Health(), fullHealth);
    // The hero is taken out to -9 before damage is switched back on, so the next visit to -3 is a
    // fresh arrival. It costs a point, where the earlier visit to the same place cost none.
    visit(-9);
    The<MonsterDamgeable>().SetDamageable(true);
    visit(-3);
    EXPECT_EQ(Health(), fullHealth - 1);

    const auto jumper = Spawn<Body>("{layer: player, tag: Player, Body: {}, CircleCollider: {}}", {-1, 7});
    ASSERT_TRUE(StepUntil([&] { return inbox->heard.contains("hit"); }));
    Step(2);
    EXPECT_NEAR(jumper->Velocity().Length(), 60, 2);
    EXPECT_TRUE(jumper->Velocity().x < 0 && jumper->Velocity().y > 0);

    enemy->Object().Send("OnJump", 7.0f);
    EXPECT_EQ(enemy->Get<Body>()->Velocity().y, 7);
}

TEST_F(OlderEnemiesTest, DeathKeysAreRaisedInOrderFromTheListThatIsHeld)
{
    std::string raised;
    GameController::triggerEvent.Add([&](const std::string& key, bool, Ref<SceneObject>) { raised += key; });
    TriggerController& triggers = The<TriggerController>();
    triggers.TriggerDead();
    const auto keys = std::make_shared<TriggerController::Keys>(1, "c");
    triggers.SetTriggerDead(keys);
    // Handing over the list that is already held must not empty it, or "c" would be missing from
    // "abc".
    triggers.SetTriggerDead(keys);
    triggers.TriggerDead();
    triggers.SetTriggerDead(std::make_shared<TriggerController::Keys>());
    EXPECT_EQ(raised, "abc");
    EXPECT_TRUE(keys->empty());
}

TEST_F(OlderEnemiesTest, EffectsGoWhenTheirAnimationEnds)
{
    const auto dust = Add("test/jump-effect");
    const auto ghost = Spawn<EffectDead>("test/dead-effect");
    int calls = 0;
    ghost->onComplete = [&] { ++calls; };
    StepSeconds(0.5f);
    EXPECT_FALSE(dust || ghost);
    EXPECT_EQ(calls, 1);
}

TEST_F(OlderEnemiesTest, FireballsRestAndHopOverAndOver)
{
    const auto ball = Add("test/older-fireball", {50, 0});
    // The checks fall at 2.9, 4.0, 7.9 and 9.0 seconds, so the second rest and hop are seen five
    // seconds after the first.
    for (const auto& [seconds, height] : {std::pair{2.9f, 0.0f}, {1.1f, 5}, {3.9f, 0}, {1.1f, 5}}) {
        StepSeconds(seconds);
        EXPECT_NEAR(ball->Position().y, height, 0.05f);
    }
    Add("monsters/cinder", {60, 0});
    MoveHero({60, 3});
    EXPECT_TRUE(StepUntil([&] { return !wounds.empty(); }, 3));
}

TEST_F(OlderEnemiesTest, AFireBulletFliesAgainstItsShootersScaleAndCostsOnePoint)
{
    for (const float side : {1.0f, -1.0f}) {
        const auto shooter =
            Add(fmt::format("{{scale: [{}, 1], children: {{muzzle: {{}}, shot: {{extends: "
                            "test/fire-bullet, ObjectMonsterFireBullet: {{m_shootPoint: ../muzzle}}}}}}}}",
                            side),
                {0, 12});
        const auto shot = shooter->GetInChildren<ObjectMonsterFireBullet>();
        shot->Object().SetParent(level, Keep::LocalPose);
        shot->Init(50, 4, 0, "idle", true);
        Step(120);
        // 120 steps of 1/60 second at speed 4 make 8 units, to the left for a scale of 1 and to
        // the right for -1.
        EXPECT_NEAR(shot->Position().x, -8 * side, 0.05f);
        EXPECT_EQ(shot->Object().LocalScale().x, -side);
        MoveHero({-10, 11});
        EXPECT_TRUE(StepUntil([&] { return !shot; }, 2));
        // The first shot, at -8 and heading left, meets the hero at -10. The second is at 8 and
        // heading right, away from him, so he is still just one point down after both passes.
        EXPECT_EQ(Health(), fullHealth - 1);
    }
}

TEST_F(OlderEnemiesTest, ACircularBulletIsSetOffByTheHeroAndBendsToItsTarget)
{
    const auto target = Add("{BoxCollider: {}}", {58, 0});
    const auto targetInbox = target->Add<Inbox>();
    const auto shot = Spawn<ObjectBulletCircular>("test/circular-bullet", {50, 0});
    shot->Init(1, true, 3, target);
    StepSeconds(1);
    MoveHero({50, -1});
    Step(31);
    EXPECT_EQ(Journal::Count("cicularActivedEvent"), 1);
    // Shot and target both start at height 0, so this height about half a second later shows a
    // curved path.
    EXPECT_GT(shot->Position().y, 0.8f);
    ASSERT_TRUE(StepUntil([&] { return !shot; }, 1));
    EXPECT_THAT(targetInbox->heard, ElementsAre("hit"));
}

TEST_F(OlderEnemiesTest, AMushroomBombFromAHighMuzzleFliesFarAndSparesAHeroItMisses)
{
    const auto bomb = Spawn<ObjectBulletMushroom>("test/mushroom-bomb");
    bomb->Init(Named("muzzle"), enemy->Object());
    StepSeconds(1.6f);
    EXPECT_NEAR(Distance(bomb->Position(), {11, 1}), 0, 0.01f);
    Add("{layer: ground, BoxCollider: {}}", {11, 1});
    Step(3);
    EXPECT_TRUE(Named("blast").Active());
    MoveHero({11, 0});
    EXPECT_TRUE(StepUntil([&] { return !bomb; }, 2.1f));
    EXPECT_EQ(Health(), fullHealth);
}

TEST_F(OlderEnemiesTest, ACannonKeepsItsAimBoneOnTheTarget)
{
    Add("{children: {mark: {}, cannon: {extends: test/aiming-cannon, at: [1, 1], scale: [-2, 2], "
        "ObjectCanonBallRotate: {m_target: ../mark}}}}");
    Named("mark").SetPosition(Vec2(5, 7));
    Step();
    // The bone's place is given in the cannon's own space, which is mirrored and doubled. Seen
    // from (1, 1) with scale (-2, 2), the mark at (5, 7) is at ((5 - 1) / -2, (7 - 1) / 2) = (-2,
    // 3).
    EXPECT_NEAR(Distance(Named("cannon").ToWorld(The<Skeleton>("cannon").BonePose("aim").origin), {5, 7}), 0, 0.01f);
}

} // namespace
} // namespace kivra
