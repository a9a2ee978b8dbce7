/*
 * Checks the hero's swings, hits, death and revival through its state, its animation and the flags
 * in KVGameModel. Tests start actions by key or by raising InputController's events, then step
 * until the state returns to Other, which means that the hero is free again. Since the flags are
 * static, they outlast the hero, and some tests have to reset or check them by hand.
 */
#include "game/hero/weapons/Weapon.h"
#include "tests/game/hero/HeroTest.h"

#include <random>

namespace kivra {
namespace {

using enum KVPlayerState;

class HeroActionsTest : public HeroTest {
protected:
    static int Combo() { return Stats().weapon->comboIndex(); }
    static bool Becomes(KVPlayerState state, float seconds = 2)
    {
        return StepUntil([=] { return State() == state; }, seconds);
    }
};

TEST_F(HeroActionsTest, PressesDuringASwingQueueOneMoreAndAPauseEndsTheCombo)
{
    // The first press starts a swing and the other two together queue a single one, so the index,
    // which counts from 0, ends at 1. After the pause it is -1, meaning no combo.
    for (int press = 0; press < 3; ++press)
        Press(Key::S);
    Press(Key::Space);
    ASSERT_TRUE(Becomes(Other)) << "a jump must not take the swing's ending away";
    EXPECT_EQ(Combo(), 1);
    StepSeconds(1.1f);
    EXPECT_EQ(Combo(), -1);
}

TEST_F(HeroActionsTest, TheThirdBlowTakesAHitWithoutFlinchingOrImmunity)
{
    for (int blow = 0; blow < 3; ++blow) {
        // Waiting for the swing to end makes each press a blow of its own, so the third has index
        // 2.
        ASSERT_TRUE(Becomes(Other));
        Press(Key::S);
    }
    ASSERT_EQ(Combo(), 2);
    // Both hits must cost their 10 points; immunity after the first would leave a loss of only 10.
    Hit(10, Named("wall"));
    Hit(10, Named("wall"));
    EXPECT_EQ(State(), Fight);
    EXPECT_EQ(KVGameModel::hp(), KVGameModel::max_hp - 20);
    Hit(9999);
    EXPECT_EQ(State(), Lock);
}

TEST_F(HeroActionsTest, AHitThrowsTheHeroBackAndProtectsItUntilTheBlinkingEnds)
{
    Hold(Key::Right);
    Step(5);
    Hit(10, Named("wall"));
    Step(5);
    EXPECT_EQ(State(), Hurt);
    EXPECT_LT(Velocity().x, -5);
    ASSERT_TRUE(Becomes(Other));
    EXPECT_LT(At().x, 9.1) << "it does not run back while it is hurt";
    Release(Key::Right);
    // Protection outlasts the hurt state: it is still on after 0.8 seconds and gone after 1.3.
    StepSeconds(0.8f);
    EXPECT_EQ(Velocity().x, 0) << "a key released as the hurt ends";
    EXPECT_TRUE(KVGameModel::immunity);
    EXPECT_EQ(The<Skeleton>("hero/skeleton").Animation(1), "blink_hurt");
    StepSeconds(0.5f);
    EXPECT_FALSE(KVGameModel::immunity);

    const Ref<SceneObject> bullet = SceneObject::Create("bullet");
    Hit(10, bullet);
    // The attacker goes before the steps in which the throw would take place.
    bullet->DestroyNow();
    Step(3);
    EXPECT_EQ(Velocity().x, 0) << "an attacker that is gone throws nobody";
}

TEST_F(HeroActionsTest, NoActionsEndingFreesADeadOrFinishedHero)
{
    const std::function<void()> actions[] = {
        [] { InputController::propelSkillAction.Raise(); },
        [] { InputController::rollingSkillAction.Raise(); },
        [] { InputController::kickAction.Raise(); },
        [] { InputController::fightAction.Raise(); },
        [] { Hit(1); },
    };
    const auto revive = [] {
        GameController::loadSavePointEvent.Raise(Vec2(10, 0));
        KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
        KVGameModel::immunity = false;
        StepSeconds(2);
    };
    for (const auto& begin : actions) {
        begin();
        Step(2);
        ASSERT_NE(State(), Other);
        // An action or the small hit may have left the hero immune, and then the fatal blow would
        // not count.
        KVGameModel::immunity = false;
        Hit(9999);
        // The second gives the interrupted action time to end, which must not take the hero out of
        // Lock.
        StepSeconds(1);
        EXPECT_EQ(State(), Lock);
        EXPECT_EQ(Animation(), "dead");
        revive();
        ASSERT_EQ(State(), Other);
    }

    InputController::propelSkillAction.Raise();
    PutAt({10, 6});
    GameController::finishEvent.Raise({}, {});
    Step(5);
    EXPECT_NE(Animation(), "finish") << "not before it has landed";
    StepSeconds(1.5f);
    EXPECT_EQ(State(), Lock);
    EXPECT_EQ(Animation(), "finish");
}

TEST_F(HeroActionsTest, ControlComesBackWhenTheRevivedHeroLands)
{
    std::vector<float> resumedAt;
    GameController::resumePlayerEvent.Add([&] { resumedAt.push_back(At().y); });
    Hit(9999);
    PutAt({10, 9});
    GameController::loadSavePointEvent.Raise(Vec2(10, 9));
    StepSeconds(3);
    // Exactly one resume, at floor height: control given back at the save point itself would show
    // as 9.
    EXPECT_THAT(resumedAt, testing::ElementsAre(testing::FloatNear(0, 0.05f)));
}

TEST_F(HeroActionsTest, ADestroyedHeroLeavesNoFlagsBehind)
{
    Press(Key::D);
    ASSERT_TRUE(KVGameModel::rolling);
    KVGameModel::isHurting = true;
    Named("hero").DestroyNow();
    EXPECT_FALSE(KVGameModel::rolling || KVGameModel::isHurting);
    Press(Key::Space);
}

TEST_F(HeroActionsTest, MashedKeysNeverLeaveItStuckAndPlayOutTheSameTwice)
{
    const auto mash = [this] {
        NewWorld();
        Build();
        // A wall from x = -2 to 0 closes the open left end of the ground, so that the mashing
        // cannot run the hero off it.
        Load("{layer: ground, tag: ground, at: [-1, 20], BoxCollider: {size: [2, 44]}}");
        Named("hero").Send("OnActivateDash", true);
        const std::array keys{Key::Left, Key::Right, Key::Space, Key::S, Key::A, Key::D};
        // The default seed gives the same numbers each time, so both runs get the same input and
        // may be compared exactly.
        std::minstd_rand dice;
        std::vector<float> restingPlaces;
        for (int round = 0; round < 40; ++round) {
            for (int frame = 0; frame < 120; ++frame, Step()) {
                const size_t roll = dice() % 100;
                // Of 100 rolls, 36 work a key: roll / 6 picks it and an odd roll presses it. A 14
                // releases Space and a 15 presses it. The next three rolls cause a hit, a dash and
                // a bounce; the rest do nothing.
                if (roll < 36)
                    Input::SetKey(keys[roll / 6], roll % 2);
                else if (roll == 36)
                    Hit(1, Named("wall"));
                else if (roll == 37)
                    InputController::dashAction.Raise();
                else if (roll == 38)
                    Named("hero").Send("OnBounce", Vec2(3, 15));
            }
            // Keys still down would keep the hero moving, and a roll may need its cancel event
            // before it ends, so both come before the rest.
            std::ranges::for_each(keys, Release);
            Step(2);
            InputController::cancelRollingSkillAction.Raise();
            StepSeconds(3);
            EXPECT_TRUE(State() == Other && Animation() == "idle" && Velocity().Length() < 0.01f) << round;
            EXPECT_FALSE(KVGameModel::immunity) << round;
            restingPlaces.push_back(At().x);
        }
        return restingPlaces;
    };
    EXPECT_EQ(mash(), mash());
}

} // namespace
} // namespace kivra
