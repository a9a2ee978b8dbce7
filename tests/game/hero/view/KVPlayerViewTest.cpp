/*
 * Checks what the hero shows and how it bends time: hit freezes, dash slow motion, health bars,
 * skins, shield, magnet and card texts. Tests raise the game's events or send animation messages
 * to the hero, step frames and read the scene. The clock's scale is shared by the whole game, so
 * several tests make sure that an effect hands it back, or leaves it alone when something else has
 * changed it. Delayed effects are checked on both sides of their moment.
 */
#include "game/hero/view/KVPlayerView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/DamageDisplay.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/weapons/Weapon.h"
#include "tests/game/hero/HeroTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class KVPlayerViewTest : public HeroTest {
protected:
    static bool Shown(const std::string& path) { return Named("hero/" + path).Active(); }
    static float Fill(const std::string& bar) { return The<Image>("hero/status/frame/" + bar).fillAmount; }
    static const std::vector<std::string>& Skins() { return The<Skeleton>("hero/skeleton").Skins(); }
    static bool Freezes()
    {
        // Stepping goes on while the scale is zero, so frames can still be counted during a
        // freeze.
        return StepUntil([] { return Clock::TimeScale() == 0; }, 1);
    }
};

TEST_F(KVPlayerViewTest, AHitFreezesTheGameAndDrainsTheBarBeforeItsTrail)
{
    Hit(KVGameModel::max_hp / 2, SceneObject::Create("attacker"));
    EXPECT_EQ(The<Label>("hero/status/frame/number").Text(), std::to_string(KVGameModel::hp()));
    ASSERT_TRUE(Freezes());
    EXPECT_TRUE(World::FindByName("hurt-spark"));
    // The freeze must last through these 18 frames and be over within the next 0.6 s. By then the
    // bar has dropped to half while the trail is still full; it follows during the second after.
    Step(18);
    EXPECT_EQ(Clock::TimeScale(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Fill("fill"), 0.5f);
    EXPECT_EQ(Fill("trail"), 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Fill("trail"), 0.5f);
}

TEST_F(KVPlayerViewTest, AHeroDestroyedInAFreezeGivesTheTimeBack)
{
    const Ref<SceneObject> attacker = SceneObject::Create("attacker");
    Hit(10, attacker);
    // The attacker is gone before the freeze begins. The freeze still has to come, only without
    // the spark.
    attacker->DestroyNow();
    ASSERT_TRUE(Freezes());
    EXPECT_FALSE(World::FindByName("hurt-spark"));
    Named("hero").DestroyNow();
    // No frame is stepped in between: destroying the hero itself must restore the scale, as
    // nothing would be left to end the freeze.
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(KVPlayerViewTest, TheEndOfADashSlowMotionLeavesAPauseInPlace)
{
    for (const bool paused : {false, true}) {
        Named("hero").Send("OnDashContinue");
        EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.2f);
        // The slow motion ends within the 40 frames. It may set the scale back to 1 only if the
        // scale is still its own; a pause set meanwhile has to stay at 0.
        if (paused)
            Clock::SetTimeScale(0);
        Step(40);
        EXPECT_EQ(Clock::TimeScale(), paused ? 0 : 1);
    }
}

TEST_F(KVPlayerViewTest, ALateEndOfASwingOrAHurtLeavesAFinishedHeroLocked)
{
    PutAt({10, 30});
    InputController::fightAction();
    Step(3);
    // The level is finished three frames into the swing, so the swing's end and the hurt message
    // arrive with the hero already locked. Neither may return it to a playable state.
    GameController::finishEvent({}, {});
    StepSeconds(0.7f);
    Named("hero").Send("OnStateExit", "Hurt-1");
    EXPECT_EQ(State(), KVPlayerState::Lock);
}

TEST_F(KVPlayerViewTest, DeathAsksForARestartOnceAndARevivalShowsTheHeroAgain)
{
    GameController::Init();
    MainModel::totalHeart = 3;
    Hit(9999);
    Step(3);
    EXPECT_FALSE(Shown("status/frame"));
    StepSeconds(1);
    // The heart is not taken with the blow but between about 1 and 4 s later, and the count drops
    // by one only.
    EXPECT_EQ(MainModel::totalHeart, 3);
    StepSeconds(3);
    EXPECT_EQ(MainModel::totalHeart, 2);

    GameController::buffHeartEvent({20, 0});
    EXPECT_EQ(At(), Vec2(20, 0));
    GameController::loadSavePointEvent({});
    Step(5);
    // The hero stays transparent for the first frames after being moved to the save point and is
    // visible again 6 frames later.
    EXPECT_EQ(The<Skeleton>("hero/skeleton").color.a, 0);
    Step(6);
    EXPECT_EQ(The<Skeleton>("hero/skeleton").color.a, 1);
    EXPECT_TRUE(Shown("status/frame"));
}

TEST_F(KVPlayerViewTest, EquippingDressesTheHeroAndShowsOnlyAGainInHitPoints)
{
    EXPECT_THAT(Skins(), ElementsAre("1"));
    MainController::equipWeaponEvent("wp2");
    EXPECT_THAT(Skins(), ElementsAre("1", "wp2"));
    EXPECT_TRUE(Shown("status/gain"));
    EXPECT_EQ(The<Label>("hero/status/gain").Text(), "+40");
    StepSeconds(1);

    MainController::equipWeaponEvent("unheard-of");
    Step();
    // An unknown name falls back to wp0. That brings no gain to show, and the old weapon object
    // has to go, so one Weapon is left.
    EXPECT_FALSE(Shown("status/gain"));
    EXPECT_EQ(Stats().weapon->skin, "wp0");
    EXPECT_EQ(World::FindAll<Weapon>().size(), 1u);

    GameController::ChangeSkin("2");
    // The body skin changes while the weapon's skin stays on.
    EXPECT_THAT(Skins(), ElementsAre("2", "wp0"));
}

TEST_F(KVPlayerViewTest, EffectsAndLoopsCleanUpAfterThemselves)
{
    Place("core/sound-manager");
    StepSeconds(1);
    // Taken after the sound manager has had a second to settle, so the same count at the end means
    // that each effect and sound object was removed.
    const int objects = World::Current().ObjectCount();
    SceneObject& hero = Named("hero");
    for (const int index : {0, 1, 2})
        hero.Send("OnJumpView", index);
    EXPECT_EQ(World::FindAll<Skeleton>().size(), 3u);
    for (const char* message : {"OnBeatNormal", "OnBeatCritical", "OnBeatWall", "OnDashContinue"})
        hero.Send(message);
    EXPECT_EQ(Clock::TimeScale(), 0.2f);
    // Slide is entered twice but left once, and rolling below is started twice and stopped once. A
    // second start must not leave behind a loop that nobody stops.
    for (const char* message : {"OnStateEnter", "OnStateEnter", "OnStateExit"})
        hero.Send(message, "Slide");
    for (const bool rolling : {true, true, false}) {
        The<KVPlayerView>().PlayRollingGroundSound(rolling);
        The<KVPlayerView>().PlayRollingBgSound(rolling);
    }
    KVGameController::updatePlayerHpEvent(1, 2);
    KVGameController::DisplayHealthText(5);
    GameController::ChangeSkin("2");

    StepSeconds(5);
    EXPECT_EQ(World::Current().ObjectCount(), objects);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(KVPlayerViewTest, APoppedShieldRegrowsAfterTenSecondsButNotDuringAHurt)
{
    const std::string shield = "shield-mount/shield";
    GameController::BubbleShield(true);
    const Vec3 rest = Named("hero/" + shield).LocalPosition();
    GameController::Use3rdAttack();
    StepSeconds(0.4f);
    // The third attack carries the shield to this place by 0.4 s, and 0.3 s later it is back at
    // rest.
    EXPECT_EQ(Named("hero/" + shield).LocalPosition(), Vec3(-0.76f, 1.79f, 0));
    StepSeconds(0.3f);
    EXPECT_EQ(Named("hero/" + shield).LocalPosition(), rest);

    KVGameController::ShieldOff();
    StepSeconds(9.8f);
    // The ten seconds run out during the hurt, at 9.8 + 0.2 s. The shield then waits and returns
    // on the first frame after the hurt ends, without a new countdown.
    KVGameModel::isHurting = true;
    StepSeconds(1);
    EXPECT_FALSE(Shown(shield) || KVGameModel::shield);
    KVGameModel::isHurting = false;
    Step();
    EXPECT_TRUE(Shown(shield) && KVGameModel::shield);

    KVGameController::ShieldOff();
    // Taking the shield away also cancels the regrowth that ShieldOff has just started, so nothing
    // appears after 11 s.
    GameController::DeactiveBubbleShield();
    StepSeconds(11);
    EXPECT_FALSE(Shown(shield) || KVGameModel::shield);
}

TEST_F(KVPlayerViewTest, ATimedMagnetEndsUnlessThePermanentOneHasCome)
{
    GameController::ActiveMagnetInTimes(1);
    EXPECT_TRUE(Shown("magnet"));
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown("magnet"));

    GameController::ActiveMagnetInTimes(1);
    // The permanent magnet arrives while the timer is running, and the timer's end must not switch
    // it off.
    GameController::ActiveMagnet();
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("magnet"));
}

TEST_F(KVPlayerViewTest, CardsGrantTheirTextsHeartsAndHitPoints)
{
    const int hearts = MainModel::totalHeart;
    GameController::displayIconInGameSceneEvent(ItemType::BubbleShield, {}, false, false);
    GameController::displayIconInGameSceneEvent(ItemType::Increase20CriticlaRate, {}, false, false);
    GameController::AddHeartFromShop(2);
    // The hearts come with a delay: not yet at 0.9 s, both there by 2.1 s.
    StepSeconds(0.9f);
    EXPECT_EQ(MainModel::totalHeart, hearts);
    StepSeconds(1.2f);
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
    // Two cards were shown but only one text exists, because the shield card has none.
    ASSERT_EQ(World::FindAll<DamageDisplay>().size(), 1u);
    EXPECT_EQ(The<DamageDisplay>().Get<Label>()->Text(), "+20% Crits");

    const int before = KVGameModel::hp();
    // The bonus is set first, since the call below reads it and raises the hit points at once.
    BuffManager::bonusHealth = 50;
    GameController::AnimationGetItem(ItemType::Increase50Health, {});
    EXPECT_EQ(KVGameModel::hp(), before + 50);
}

} // namespace
} // namespace kivra
