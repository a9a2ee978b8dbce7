/*
 * Checks damage dealt by touch: the level bonus on copied hurt boxes, the protection a roll gives,
 * and a hitter meant for crates alone. The fixture gathers the hero's wounds, so most checks move
 * the hero into an area, let time pass and read the list.
 */
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

using ContactDamageTest = ArenaTest;

// Answers true to IsCrate, so the box hitter has something it may break.
class TestCrate final : public KVObjectInteractive {
    bool IsCrate() const override { return true; }
};
REGISTER_COMPONENT(TestCrate);

TEST_F(ContactDamageTest, ACopyDealsItsBasePlusTheLevelBonusOnceAsItsOwnAttacker)
{
    MainModel::gameInfo->level = 2;
    const auto source = Spawn<KVObjectDealDamage>("monsters/hurt-box", {5, 1});
    // Neither setting the base twice nor copying may add the bonus again: 20 at level 2 gives 22.
    source->UpdateDamage(20);
    source->UpdateDamage(20);
    const auto copy = Instantiate(source, Vec3(0, 1.2f, 0), level);
    MoveHero({0, 0});
    StepSeconds(1);
    ASSERT_EQ(wounds.size(), 1u);
    EXPECT_EQ(wounds[0].damage, 22);
    EXPECT_EQ(wounds[0].attacker, &copy->Object());

    // In boss mode a fresh copy carries the plain 20, without the bonus.
    MainModel::gameInfo->playMode = PlayMode::Boss;
    EXPECT_EQ(Instantiate(source)->Record().damage, 20);
}

TEST_F(ContactDamageTest, ARollingHeroPassesBodiesButNotDamageOverTime)
{
    KVGameModel::rolling = true;
    Add("monsters/hurt-box", {0, 1});
    Add("{BoxCollider: {isTrigger: true}, KVObjectDealDamageOverTime: {m_damage: 3}}", {0, 1});
    MoveHero({0, 0});
    StepSeconds(1.3f);
    // The three wounds come from the lasting area; the hurt box in the same place adds none during
    // the roll.
    ASSERT_EQ(wounds.size(), 3u);
    EXPECT_EQ(wounds[0].damage, 3);
}

TEST_F(ContactDamageTest, ABoxHitterBreaksCratesAndNothingElse)
{
    const auto pig = Spawn("monsters/bone-pig");
    const auto crate = Spawn<TestCrate>("{extends: monsters/hittable, layer: box, vars: {rig: rigs/bone-pig}, "
                                        "TestCrate: {replaces: KVObjectInteractive}}",
                                        {-3, 0});
    Add("{BoxCollider: {size: [10, 2], isTrigger: true}, KVObjectBoxHitter: {}}");
    Step(3);
    EXPECT_TRUE(crate->isDead());
    EXPECT_EQ(pig->currentHP(), pig->maxHP);
}

} // namespace
} // namespace kivra
