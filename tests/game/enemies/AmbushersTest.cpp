/*
 * Monsters that wait for the hero are put into an arena and led through their cycles by moving the
 * hero in and out of reach. Progress is followed by the name of the animation being played, and
 * the outcome is read from positions, colliders, the wounds recorded on the hero and the events
 * counted in the journal. Moving the hero to (100, 100) is the usual way to make a monster lose
 * him. The last test repeats the check on the parents of shots in a real level, because leaving
 * the level must take the shots away too.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "game/enemies/projectiles/KVEnemyPhysicBoulder.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

/// The species that lie in wait for the hero.
class AmbushersTest : public ArenaTest {
protected:
    // Returns as soon as the animation is seen, or false when the time runs out. An expected false
    // therefore also lets the full time pass in the game.
    bool Plays(const char* name, float seconds = 10)
    {
        return StepUntil([&] { return monster->skeleton->Animation() == name; }, seconds);
    }
    // Both parts must be on for the monster to count as solid; either one being off makes this
    // false.
    bool Touchable() const { return monster->Get<Collider>()->Enabled() && monster->Object().Find("body")->Active(); }
    Vec2 FromHero() const { return monster->Position() - hero->Position(); }
    /// Shots go to the top of the shooter's hierarchy, which is the arena's, above the level.
    std::vector<Ref<KVEnemyBullet>> Bullets() const { return level->Root()->GetAllInChildren<KVEnemyBullet>(); }

    // The reference turns false once the monster is destroyed, and several tests wait for exactly
    // that.
    Ref<KVObjectMonster> monster;
};

TEST_F(AmbushersTest, TheBatWakesOnceAndStabsFromAboveUntilItIsKilled)
{
    monster = Spawn("monsters/dark-bat", {0, 4});
    const auto needle = monster->Object().Find("needle");
    EXPECT_FALSE(Plays("get up", 1));
    MoveHero({3, 0});
    ASSERT_TRUE(Plays("get up"));
    ASSERT_TRUE(Plays("attack"));
    EXPECT_FALSE(needle->Active());
    // Earlier wounds are dropped so that the first one read below belongs to this attack.
    wounds.clear();
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 2));
    EXPECT_EQ(wounds.front().damage, 15);
    EXPECT_NEAR(FromHero().y, 4, 0.25f);
    EXPECT_NEAR(std::abs(FromHero().x), 0.5f, 0.25f);

    MoveHero({100, 100});
    ASSERT_TRUE(Plays("fly"));
    EXPECT_FALSE(needle->Active());
    MoveHero({3, 0});
    // The bat is already awake, so a hero who returns must not make it get up a second time.
    EXPECT_FALSE(Plays("get up", 1));
    // The kill is timed to the middle of a stab, and no frame follows it: the needle has to go in
    // the same call as the hit.
    ASSERT_TRUE(StepUntil([&] { return needle->Active(); }));
    Hit(*monster, 1000);
    EXPECT_FALSE(needle->Active());
}

TEST_F(AmbushersTest, TheBatsRangesCanBeResizedAndMoved)
{
    monster = Spawn("monsters/dark-bat", {0, 4});
    monster->Object().Send("UpdateActiveAreaSize", 2.0f);
    monster->Object().Send("UpdateDeactiveSize", 50.0f);
    MoveHero({4, 0});
    EXPECT_FALSE(Plays("get up", 1));
    // The bat is at (0, 4), so this offset centres the area on (4, 1), just above the hero at (4,
    // 0). Before the move, the same hero was out of reach.
    monster->Object().Send("UpdateActiveAreaOffset", Vec2(4, -3));
    ASSERT_TRUE(Plays("fly"));
    MoveHero({40, 0});
    StepSeconds(1);
    // The hero is about 40 away, inside the widened limit of 50, so the bat must still be chasing
    // to the right.
    EXPECT_GT(monster->myRigidbody->Velocity().x, 2);
}

TEST_F(AmbushersTest, AFlyerWithNoPointHighEnoughHeadsForTheOneAboveTheHero)
{
    monster =
        Spawn("{extends: monsters/dark-bat, KVMonsterDarkBat: {m_followRangeLower: 9, m_attackDuration: 99}}", {4, 3});
    MoveHero({0, 0});
    StepSeconds(4);
    // The bat starts at the right height but 4 to the side, so only a flight to the point above
    // the hero satisfies this.
    EXPECT_LT(Distance(FromHero(), {0, 3}), 0.3f);
}

TEST_F(AmbushersTest, TheDragonArcsUpwardToItsPointAndShootsAtTheHero)
{
    monster = Spawn("{extends: monsters/flame-dragon, KVMonsterFlameDragon: "
                    "{m_heightFromPlayer: 9, m_shootDuration: 5, m_bulletDamage: 7}}",
                    {5, 4});
    MoveHero({0, 0});
    StepSeconds(1.5f);
    EXPECT_EQ(FromHero(), Vec2(5, 4));
    ASSERT_TRUE(StepUntil([&] { return FromHero().x < 2.5f; }));
    // The next test shows that (0, 4) is the dragon's point with the same height setting. A
    // straight flight from (5, 4) would stay at 4, so being above 4.5 half way proves the arc.
    EXPECT_GT(FromHero().y, 4.5f);
    ASSERT_TRUE(Plays("attack"));
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 2));
    // The value matches m_bulletDamage, which ties the wound to the shot.
    EXPECT_EQ(wounds.front().damage, 7);
}

TEST_F(AmbushersTest, ADragonThatIsAtItsPointAlreadyStaysThere)
{
    monster = Spawn("{extends: monsters/flame-dragon, KVMonsterFlameDragon: {m_heightFromPlayer: 9}}", {0, 4});
    MoveHero({0, 0});
    StepSeconds(2.5f);
    // The comparison is exact, so even a small drift fails. The wait is longer than the 1.5 s for
    // which the dragon above holds still.
    EXPECT_EQ(FromHero(), Vec2(0, 4));
}

TEST_F(AmbushersTest, TheSkullIsSolidOnlyBetweenAppearingAndDisappearing)
{
    monster = Spawn("monsters/flame-skull", {0, 3});
    MoveHero({5, 0});
    // Each flag holds for the moment its animation is first seen. The skull is thus still solid as
    // it begins to disappear, and not yet solid as it begins to appear.
    const std::pair<const char*, bool> cycle[] = {{"appear", false},       {"fly", true},     {"disappear", true},
                                                  {"idle_visible", false}, {"appear", false}, {"fly", true}};
    for (const auto& [animation, touchable] : cycle) {
        ASSERT_TRUE(Plays(animation)) << animation;
        EXPECT_EQ(Touchable(), touchable) << animation;
    }

    MoveHero({100, 100});
    monster->Immunity(0.5f);
    ASSERT_TRUE(Plays("idle_visible", 1.5f));
    EXPECT_FALSE(Plays("appear", 3));
    // The immunity was given shortly before the skull hid, and it has to run out even while the
    // skull stays hidden.
    EXPECT_FALSE(monster->immunity);
}

TEST_F(AmbushersTest, AChasersHitStunEndsWhenItLosesTheHero)
{
    for (const char* key : {"monsters/bone-fly", "monsters/flame-skull"}) {
        monster = Spawn(key, {0, 3});
        MoveHero({5, 0});
        ASSERT_TRUE(Plays("fly")) << key;
        Hit(*monster, 1);
        MoveHero({100, 100});
        Step(3);
        MoveHero({5, 0});
        Step(3);
        // At ten times the speed, up to 2.5 s of animation fits into the 0.25 s allowed. The hero
        // is to the right, so a positive speed means that the chase has resumed.
        monster->skeleton->timeScale = 10;
        EXPECT_TRUE(StepUntil([&] { return monster->myRigidbody->Velocity().x > 0; }, 0.25f)) << key;
    }
}

TEST_F(AmbushersTest, TheSlimeShuttlesBetweenLedgesAndIsSafeInTheGround)
{
    // The box reaches from -3 to 3 and its top is at 4, where the slime is placed. The turning
    // points at 2.45 on either side lie 0.55 inside the edges.
    Add("{layer: ground, BoxCollider: {size: [6, 1]}}", {0, 3.5f});
    monster = Spawn("monsters/dirt-slime", {0, 4});
    EXPECT_FALSE(Plays("troi_day", 1));
    Hit(*monster, 1000);
    EXPECT_FALSE(monster->isDead());

    MoveHero({-4, 4});
    ASSERT_TRUE(Plays("troi_day"));
    // Once woken, the slime has to keep shuttling without a hero nearby.
    MoveHero({100, 100});
    for (const float edge : {-2.45f, 2.45f, -2.45f}) {
        ASSERT_TRUE(Plays("move"));
        EXPECT_TRUE(Touchable());
        ASSERT_TRUE(Plays("idle_vung_sinh"));
        EXPECT_FALSE(Touchable());
        EXPECT_LT(Distance(monster->Position(), {edge, 4}), 0.2f);
    }
}

TEST_F(AmbushersTest, TheWormShootsOncePerRiseAndKeepsToItsPatch)
{
    monster = Spawn("monsters/forest-worm");
    MoveHero({5, 0});
    for (size_t rise = 1; rise <= 8; ++rise) {
        const float before = monster->Position().x;
        ASSERT_TRUE(Plays("down"));
        ASSERT_TRUE(Plays("up"));
        EXPECT_FALSE(Touchable());
        EXPECT_NE(monster->Position().x, before);
        EXPECT_LE(std::abs(monster->Position().x), 2);
        EXPECT_EQ(monster->Position().y, 0);
        // Wounds are never cleared in this loop, so the total must grow by exactly one a rise. The
        // first comes from the shot made before the first "down".
        EXPECT_THAT(wounds, testing::SizeIs(rise));
    }
    ASSERT_TRUE(Plays("attack"));
    ASSERT_TRUE(Plays("idle"));
    StepSeconds(0.8f);
    // The hit lands 0.8 s into the idle phase, and dying must win over going down again.
    Hit(*monster, 1000);
    EXPECT_TRUE(StepUntil([&] { return !monster; }, 1)) << "it burrowed instead of dying";
}

TEST_F(AmbushersTest, TheGobyLobsToBothSidesOnLandingAndThenRests)
{
    monster = Spawn("monsters/flame-goby");
    MoveHero({-5.5f, 0});
    ASSERT_TRUE(Plays("up"));
    // The hero leaves in mid-hop, yet the landing and both shots must still follow.
    MoveHero({100, 100});
    ASSERT_TRUE(Plays("landing"));
    EXPECT_EQ(Journal::Count("shakeCameraWeakEvent"), 1);
    const Vec2 start = monster->GetCenterPos();
    const auto bullets = Bullets();
    ASSERT_THAT(bullets, testing::SizeIs(2));
    StepSeconds(0.5f);
    // The half second before this lets the shots climb first; at launch they are still near the
    // start height and the condition would hold too early. It then catches them on the way down,
    // 2.5 to each side.
    ASSERT_TRUE(StepUntil([&] { return bullets[0]->Position().y < start.y + 0.45f; }));
    EXPECT_NEAR(bullets[0]->Position().x, start.x - 2.5f, 0.2f);
    EXPECT_NEAR(bullets[1]->Position().x, start.x + 2.5f, 0.2f);

    // The goby has to become ready between 0.9 and 1.4 s after the hero is back in reach.
    MoveHero(monster->Position().XY() + kRight * 5);
    EXPECT_FALSE(Plays("ready", 0.9f));
    EXPECT_TRUE(Plays("ready", 0.5f));
}

TEST_F(AmbushersTest, OneHopOfTheGobyInThreeIsARetreat)
{
    monster = Spawn("{extends: monsters/flame-goby, KVMonsterFlameGoby: {m_attackCooldown: 0, m_jumpForce: 6}}");
    MoveHero({4, 0});
    int retreats = 0;
    for (int hop = 0; hop < 90; ++hop) {
        ASSERT_TRUE(Plays("ready"));
        // Going back to the origin before each hop keeps the hero on the right, so a negative
        // speed always means a retreat.
        monster->Object().SetPosition(Vec3());
        ASSERT_TRUE(Plays("up"));
        retreats += monster->myRigidbody->Velocity().x < 0;
    }
    // A third of 90 hops is 30. With independent random choices the standard deviation is about
    // 4.5, so the margin of 12 is some 2.7 times that.
    EXPECT_NEAR(retreats, 30, 12);
}

TEST_F(AmbushersTest, TheGobyIsStunnedByAWallInMidHop)
{
    // The walls are 1 wide and centred 1.6 from the middle, which leaves a shaft from -1.1 to 1.1,
    // too narrow for a full hop.
    Add("{layer: ground, BoxCollider: {size: [1, 8]}}", {-1.6f, 4});
    Add("{layer: ground, BoxCollider: {size: [1, 8]}}", {1.6f, 4});
    monster = Spawn("monsters/flame-goby");
    MoveHero({4, 0});
    ASSERT_TRUE(Plays("hit", 40));
    // Being above 1 shows that the stun began in the air and not on landing.
    EXPECT_GT(monster->Position().y, 1);
    EXPECT_EQ(Journal::Count("shakeCameraEvent"), 1);
    EXPECT_TRUE(Plays("landing", 1));
}

TEST_F(AmbushersTest, TheGobyAndTheGolemShootUnderTheTopmostObjectOfTheirHierarchy)
{
    // The extra group gives the shooters a parent that is not the root, so that a shot placed
    // under the direct parent would be noticed.
    const Ref<SceneObject> group = Add("{name: group, at: [0, 0.5]}");
    monster = Place("monsters/flame-goby", {0, 0}, group)->Get<KVObjectMonster>();
    MoveHero({-5.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return !Bullets().empty(); }, 10));
    for (const Ref<KVEnemyBullet>& bullet : Bullets())
        EXPECT_EQ(bullet->Parent(), level->Root());
    monster->Object().DestroyNow();

    monster = Place("monsters/flame-golem", {0, 0}, group)->Get<KVObjectMonster>();
    MoveHero({5, 0});
    Ref<KVEnemyPhysicBoulder> boulder;
    // The assignment is intended: it keeps the boulder that ended the wait for the check below.
    ASSERT_TRUE(StepUntil([&] { return bool(boulder = level->Root()->GetInChildren<KVEnemyPhysicBoulder>()); }, 10));
    EXPECT_EQ(boulder->Parent(), level->Root());
}

TEST_F(AmbushersTest, TheGolemFacesAlongItsPathAndStopsToBowlAtTheHero)
{
    monster = Spawn("monsters/flame-golem", {-2, 0});
    for (const int direction : {-1, 1, -1}) {
        ASSERT_TRUE(StepUntil([&] { return monster->Direction() == direction; }));
        // The golem turns at the ends of its path. Facing -1 is first seen at x = 2, after the
        // flight from -2, and facing 1 at x = -2.
        EXPECT_LT(Distance(monster->Position(), {direction * -2.0f, 0.4f}), 0.1f);
    }
    MoveHero({7, 0});
    ASSERT_TRUE(StepUntil([&] { return bool(level->Root()->GetInChildren<KVEnemyPhysicBoulder>()); }));
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 2));
    // It bowls from the end of the path nearer to the hero, who stands at 7.
    EXPECT_NEAR(monster->Position().x, 2, 0.15f);
}

TEST_F(AmbushersTest, AGolemThatLosesTheHeroDuringAThrowFloatsOnAfterIt)
{
    monster = Spawn("monsters/flame-golem", {-2, 0});
    MoveHero({7, 0});
    ASSERT_TRUE(Plays("attack"));
    MoveHero({100, 100});
    ASSERT_TRUE(StepUntil([&] { return monster->skeleton->Animation() != "attack"; }, 3));
    const float stopped = monster->Position().x;
    // Moving more than 1 away from where the throw ended shows that the golem has taken up its
    // path again.
    EXPECT_TRUE(StepUntil([&] { return std::abs(monster->Position().x - stopped) > 1; }, 3));
}

TEST_F(AmbushersTest, TheGolemBowlsOncePerEntryAtAHeroWhoStaysInItsRange)
{
    // As shipped, and with its own defaults for what the content may leave out.
    for (const char* golem : {"monsters/flame-golem",
                              "{extends: monsters/flame-golem, KVMonsterFlameGolem: {m_moveTime: 4, m_atkDelayTime: 1, "
                              "m_activeRangeSize: [1, 1], m_activeRangeOffset: [0, 0]}}"}) {
        SCOPED_TRACE(golem);
        monster = Spawn(golem, {-2, 0});
        int attacks = 0;
        const auto countFor = [&](float seconds) {
            // Counts only changes from not attacking to attacking. The exchange yields the last
            // frame's state while storing the current one, and an attack already running when the
            // count starts is left out.
            for (bool was = monster->IsAttacking(); seconds > 0; seconds -= Clock::Delta(), Step())
                attacks += !std::exchange(was, monster->IsAttacking()) && monster->IsAttacking();
        };
        MoveHero(monster->Position().XY());
        // The hero stays inside the range for all 8 s, so a golem that attacked again on a timer
        // would be counted more than once.
        countFor(8);
        EXPECT_EQ(attacks, 1);
        MoveHero({100, 100});
        countFor(1);
        MoveHero(monster->Position().XY());
        countFor(3);
        // The count carries on from before: leaving for a second and coming back adds exactly one
        // attack.
        EXPECT_EQ(attacks, 2);
        monster->Object().Destroy();
        Step();
    }
}

TEST_F(AmbushersTest, AKilledGolemDiesOnTheGroundOrAfterFallingIntoAPit)
{
    monster = Spawn("monsters/flame-golem", {0, 4});
    Step(5);
    Hit(*monster, 1000);
    // The golem is hit in the air at about 4, and the kill must not be reported before it has come
    // down.
    EXPECT_EQ(Journal::Count("killMonsterEvent"), 0);
    ASSERT_TRUE(Plays("die", 1));
    EXPECT_LT(monster->Position().y, 0.35f);

    monster = Spawn("monsters/flame-golem", {50, 4});
    Hit(*monster, 1000);
    EXPECT_TRUE(StepUntil([&] { return !monster; }, 4));
    // The count covers both golems, so each death is reported once, including the one that fell
    // without reaching ground.
    EXPECT_EQ(Journal::Count("killMonsterEvent"), 2);
}

TEST_F(AmbushersTest, TheMinesFuseAlwaysKillsItAndItsBlastLightsTheNext)
{
    monster = Spawn("{extends: monsters/ground-boom, KVMonsterGroundBoom: {maxHP: 10.5, canBeKnockback: false}}");
    const auto next = Spawn("monsters/ground-boom", {1.5f, 0});
    MoveHero({-1.5f, 0});
    Hit(*monster, 1000);
    StepSeconds(2.8f);
    Hit(*monster, 1000);
    // The second hit comes while the fuse burns and must not cost any health.
    EXPECT_EQ(monster->currentHP(), monster->maxHP);
    // The immunity outlasts the 0.3 s left for the fuse, so the mine's own death has to get
    // through it.
    monster->Immunity(0.5f);
    ASSERT_TRUE(Plays("die", 0.3f));
    // The hero is unhurt when "die" begins, because the blast comes later in that animation.
    EXPECT_TRUE(wounds.empty());

    ASSERT_TRUE(StepUntil([&] { return !monster; }));
    ASSERT_THAT(wounds, testing::SizeIs(1));
    EXPECT_EQ(wounds.front().damage, 30);
    // The second mine was never hit directly; the blast from 1.5 away is what lit it.
    EXPECT_EQ(next->skeleton->Animation(), "danger");
    next->Object().Send("OnBounce", Vec2(1, 12));
    EXPECT_EQ(next->myRigidbody->Velocity(), Vec2(1, 12));
}

using AmbushersInLevelTest = GameTest;

// The top of the scene lies above the level and stays when the player leaves it: a shot made there would go on.
TEST_F(AmbushersInLevelTest, TheGobyAndTheGolemShootUnderTheLevelsTopAndTheirShotsLeaveWithIt)
{
    PlayLevel(R"(
extends: levels/spring
map: |
  ..H.........................................
  ############################################
objects:
  - {name: group, at: [0, 2], children: {golem: {extends: monsters/flame-golem, at: [12, 0]},
                                          goby: {extends: monsters/flame-goby, at: [32, 0]}}})");
    std::vector<Ref<SceneObject>> shots;
    // The last parameter is generic because the two calls return lists of different projectile
    // types.
    const auto shoot = [&](const char* shooter, Vec2 offset, auto shotsOf) {
        Hero().SetPosition(Named(fmt::format("group/{}", shooter)).Position().XY() + offset);
        ASSERT_TRUE(StepUntil([&] { return !shotsOf().empty(); }, 10)) << shooter;
        for (const auto& shot : shotsOf()) {
            EXPECT_EQ(shot->Parent(), &Level()) << shooter;
            // The scene object is kept, not the projectile component, so both kinds fit in one
            // list and can be checked after the level has gone.
            shots.push_back(&shot->Object());
        }
    };
    shoot("golem", {5, 0}, [] { return World::FindAll<KVEnemyPhysicBoulder>(); });
    shoot("goby", {-5.5f, 0}, [] { return World::FindAll<KVEnemyBullet>(); });

    // Leaving the level must destroy every shot collected above, which turns the references false.
    GoHome();
    for (const Ref<SceneObject>& shot : shots)
        EXPECT_FALSE(shot);
}

} // namespace
} // namespace kivra
