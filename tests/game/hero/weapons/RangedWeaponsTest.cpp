/*
 * Checks the hero's ranged weapons and pets by playing them: weapons are equipped through the
 * game's event, attacks are pressed and released, simulated time is stepped, and then lost health,
 * live projectiles and hero state are read back. The fixture switches criticals off so that weapon
 * damage is exact, and its posts stand still so that reach can be tested by distance. Equipment,
 * bonuses and pets live in shared game state, so the order of the calls inside a test matters. The
 * pet tests reuse the same fixture under another name.
 */
#include "game/hero/weapons/RangedWeapons.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/pets/Pet.h"
#include "game/hero/pets/PetBullet.h"
#include "game/hero/weapons/WeaponProjectiles.h"
#include "tests/game/hero/HeroTest.h"

namespace kivra {
namespace {

class RangedTest : public HeroTest {
protected:
    // The bonus is added to a base chance of a few percent, so -100 keeps a weapon's roll from
    // ever being critical.
    RangedTest() { BuffManager::bonusCriticalRate = -100; }

    // The equip event takes a skin name, so the enum value is looked up in the config first. The
    // three steps let the swap happen before the hero's weapon is read; ask again after another
    // Equip instead of keeping the old reference.
    static Weapon& Equip(WeaponName name)
    {
        MainController::equipWeaponEvent(ConfigLoader::config->GetWeapon(name)->weaponSkinName);
        Step(3);
        return *Stats().weapon;
    }
    /// Something to hit, that far from the hero, which stays where it is.
    Ref<KVObjectInteractive> Post(Vec2 offset)
    {
        // A kinematic body without knockback keeps its distance however often it is hit, and 9999
        // health leaves room to add up many blows.
        const auto post =
            Load(R"({extends: monsters/hittable, layer: monster, vars: {rig: rigs/bone-pig}, Body: {type: Kinematic},
                                   KVObjectInteractive: {maxHP: 9999, canBeKnockback: false}})");
        post->SetPosition(At() + offset);
        return post->Get<KVObjectInteractive>();
    }
    // The loss is the sum since the post was made, so a later swing adds to the earlier figure.
    static float Lost(const Ref<KVObjectInteractive>& post) { return post->maxHP - post->currentHP(); }
    // A tap when held is 0; a longer hold lets a weapon that can charge do so. The last wait gives
    // the blow time to play out.
    static void Swing(float held = 0)
    {
        InputController::fightAction();
        StepSeconds(held);
        InputController::fightExitAction();
        StepSeconds(0.62f);
    }
};

TEST_F(RangedTest, EveryWeaponKillsAMonster)
{
    // The range relies on Bamboo being the last enumerator; a weapon added after it would not be
    // tried.
    for (int index = 0; index <= static_cast<int>(WeaponName::Bamboo); ++index) {
        const auto name = static_cast<WeaponName>(index);
        ASSERT_EQ(ConfigLoader::config->GetWeapon(name)->weaponName, name);
        Equip(name);
        const auto pig = Place("monsters/bone-pig")->Get<KVObjectInteractive>();
        // The reference can become empty once the dead pig is removed, so it is tested before
        // isDead().
        for (int swing = 0; swing < 8 && pig && !pig->isDead(); ++swing) {
            // Hero and pig are put back 1.8 apart before each swing, so that knockback or walking
            // cannot spoil the next one.
            KVGameModel::immunity = true;
            PutAt({10, 0});
            pig->Object().SetPosition(Vec2(11.8f, 0));
            Swing();
        }
        EXPECT_TRUE(!pig || pig->isDead()) << EnumName(name);
        StepSeconds(2);
    }
}

TEST_F(RangedTest, TheBowAimsWithinItsConeAndNeverMarksAnArrowCritical)
{
    Equip(WeaponName::Bow);
    // With criticals otherwise certain, a loss of 104 without the critical mark shows that the
    // arrow ignores the roll.
    BuffManager::bonusCriticalRate = 100;
    // Seen from the hero's position the first post is about 21 degrees up (3 over 8) and the
    // second about 40 (3.4 over 4), so the edge of the cone lies between them.
    for (const auto& [offset, lost] : {std::pair(Vec2(8, 3), 104), std::pair(Vec2(4, 3.4f), 0)}) {
        const auto post = Post(offset);
        Swing();
        StepSeconds(1);
        EXPECT_EQ(Lost(post), lost);
        EXPECT_FALSE(post->AttackerCache().critical);
        EXPECT_FALSE(World::Find<Arrow>()) << "a miss drops to the ground";
        post->Object().DestroyNow();
    }
    EXPECT_TRUE(Stats().weapon->canMove());
}

TEST_F(RangedTest, WindsPassThroughAndComeOnEverySwingOrTheLast)
{
    const auto near = Post({1.5f, 0}), far = Post({4, 0}), farther = Post({5, 0});
    // StartHit() is called without a press, so no combo step has been chosen yet and no wind may
    // come.
    Equip(WeaponName::WindySword).StartHit();
    EXPECT_FALSE(World::Find<Wind>()) << "no swing before the first combo step";
    Swing();
    EXPECT_EQ(Lost(near), 26) << "the blade alone";
    EXPECT_EQ(Lost(far), 18);
    EXPECT_EQ(Lost(farther), 18);

    Equip(WeaponName::DanteSword);
    // Losses add up: 18 is left from the first sword, the first two swings add nothing at this
    // distance, and the third adds 58 - 18 = 40.
    for (const int lost : {18, 18, 58}) {
        Swing();
        EXPECT_EQ(Lost(far), lost);
    }
    EXPECT_FALSE(World::Find<Wind>());
}

TEST_F(RangedTest, AWeaponTakenAwayInMidChargeFreesTheHero)
{
    const Weapon& axe = Equip(WeaponName::BattleAxe);
    Hold(Key::S);
    Step(10);
    ASSERT_TRUE(axe.straining());
    // The swap comes while S is still down, so the release reaches a weapon that did not start the
    // charge. The hero must still be able to run afterwards.
    Equip(WeaponName::Bamboo);
    Release(Key::S);
    Hold(Key::Right);
    Step(5);
    EXPECT_GT(Velocity().x, 8);
    EXPECT_EQ(Animation(), "run");
}

TEST_F(RangedTest, AChargeLetGoDuringACutsceneDoesNotOutlastIt)
{
    const Weapon& axe = Equip(WeaponName::BattleAxe);
    Hold(Key::S);
    Step(10);
    ASSERT_TRUE(axe.straining());
    // Input is off when the key comes up, so the charge has to end without an ordinary release;
    // otherwise the hero would stay in it once input returns.
    GameController::ActiveInput(false);
    Release(Key::S);
    Step(5);
    GameController::ActiveInput(true);
    EXPECT_TRUE(StepUntil([] { return State() == KVPlayerState::Other; }, 2));
}

TEST_F(RangedTest, OnlyAFullChargeOnTheGroundLaysTheAxesTrail)
{
    Equip(WeaponName::BattleAxe);
    const auto reached = Post({9.6f, 0}), beyond = Post({11, 0});
    // Neither blow may leave a trail: the first is on the ground but held too briefly, the second
    // is held long enough but made high in the air.
    Swing(0.2f);
    PutAt({10, 200});
    Swing(1);
    EXPECT_FALSE(World::Find<BattleAxeTrail>());

    PutAt({10, 0});
    Land();
    Swing(1);
    StepSeconds(1);
    // The trail's reach ends between 9.6 and 11 from where the hero stood when the posts were
    // placed.
    EXPECT_EQ(Lost(reached), 25);
    EXPECT_EQ(Lost(beyond), 0);
    StepSeconds(3);
    EXPECT_FALSE(World::Find<BattleAxeTrail>());
}

TEST_F(RangedTest, TheAxesTrailLaysAUnitEvery40Milliseconds)
{
    Equip(WeaponName::BattleAxe);
    Land();
    InputController::fightAction();
    StepSeconds(1);
    InputController::fightExitAction();
    ASSERT_TRUE(StepUntil([] { return !!World::Find<BattleAxeTrail>(); }, 1));
    // The spikes are collected as soon as the trail exists, before the later ones have had their
    // turn to appear.
    const auto spikes = World::Find<BattleAxeTrail>()->Object().GetAllInChildren<BattleAxeTrailChild>(true);
    ASSERT_EQ(spikes.size(), 8u);
    const std::vector<float> shown = TimesShown(spikes);
    ASSERT_EQ(shown.size(), spikes.size());
    // Spike 5, for example, is due 0.04 * 5 = 0.2 seconds in; one frame of 1/60 second is allowed
    // either way.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], 0.04f * static_cast<float>(i), 1.0f / 60) << i;
}

using PetTest = RangedTest;

TEST_F(PetTest, EachKindComesOnceFollowsAndKillsAMonster)
{
    for (const PetType type : {PetType::KivraScout, PetType::FlameDragon}) {
        // The second call must not add another pet of the same kind.
        GameController::CreatePet(type);
        GameController::CreatePet(type);
        ASSERT_EQ(World::FindAll<Pet>().size(), 1u);
        PutAt({type == PetType::KivraScout ? 15.0f : 8.0f, 0});
        StepSeconds(1);
        EXPECT_LT(Distance(The<Pet>().Position(), At()), 2.5f);

        const auto pig = Place("monsters/bone-pig", At() + Vec2(5, 0))->Get<KVObjectInteractive>();
        KVGameModel::immunity = true;
        // The hero does not attack here, so the pig's death is the pet's work. Immunity keeps the
        // hero alive meanwhile.
        EXPECT_TRUE(StepUntil([&] { return pig->isDead(); }, 30));
        StepSeconds(3);
        GameController::RemovePet(type);
        Step();
        EXPECT_FALSE(World::Find<Pet>());
    }
}

TEST_F(PetTest, ShootsPastAHiddenTargetWithTheCardsDamageAndOutlivesItsTarget)
{
    PutAt({27, 0});
    Post({7, 0}); // beyond the wall
    const auto seen = Post({-6, 2});
    BuffManager::petDamageBonusPercent = 100;
    GameController::CreatePet(PetType::KivraScout);
    ASSERT_TRUE(StepUntil([&] { return Lost(seen) > 0; }));
    // Waiting stops at the first loss, so one bullet is measured. The pet may still roll a
    // critical, which triples 18 to 54.
    EXPECT_EQ(Lost(seen), seen->AttackerCache().critical ? 54 : 18);

    // The target is removed after the attack has begun but before a bullet exists. No bullet may
    // follow, neither at the lost target nor at the post behind the wall.
    ASSERT_TRUE(StepUntil([] { return The<Pet>().Object().GetInChildren<Skeleton>()->Animation() == "attack"; }));
    seen->Object().Destroy();
    EXPECT_FALSE(StepUntil([] { return !!World::Find<PetBullet>(); }, 3));

    const auto above = Post({1, 4});
    ASSERT_TRUE(StepUntil([&] { return Lost(above) > 0; }));
    const SceneObject& scout = The<Pet>().Object();
    // The scout looks along its negative right axis; a dot product above 0.99 means within about 8
    // degrees of the target. The check after it makes sure that turning has not left it upside
    // down.
    EXPECT_GT(Dot(-scout.Right(), (above->GetCenterPos() - scout.Position()).XY().Normalized()), 0.99f);
    EXPECT_GT(scout.Up().y, 0);
}

TEST_F(PetTest, HoldsFireForABossAndForADeadHero)
{
    const auto shoots = [](float within) { return StepUntil([] { return !!World::Find<PetBullet>(); }, within); };
    Post({6, 0});
    GameController::CreatePet(PetType::FlameDragon);
    GameController::bossAppearEvent();
    // The pause after a boss appears outlasts 7 seconds and is over before 9.
    EXPECT_FALSE(shoots(7));
    EXPECT_TRUE(shoots(2));

    // The bullet just seen gets a second to disappear, or it would be taken for a new shot after
    // the hero's death.
    StepSeconds(1);
    KVGameController::updatePlayerHpEvent(10, 0);
    EXPECT_FALSE(shoots(1.2f));
}

} // namespace
} // namespace kivra
