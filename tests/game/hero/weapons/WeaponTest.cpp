/*
 * Checks the damage, timing and side effects of the melee weapons by swinging them at posts that
 * record each hit. A press and release drive the hero's state machine, the weapon picks its combo
 * step and strikes, and the hit message reaches the log on the post, whose list the tests compare.
 * Weapon bonuses are static and shared, so the fixture starts by ruling criticals out and a test
 * that wants them sets the rate again. Some tests call the weapon's own methods or change its
 * fields to reach cases that plain input would not.
 */
#include "game/combat/KVObjectMonster.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/weapons/MeleeWeapons.h"
#include "tests/game/hero/HeroTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

/// Notes the damage of every hit on its object.
class HitLog final : public Component {
public:
    // Declares OnHit as a message handler, which is how a hit on the object reaches this
    // component.
    static void Describe(Schema<HitLog>& schema) { MESSAGE(OnHit); }

    void OnHit(const DamageDealerInfo& hit) { damages.push_back(hit.damage); }

    std::vector<int> damages;
};
REGISTER_COMPONENT(HitLog);

class WeaponTest : public HeroTest {
protected:
    // The base chance is 6 percent, so adding -100 or 100 puts the sum beyond either end of the
    // range.
    static constexpr int kNeverCritical = -100;
    static constexpr int kAlwaysCritical = 100;

    WeaponTest() { BuffManager::bonusCriticalRate = kNeverCritical; }

    // The steps let the swap finish, so the reference is to the new weapon; fields changed through
    // it belong to that weapon and do not carry over to the next one.
    static Weapon& Equip(const std::string& skin)
    {
        MainController::equipWeaponEvent(skin);
        Step(3);
        return *Stats().weapon;
    }
    /// A post that far ahead of the hero.
    const std::vector<int>& Target(float distance)
    {
        // The returned list belongs to the post's component and keeps growing with later hits, so
        // one reference serves a whole test while the post exists. The post stands at height 0
        // even if the hero is in the air.
        const Ref<SceneObject> post = Load(
            "{extends: monsters/hittable, vars: {rig: rigs/bone-pig}, HitLog: {}, KVObjectInteractive: {maxHP: 9999}}");
        post->SetPosition(Vec2(At().x + distance, 0));
        return post->Get<HitLog>()->damages;
    }
    static void Swing(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            InputController::fightAction();
            InputController::fightExitAction();
            // The next press waits until the hero has left the attack state, so presses do not run
            // together. A failed ASSERT leaves only this helper; the test itself goes on.
            ASSERT_TRUE(StepUntil([] { return State() == KVPlayerState::Other; }));
            Step();
        }
    }
};

TEST_F(WeaponTest, EachWeaponsComboStrikesOncePerSwingAndWraps)
{
    // Four swings go through a combo of three steps and one more: the fourth value equals the
    // first because the combo wraps.
    for (const auto& [skin, expected] : std::map<std::string, std::vector<int>>{
             {"wp0", {20, 20, 30, 20}}, {"wp2", {34, 34, 50, 34}}, {"wp3", {48, 48, 80, 48}}}) {
        PutAt({10, 0});
        Equip(skin);
        const auto& ahead = Target(1.5f);
        const auto& behind = Target(-1.5f);
        // Empties the journal, so that the four camera shakes counted below come from this weapon
        // alone.
        Journal::Take();
        Swing(4);
        EXPECT_EQ(ahead, expected) << skin;
        EXPECT_THAT(behind, ElementsAre());
        EXPECT_EQ(Journal::Count("shakeCameraWeakEvent"), 4);
        EXPECT_EQ(At().x > 10.3f, skin == "wp2") << "only the staff pushes forward";
    }
}

TEST_F(WeaponTest, DamageAndCriticalRolls)
{
    Weapon& hand = *Stats().weapon;
    hand.baseDamage = 4;
    MainModel::evolveAtk = 3;
    BuffManager::damageBonusPercent = 20;
    BuffManager::criticalDamageBonusPercent = 100;
    // The sum (4 + 3) * 1.2 = 8.4 is cut to 8. The critical figure fits 8 * 4 * 2 = 64: the usual
    // fourfold blow, doubled by the 100 percent bonus.
    EXPECT_EQ(hand.attackData().damage, 8);
    EXPECT_EQ(hand.attackDataCritical().damage, 64);

    // The bonus is added to the base of 6, which gives 6, 0 and 100 percent.
    for (const auto& [bonus, percent] : {std::pair(0, 6), std::pair(-6, 0), std::pair(94, 100)}) {
        BuffManager::bonusCriticalRate = bonus;
        int criticals = 0;
        for (int roll = 0; roll < 20000; ++roll)
            criticals += hand.attackData().critical;
        // Of 20000 rolls, 200 make one percent. At 6 percent the standard deviation is about 0.17,
        // so the tolerance is a little under three of them.
        EXPECT_NEAR(criticals / 200.0, percent, 0.45);
    }
}

TEST_F(WeaponTest, TheThirdAttackCardMakesOnlyTheThirdStepCritical)
{
    BuffManager::attack3rdCrit100 = true;
    const auto& hits = Target(1.5f);
    Swing(4);
    // Random criticals are ruled out by the fixture, so 30 * 4 = 120 can come only from the card.
    EXPECT_THAT(hits, ElementsAre(20, 20, 120, 20));
    EXPECT_EQ(Journal::Count("use3rdAttackEvent"), 1);
}

