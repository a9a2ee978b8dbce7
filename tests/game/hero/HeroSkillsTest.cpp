/*
 * Drives the hero's two skills, propel on key A and roll on key D, by pressing keys and stepping
 * frames on the stage that HeroTest builds. Trigger boxes placed to the hero's right record the
 * damage they take, while state, speed and the fill of the cooldown masks tell whether a press was
 * accepted. The last two tests turn to the touch pads and to what the control panel shows.
 */
#include "engine/ui/Image.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/hero/boosts/BuffManager.h"
#include "tests/game/hero/HeroTest.h"
#include "tests/support/Fingers.h"

namespace kivra {
namespace {

using enum KVPlayerState;
using testing::ElementsAre;

/// Notes the damage of each hit.
class PunchingBag final : public KVObjectInteractive {
public:
    void OnCreate() override {}
    void OnHit(DamageDealerInfo& hit) override { hits.push_back(hit.damage); }

    std::vector<int> hits;
};

class HeroSkillsTest : public HeroTest {
protected:
    // The doubled braces are fmt's escapes, so Bag(20) loads {layer: monster, at: [20, 1], ...}.
    // The box is a trigger, so it notes hits without standing in the hero's way.
    PunchingBag& Bag(float x)
    {
        return *Load(fmt::format("{{layer: monster, at: [{}, 1], BoxCollider: {{isTrigger: true}}}}", x))
                    ->Add<PunchingBag>();
    }
    static float Cooldown(std::string_view mask) { return The<Image>(mask).fillAmount; }
};

TEST_F(HeroSkillsTest, APropelExplodesOnlyOnContactAndThenCoolsDown)
{
    // With a reduction of 20, a press about 2.2 s after the first is still refused and one 0.15 s
    // later is accepted, so the two waits bracket the end of the cooldown.
    BuffManager::reduceCooldownPercent = 20;
    PunchingBag& bag = Bag(20);
    Press(Key::A);
    // A roll asked for in mid-propel must not take over.
    Press(Key::D);
    EXPECT_EQ(State(), Propel);
    EXPECT_TRUE(KVGameModel::immunity);
    StepSeconds(2.2f);
    // The first flight covers about 6.8 units from x = 10 and stops short of the bag at 20; the
    // second starts from here and reaches it.
    EXPECT_NEAR(At().x, 16.8, 0.5);
    EXPECT_FALSE(KVGameModel::immunity);
    Press(Key::A);
    EXPECT_EQ(State(), Other);
    EXPECT_GT(Cooldown("propel/mask"), 0);

    StepSeconds(0.15f);
    Press(Key::A);
    StepSeconds(0.25f);
    EXPECT_THAT(bag.hits, ElementsAre(100));
    EXPECT_EQ(State(), Other);
    EXPECT_TRUE(Named("hero/skill-blast").Active());
}

TEST_F(HeroSkillsTest, ARollStrikesWhatItMeetsAndReboundsFromWalls)
{
    PunchingBag& monster = Bag(14);
    PunchingBag& door = Bag(18);
    door.isBreakableDoor = true;
    Press(Key::D);
    // The wall's face is at x = 30, so a leftward speed with the hero beyond 29 means the rebound.
    ASSERT_TRUE(StepUntil([] { return Velocity().x < -1; }));
    EXPECT_GT(At().x, 29);
    EXPECT_EQ(State(), Rolling);
    EXPECT_THAT(monster.hits, ElementsAre(100));
    EXPECT_THAT(door.hits, ElementsAre(20));
}

TEST_F(HeroSkillsTest, EveryWayOutEndsARoll)
{
    const std::function<void()> endings[] = {
        [] { Press(Key::D); },
        [] { Press(Facing() > 0 ? Key::Left : Key::Right); },
        [] { GameController::ActiveRollingSkill(false); },
        [] { GameController::Quit({}, false); },
    };
    for (const auto& end : endings) {
        // The previous round left the roll cooling down, its mask above 0.9, so this call has to
        // make the skill ready again before D is pressed.
        GameController::ActiveInput(true);
        Press(Key::D);
        // Steering the way the hero already faces keeps the roll going; the second ending steers
        // the other way.
        Press(Facing() > 0 ? Key::Right : Key::Left);
        ASSERT_EQ(State(), Rolling);
        end();
        Step(3);
        Press(Key::D);
        EXPECT_EQ(State(), Other);
        EXPECT_GT(Cooldown("rolling/mask"), 0.9);
    }
}

TEST_F(HeroSkillsTest, ARefusedSkillDoesNotBlockTheOther)
{
    for (const auto& [refused, next, state] :
         {std::tuple(Key::A, Key::D, Rolling), std::tuple(Key::D, Key::A, Propel)}) {
        GameController::ActiveInput(true);
        Step(3);
        GameController::ActiveInput(true);
        // The kick keeps the hero busy, so the skill pressed next is turned down. Once the state
        // is back to Other, the second skill must start at its first press.
        InputController::kickAction.Raise();
        Press(refused);
        ASSERT_TRUE(StepUntil([] { return State() == Other; }));
        Press(next);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(HeroSkillsTest, ThePadsSteerJumpOncePerTouchAndFight)
{
    int jumps = 0;
    InputController::jumpAction.Add([&] { ++jumps; });
    Input::PressFinger(1, Canvas::ScreenPoint(Named("controls/right")));
    Input::PressFinger(2, Canvas::ScreenPoint(Named("controls/jump")));
    // The finger rests on the pad for 30 frames, yet the action is raised once, not once a frame.
    Step(30);
    EXPECT_EQ(jumps, 1);
    EXPECT_GT(At().x, 14);
    // The finger slides across without lifting, so the pads must follow a move as well as a new
    // touch.
    Input::MoveFinger(1, Canvas::ScreenPoint(Named("controls/left")));
    Step(4);
    EXPECT_LT(Velocity().x, 0);

    GameController::StopPlayer(false);
    TapOn(Named("controls/fight"));
    EXPECT_EQ(State(), Other);
    GameController::ResumePlayer();
    TapOn(Named("controls/fight"));
    EXPECT_EQ(State(), Fight);
}

TEST_F(HeroSkillsTest, ThePanelShowsWonSkillsTheWeaponAndTheTutorialHand)
{
    EXPECT_FALSE(Named("controls/dash").Active());
    GameController::ActivePropelSkill(true);
    GameController::AnimationGetItem(ItemType::PropelSkill, At());
    // The button waits for the flying icon: hidden right after the call, shown within 0.6 s, when
    // the icon is gone.
    EXPECT_FALSE(Named("controls/propel").Active());
    StepSeconds(0.6f);
    EXPECT_TRUE(Named("controls/propel").Active());
    EXPECT_FALSE(World::FindByName("flying-skill"));

    EXPECT_EQ(The<Image>("fight/icon").picture->Key(), "art/ui/icons#fist");
    MainController::equipWeaponEvent.Raise("wp1");
    EXPECT_EQ(The<Image>("fight/icon").picture->Key(), "art/ui/icons#sword");

    GameController::ActivateInputTutorial(InputTutorialType::Hold, InputTutorialTarget::Fight, true);
    EXPECT_EQ(The<Skeleton>("controls/hand").Animation(), "click3");
    EXPECT_LT(Distance(Named("controls/hand").Position(), Named("controls/fight").Position()), 0.01);
    GameController::ActivateInputTutorial(InputTutorialType::Hold, InputTutorialTarget::Jump, true);
    EXPECT_FALSE(Named("controls/hand").Active());
}

} // namespace
} // namespace kivra
