/*
 * Checks what a hit does to anything that can be hurt: numbers, bar and flash, knockback, stun,
 * immunity, death reports and loot. Most tests build a bare target, strike it through Hit and then
 * step the clock to see how the effects run out. Many outcomes depend on both the target's fields
 * and global state, above all the play mode and the level in MainModel::gameInfo, which therefore
 * have to be set before the target is built.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "game/combat/BodyBoundingBox.h"
#include "game/combat/DamageDisplay.h"
#include "game/combat/HurtFlashEffect.h"
#include "game/core/model/MainModel.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

// Builds targets that hang in the air: gravity is off and they appear at height 3, so their speed
// after a hit is the knockback alone.
class HittableTest : public ArenaTest {
protected:
    /// `object` and `fields` are YAML entries for the object and for its KVObjectInteractive.
    Ref<KVObjectInteractive> Target(std::string_view fields = "", std::string_view object = "name: target")
    {
        // Doubled braces come out of fmt::format as single YAML braces. Empty fields give an empty
        // map, but an empty object would leave two commas in a row, so a caller that passes its
        // own must supply at least one entry.
        return Spawn<KVObjectInteractive>(
            fmt::format("{{extends: monsters/hittable, vars: {{rig: rigs/bone-pig}}, Body: {{gravityScale: 0}}, {}, "
                        "KVObjectInteractive: {{{}}}}}",
                        object, fields),
            {0, 3});
    }
};

TEST_F(HittableTest, AHitShowsItsNumberAndTheBarWhoseTrailFollowsLate)
{
    const auto target = Target("maxHP: 100, canBeKnockback: false");
    const SceneObject& bar = Named("hp-bar");
    const Sprite& trail = The<Sprite>("hp-progress-white");
    Hit(*target, 25);
    EXPECT_EQ(The<Label>("damage-number").Text(), "25");
    // A hit of 25 on 100 cuts the bar to three quarters at once. The white trail is still at full
    // width after 0.25 seconds and has caught up by the end of the first second, when the flash
    // and the number are gone too.
    EXPECT_FLOAT_EQ(target->healthProgress->Size().x, 0.75f * KVObjectInteractive::MAX_WIDTH_PROGRESS);
    EXPECT_EQ(target->skeleton->fill.a, 1);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(trail.Size().x, KVObjectInteractive::MAX_WIDTH_PROGRESS);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(trail.Size().x, target->healthProgress->Size().x);
    EXPECT_EQ(target->skeleton->fill.a, 0);
    EXPECT_FALSE(World::Find<FloatingNumber>());

    Hit(*target, 5, true);
    EXPECT_EQ(The<Label>("critical-number").Text(), "5");
    // The bar still shows 1.4 seconds after the second hit and is hidden by 1.6.
    StepSeconds(1.4f);
    EXPECT_TRUE(bar.Active());
    StepSeconds(0.2f);
    EXPECT_FALSE(bar.Active());
}

TEST_F(HittableTest, KnockbackPointsAwayFromTheAttacker)
{
    // Each case gives extra fields, the attacker's place and the expected push. The target is at
    // (0, 3), so an attacker at (2, 9) is above it to the right: the push goes left, and downwards
    // only when onlyKnockbackUp is false.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {"", {-2, 0}, {1, 1}},
        {"", {2, 9}, {-1, 1}},
        {"onlyKnockbackUp: false", {2, 9}, {-1, -1}},
        {"canBeKilled: false", {-2, 0}, {1, 1}},
        {"canBeKnockback: false", {-2, 0}, {}},
    };
    for (const auto& [fields, from, direction] : cases) {
        const auto target = Target(fields);
        MoveHero(from);
        Hit(*target, 1);
        // The push has a speed of 6 whatever the distance, which is about 4.24 along each axis on
        // a diagonal. The empty direction stands for no movement at all.
        EXPECT_NEAR(Distance(target->myRigidbody->Velocity(), direction.Normalized() * 6), 0, 0.001f) << fields;
        // A target that cannot be killed is thrown back like the others but keeps its hit points.
        EXPECT_EQ(target->currentHP() < target->maxHP, target->canBeKilled);
    }
}

TEST_F(HittableTest, TheEndOfAHitStunReplacesNeitherAnAttackNorADeath)
{
    const auto resting = Target();
    const auto attacking = Target();
    const auto dying = Target();
    for (const auto& target : {resting, attacking, dying})
        Hit(*target, 1);
    // The stun ends between 0.8 and 1.1 seconds after the hit. Just before that, each target is
    // given something different to do, and only the one that is neither attacking nor dying may be
    // sent back to idle.
    StepSeconds(0.8f);
    resting->skeleton->Loop("walk");
    attacking->bodyState = KVObjectInteractive::State::Attacking;
    attacking->skeleton->Loop("run");
    Hit(*dying, 1000);
    StepSeconds(0.3f);
    EXPECT_EQ(resting->skeleton->Animation(), "idle");
    EXPECT_EQ(attacking->skeleton->Animation(), "run");
    EXPECT_EQ(dying->skeleton->Animation(), "die");
}

TEST_F(HittableTest, AHitAnimationLeadsBackToIdleAndImmunityIgnoresHitsForItsTime)
{
    const auto target = Target("hitAnimation: hurt");
    // For half a second the body is not simulated and a hit costs nothing. After 0.6 seconds
    // simulation is back, and the next hit plays its animation.
    target->Immunity(0.5f);
    Hit(*target, 1);
    EXPECT_EQ(target->currentHP(), target->maxHP);
    EXPECT_FALSE(target->myRigidbody->IsSimulated());
    StepSeconds(0.6f);
    EXPECT_TRUE(target->myRigidbody->IsSimulated());
    Hit(*target, 1);
    EXPECT_EQ(target->skeleton->Animation(), "hurt");
    StepSeconds(0.5f);
    EXPECT_EQ(target->skeleton->Animation(), "idle");
}

TEST_F(HittableTest, ADeathIsReportedOnceByNameAndPlayMode)
{
    using Names = std::vector<std::string>;
    // In normal mode the monster layer leads to killMonsterEvent and a boss name to killBossEvent,
    // while a plain rat raises just its trigger key. In boss mode the boss name alone is reported,
    // as a mission update.
    const std::tuple<PlayMode, const char*, const char*, Names> cases[] = {
        {PlayMode::Normal, "name: rat, layer: monster", "", {"criticalEffectWhenMonsterDiedEvent", "killMonsterEvent"}},
        {PlayMode::Normal, "name: boss-rat", "deadKeyTrigger: gate", {"triggerEvent", "killBossEvent"}},
        {PlayMode::Normal, "name: rat", "deadKeyTrigger: gate, deadAnimation: ''", {"triggerEvent"}},
        {PlayMode::Boss, "name: boss-rat", "", {"updateMissionInfoInGameSceneEvent"}},
        {PlayMode::Boss, "name: rat", "", {}},
    };
    for (const auto& [mode, object, fields, expected] : cases) {
        MainModel::gameInfo->playMode = mode;
        const auto target = Target(fields, object);
        // Emptying the journal after the target is built leaves only what the two fatal hits
        // raise. The second one strikes a dead target and must add nothing.
        Journal::Take();
        Hit(*target, 1000, true);
        Hit(*target, 1000, true);
        Names raised;
        for (const Journal::Entry& entry : Journal::Take())
            if (entry.name.ends_with("Event"))
                raised.push_back(entry.name);
        EXPECT_EQ(raised, expected) << object << " / " << fields;
        EXPECT_EQ(target->currentHP(), 0);
    }
}

TEST_F(HittableTest, HitPointsGrowWithTheLevelExceptForBoxesAndMounts)
{
    MainModel::gameInfo->level = 2;
    // The base is 50, as the box and the mount show; at level 2 an ordinary target gets 56.
    EXPECT_EQ(Target()->currentHP(), 56);
    EXPECT_EQ(Target("", "layer: box")->currentHP(), 50);
    EXPECT_EQ(Target("", "tag: monster-move-ground")->currentHP(), 50);
    // With maxHP at 0 the ratio would be 0 / 0, yet the width must come out as 0.
    EXPECT_EQ(Target("maxHP: 0", "layer: box")->healthProgress->Size().x, 0);
}

TEST_F(HittableTest, AMonsterKilledThroughItsHitBoxShakesTheCameraAndThrowsItsLoot)
{
    Define("{define: test/loot, active: false, Body: {}}");
    const auto pig = Spawn(R"(
extends: monsters/bone-pig
KVMonsterBonePig: {deadDropItems: [test/loot]}
children: {snout: {KVMonsterBody: {}}}
)");
    // The hit lands on a child's KVMonsterBody and has to be passed on to the pig, whose death
    // causes everything checked below.
    Hit(The<KVMonsterBody>(), 1000);
    EXPECT_EQ(Journal::Count("shakeCameraEvent"), 1);
    // The loot hangs on the level and not on the pig, so it is not removed along with the body.
    EXPECT_EQ(Named("loot").Parent(), level);
    EXPECT_EQ(The<Body>("loot").Velocity().y, 13);
    // The hero stands on the dying pig until it is removed; a dead monster must no longer wound by
    // touch.
    MoveHero({0, 0});
    EXPECT_TRUE(StepUntil([&] { return !pig; }));
    EXPECT_TRUE(wounds.empty());
}

TEST_F(HittableTest, ANegativeFlashCountGivesThreeFlashes)
{
    const auto skeleton = Target()->skeleton;
    auto& flash = The<HurtFlashEffect>();
    flash.flashCount = -1;
    flash.Flash();
    int flashes = 0;
    for (bool lit = false; Clock::Frame() < 30; Step()) {
        // std::exchange returns the previous frame's state, so a flash is counted when it lights
        // up and not again for each frame it lasts.
        const bool wasLit = std::exchange(lit, skeleton->fill.a > 0);
        flashes += lit && !wasLit;
    }
    EXPECT_EQ(flashes, 3);
}

TEST_F(HittableTest, ABoundingBoxBecomesATriggerThatFollowsItsBone)
{
    Add(R"(
{define: test/rig, asset: Rig, art: art/test-figure, animations: {raise: {bones: {arm: {r: [90], sx: [2]}}}}}
---
scale: [-1, 1]
Skeleton: {rig: test/rig, animation: raise}
children:
  arm: {BodyBoundingBox: {m_boneFollow: arm}}
  body: {BodyBoundingBox: {m_boneFollow: body}}
)");
    for (const auto& box : World::FindAll<BodyBoundingBox>())
        box->SetupCollider();
    Step();
    EXPECT_TRUE(The<Collider>("arm").IsTrigger());
    // Raised by 90 degrees and stretched to twice its length, the arm covers heights 1 to 3. The
    // mirrored parent must not disturb this, and the body entry simply ends up without a collider.
    EXPECT_NEAR(The<Collider>("arm").Bounds().min.y, 1, 0.03f);
    EXPECT_NEAR(The<Collider>("arm").Bounds().max.y, 3, 0.03f);
    EXPECT_FALSE(Named("body").Get<Collider>());
}

TEST_F(HittableTest, AFloatingTextLivesForTheTimeItHadAtItsFirstFrame)
{
    const auto text = Spawn<DamageDisplay>("effects/floating-text");
    text->DisplayHealthText(0);
    text->SetTimeDestroy(1.25f);
    StepSeconds(1.2f);
    EXPECT_EQ(The<Label>().Text(), "+0");
    // The lifetime is taken at the first frame. The 1.25 set before it holds, while the 10 set
    // after 1.2 seconds comes too late, and the text is gone by 1.3.
    text->SetTimeDestroy(10);
    StepSeconds(0.1f);
    EXPECT_FALSE(text);
}

} // namespace
} // namespace kivra