TEST_F(WeaponTest, BambooExplodesOnTheThirdToFifthSwingOfARun)
{
    Equip("wp1");
    const auto& near = Target(2.8f);
    const auto& far = Target(4.5f);
    std::vector<std::pair<size_t, size_t>> counts;
    for (int swing = 0; swing < 7; ++swing) {
        Swing();
        counts.emplace_back(near.size(), far.size());
    }
    // Swings three and four reach just the near post, the fifth reaches both, and the sixth and
    // seventh explode no more. The blade itself does not reach 2.8, so the counts are explosions.
    EXPECT_EQ(counts, decltype(counts)({{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 1}, {3, 1}}));

    StepSeconds(1.2f);
    Swing(2);
    EXPECT_EQ(near.size(), 3u) << "the pause began a new run";
}

TEST_F(WeaponTest, TheMaceStopsTimeOnlyForMonstersAndLetsGoWhenReplaced)
{
    BuffManager::bonusCriticalRate = kAlwaysCritical;
    // Presses without releasing and reports whether the clock came to a full stop within 0.7
    // seconds.
    const auto stops = [] {
        InputController::fightAction();
        return StepUntil([] { return Clock::TimeScale() == 0; }, 0.7f);
    };
    Equip("wp3");
    Target(1.5f);
    // The blow is critical but lands on a plain post, which must not stop time.
    EXPECT_FALSE(stops());

    Load("{extends: monsters/bone-pig, at: [12.3, 0], KVMonsterBonePig: {maxHP: 9999, knockbackStrength: 0}}");
    ASSERT_TRUE(stops());
    StepSeconds(0.8f);
    EXPECT_EQ(Clock::TimeScale(), 1);

    ASSERT_TRUE(stops());
    // The swap happens while time stands still, so the mace has to restore the clock as it goes;
    // nothing else would let the game run on.
    Equip("wp0");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(WeaponTest, AChargeHoldsTheHeroUpAndClimbsToItsLastLevelOnce)
{
    Weapon& staff = Equip("wp2");
    // Turns the staff into a charging weapon with two levels: 10 damage for a plain blow and 90
    // for a full charge, so the damage logged tells which level was reached.
    staff.hasStrain = true;
    staff.strainFreezeTime = 1;
    staff.strainAnimation = "strain";
    staff.strainFullAnimation = "strain_full";
    staff.weaponSkills = {{"attack_1", "attack_air", 0.3f, 10}, {"attack_charged", "attack_charged", 0.1f, 90}};
    int fullCharges = 0;
    staff.strainFullEvent.Add([&] { ++fullCharges; });
    const auto& hits = Target(1.5f);

    PutAt({10, 5});
    InputController::fightAction();
    // This stays just under the freeze time of 1 second, so the hero must still hang near the
    // starting height of 5.
    StepSeconds(0.9f);
    EXPECT_GT(At().y, 4.3f);
    EXPECT_EQ(Animation(), "strain");
    EXPECT_FALSE(staff.canMove());
    Land();
    InputController::fightExitAction();
    EXPECT_TRUE(StepUntil([] { return Clock::TimeScale() < 1; })) << "the charged blow's slow motion";
    StepSeconds(1);
    // The charge is held on after reaching the last level, yet the event may be raised only once.
    EXPECT_EQ(fullCharges, 1);
    EXPECT_THAT(hits, ElementsAre(90));
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(WeaponTest, OnlyTheFirstAttackOfAFallHovers)
{
    Equip("wp3").freezeTime = 0.3f;
    PutAt({10, 60});
    // The first measurement lies inside the 0.3 seconds of hovering. The second wait passes its
    // end, so the next attack is made in the same fall and must not hover again.
    for (const bool hovers : {true, false}) {
        InputController::fightAction();
        const float height = At().y;
        StepSeconds(0.25f);
        EXPECT_EQ(At().y > height - 0.2f, hovers);
        StepSeconds(0.25f);
    }
}

TEST_F(WeaponTest, AWallThrowsTheHeroBack)
{
    Equip("wp3");
    PutAt({29.5f, 0});
    Swing();
    EXPECT_LT(At().x, 29.3f);
}

TEST_F(WeaponTest, MissingStepsClipsAndAreasAreSkipped)
{
    const auto& hits = Target(1.5f);
    for (const char* skin : {"wp0", "wp1", "wp2", "wp3"}) {
        // Without a press there is no current combo step, so StartHit() has to do nothing.
        Equip(skin).StartHit();
        Step(2);
    }
    EXPECT_THAT(hits, ElementsAre()) << "no swing before the first combo step";

    // The three combo steps are empty, with neither clip nor hit area. Five rounds go past the end
    // of the list and through the exploding swings; the test passes if nothing throws or crashes.
    Stats().UpdateWeapon(*Load("Bamboo: {weaponCombos: [{}, {}, {}]}", Named("hero")));
    for (int swing = 0; swing < 5; ++swing) {
        Stats().weapon->ComboUpdate();
        Stats().weapon->StartHit();
        Step(2);
    }
}

} // namespace
} // namespace kivra
