/*
 * Operates levers, plates, doors, keys, a barricade and objects that reveal or hide others, and
 * checks both the trigger keys they send and their effect on the level. Controls and doors are
 * linked only by key through the trigger bus, so a test can work a real control or raise the key
 * itself with Send. The order of the recorded texts is part of the expectation: a missing,
 * repeated or extra trigger fails the comparison. Waits between the steps let handles, panels and
 * cameras finish moving.
 */
#include "engine/audio/SoundSource.h"
#include "engine/camera/VirtualCamera.h"
#include "game/objects/mechanisms/Doors.h"
#include "game/objects/mechanisms/KVObjectKey.h"
#include "game/objects/mechanisms/Levers.h"
#include "game/objects/mechanisms/Plates.h"
#include "tests/game/objects/ObjectsTest.h"

namespace kivra {

namespace {

class MechanismsTest : public ObjectsTest {
protected:
    // Counts the sources whose loop flag is set, whether or not they are audible. The door test
    // uses it to tell a moving door from one at rest.
    static int Loops()
    {
        return static_cast<int>(
            std::ranges::count_if(World::FindAll<SoundSource>(), [](auto sound) { return sound->loop; }));
    }
};

TEST_F(MechanismsTest, AStruckLeverOpensTheDoorAndItsTwinFollows)
{
    LoadLevel(
        R"(objects: [{extends: objects/lever, name: a, at: [21.2, 4]}, {extends: objects/lever, name: b, at: [5, 4]},
        {extends: objects/lever, name: other, at: [8, 4], vars: {key: other}}, {extends: objects/door, at: [24, 4]}])");
    // The closed door at 24 must stop this run; the same run gets past 25 once the lever has been
    // struck.
    RunRight(1);
    EXPECT_LT(HeroX(), 24);
    MoveHero(20);
    Press(Key::S);
    StepSeconds(1.2f);
    EXPECT_EQ(sent, Texts{"gate+"});
    // Lever b shares the key and turns along without sending it again, while the lever with
    // another key keeps its angle of 45.
    EXPECT_EQ(Named("b/handle").LocalRotation(), -45);
    EXPECT_EQ(Named("other/handle").LocalRotation(), 45);
    RunRight(1);
    EXPECT_GT(HeroX(), 25);

    Hit(Named("b"));
    // ResetState is silent: the recorded texts contain only the hits before and after it.
    Named("b").Send("ResetState");
    Hit(Named("b"));
    EXPECT_EQ(sent, (Texts{"gate+", "gate-", "gate+"}));
}

TEST_F(MechanismsTest, APushedLeverSendsEachSideOnceAndOnlyWhenTouched)
{
    LoadLevel(R"(objects: [{extends: objects/push-lever, name: a, at: [24, 4]},
        {extends: objects/push-lever, name: far, at: [60, 4], vars: {key: far}}])");
    // Turned by hand past the middle but never touched by the hero, so its key must not appear.
    Named("far/handle").SetLocalRotation(-30);
    RunRight(1.2f);
    EXPECT_EQ(sent, Texts{"gate+"});
    // From the far side the hero pushes the handle back, which sends the opposite state once.
    MoveHero(28);
    Press(Key::Left, 70);
    EXPECT_EQ(sent, (Texts{"gate+", "gate-"}));
}

TEST_F(MechanismsTest, APlateStaysDownUntilTheLastBodyLeaves)
{
    LoadLevel(R"(objects: [{extends: objects/plate, at: [25, 4]}, {extends: objects/box, at: [22, 4]},
        {extends: objects/door, at: [30, 4]}])");
    Hold(Key::Right);
    // The box is pushed until it rests on the plate at 25, with at most 3 s allowed.
    EXPECT_TRUE(StepUntil([] { return Named("box").Position().x > 24.2f; }, 3));
    Release(Key::Right);
    // The hero steps off but the box still holds the plate, so no "gate-" may follow yet.
    MoveHero(20);
    StepSeconds(1);
    EXPECT_EQ(sent, Texts{"gate+"});
    EXPECT_FALSE(The<BoxCollider>("door/panel").Enabled());
    // Destroying a body must count as leaving the plate; a few steps let that be noticed.
    Named("box").Destroy();
    Step(3);
    EXPECT_EQ(sent, (Texts{"gate+", "gate-"}));
}

TEST_F(MechanismsTest, PlatesCanRefuseBoxesAndBodiesFromBelow)
{
    LoadLevel(R"(objects: [{extends: objects/plate, at: [25, 4], ObjectSwitchPress: {m_playerAcceptOnly: true}},
        {extends: objects/box, at: [25, 4]}, {extends: objects/plate, at: [30, 5], ObjectSwitchPress: {m_oneWayOnly: true}}])");
    // The box already lies on the player-only plate without effect. This move reaches the raised
    // plate from below and is refused; the next one, at height 5.2, comes from above.
    MoveHero(30);
    EXPECT_EQ(sent, Texts{});
    MoveHero(30, 5.2f);
    EXPECT_EQ(sent, Texts{"gate+"});
}

TEST_F(MechanismsTest, TurnPlatesShowOneAfterAnother)
{
    LoadLevel(R"(objects: [{extends: objects/turn-plate, name: a, at: [25, 4], vars: {key: a}},
        {extends: objects/turn-plate, name: b, at: [30, 4], vars: {key: b, turn: 1}, ObjectPressGroup: {m_delayExcute: true}}])");
    StepSeconds(0.3f);
    MoveHero(25);
    EXPECT_EQ(sent, Texts{"a+"});
    // Plate b does not appear at the moment a is pressed; the change takes part of the next half
    // second.
    EXPECT_FALSE(Named("b").Active());
    StepSeconds(0.5f);
    EXPECT_FALSE(Named("a").Active());
    MoveHero(30);
    // After b the turn returns to a, which is still hidden at 1.9 s and back by 2.3 s. By then b
    // has also sent its release.
    StepSeconds(1.9f);
    EXPECT_FALSE(Named("a").Active());
    StepSeconds(0.4f);
    EXPECT_TRUE(Named("a").Active());
    EXPECT_EQ(sent, (Texts{"a+", "b+", "b-"}));
}

TEST_F(MechanismsTest, ADoorTogglesOnEveryTriggerAlsoWithinOneFrame)
{
    Place("core/sound-manager");
    LoadLevel("objects: [{extends: objects/door, at: [24, 4]}]");
    bool open = false;
    // The door flips on each trigger even when the state is false. From closed, the rounds of 2,
    // 1, 2 and 3 triggers end closed, open, open and closed.
    for (const int triggers : {2, 1, 2, 3}) {
        for (int i = 0; i < triggers; ++i, open = !open)
            Send("gate", false);
        Step(2);
        // However many triggers came in one frame, a single loop runs during the move and none
        // after it.
        EXPECT_EQ(Loops(), 1);
        StepSeconds(1);
        EXPECT_EQ(Named("door/panel").LocalPosition().y, open ? 4 : 0);
        EXPECT_EQ(The<BoxCollider>("door/panel").Enabled(), !open);
        EXPECT_EQ(Loops(), 0);
    }
}

TEST_F(MechanismsTest, ADoorShowsOnlyItsFirstMove)
{
    LoadLevel("objects: [{extends: objects/door, at: [64, 4], vars: {show: true}}]");
    std::vector<bool> input;
    GameController::activeInputEvent.Add([&](bool on) { input.push_back(on); });
    Send("gate");
    // The first move switches to the door's own camera and blocks input. The second trigger must
    // do neither, so input holds one off and one on.
    EXPECT_EQ(VirtualCamera::Best(), &The<VirtualCamera>("door"));
    StepSeconds(1.4f);
    Send("gate");
    EXPECT_FALSE(Named("door/view").Active());
    EXPECT_EQ(input, (std::vector{false, true}));
}

TEST_F(MechanismsTest, AKeyFollowsTheHeroAndOpensItsDoor)
{
    LoadLevel(R"(objects: [{extends: objects/key, name: spare, at: [90, 5], vars: {key: other}},
        {extends: objects/key, at: [10, 5]}, {extends: objects/locked-door, at: [26, 4]}])");
    RunRight(1.5f);
    EXPECT_LT(HeroX(), 26);
    MoveHero(10);
    // Touching the key does not grant it at once; it counts as held only after it has had time to
    // follow.
    EXPECT_FALSE(MainModel::gameInfo->HasKey("gold"));
    MoveHero(20);
    StepSeconds(1.5f);
    EXPECT_TRUE(MainModel::gameInfo->HasKey("gold"));
    // The key settles one unit to the left of the hero and two above him.
    EXPECT_LT(Distance(Named("key").Position(), Hero().Position() + Vec2{-1, 2}), 0.05f);
    RunRight(2.6f);
    EXPECT_GT(HeroX(), 27);
    EXPECT_EQ(sent, Texts{"gold+"});
    EXPECT_FALSE(MainModel::gameInfo->HasKey("gold"));
    // The key is used up by the door, so only the spare at 90 is left.
    EXPECT_EQ(Count<KVObjectKey>(), 1);
}

TEST_F(MechanismsTest, ABarricadeBurstsAwayFromTheHero)
{
    LoadLevel("objects: [{extends: objects/barricade, at: [18, 4]}]");
    Hit(Named("barricade"));
    // The barricade is only deactivated. Its splinters hang under the scene, so they stay
    // findable, and the x scale of -1 mirrors them.
    EXPECT_FALSE(Named("barricade").Active());
    EXPECT_EQ(Named("scene").Find("splinters")->LocalScale().x, -1);
}

TEST_F(MechanismsTest, ObjectsAreRevealedInOrderAndHiddenOnce)
{
    LoadLevel(R"(objects: [{name: a, scale: 2}, {name: gone}, {name: b},
        {extends: objects/reveal, ObjectActivation: {m_objects: ["@a", "@gone", "@b"]}},
        {extends: objects/hide, vars: {key: hide}, ObjectDeactivation: {m_objects: ["@gone", "@a"]}}])");
    Named("gone").DestroyNow();
    Send("gate", false);
    // The level text does not mark a as inactive, so the reveal object itself hides its targets at
    // the start; a false state does not show them.
    EXPECT_FALSE(Named("a").Active());
    Send("gate");
    EXPECT_TRUE(Named("a").Active());
    EXPECT_FALSE(Named("b").Active());
    // Revealing is staggered and passes over the destroyed entry. Afterwards a has its authored
    // scale of 2, not 1.
    StepSeconds(0.6f);
    EXPECT_TRUE(Named("b").Active());
    EXPECT_EQ(Named("a").LocalScale(), Vec3(2, 2, 0));

    // Hiding also reacts to a false state, and a second "gate" does not reveal a again. The hider
    // is then spent, so the later "hide" leaves a active.
    Send("hide", false);
    Send("gate");
    EXPECT_FALSE(Named("a").Active());
    Named("a").SetActive(true);
    Send("hide");
    EXPECT_TRUE(Named("a").Active());
}

TEST_F(MechanismsTest, ControlsWorkWithoutAButtonOrAHandle)
{
    LoadLevel(R"(objects: [{extends: objects/plate, at: [25, 4], vars: {key: a}, ObjectSwitchPress: {m_button: null}},
        {extends: objects/turn-plate, at: [30, 4], vars: {key: b}, ObjectPressGroup: {m_button: null}},
        {extends: objects/push-lever, at: [40, 4], ObjectSwitch: {m_switchJoin: null}},
        {extends: objects/lever, at: [50, 4], vars: {key: c}, KVObjectSwitch: {m_switch: null}}])");
    // The plate sends a+ and, once left, a-; the turn plate sends b+. The push lever without a
    // joint stays silent, and the struck lever adds c+.
    for (const float x : {25, 30, 38})
        MoveHero(x);
    Hit(Named("lever"));
    for (const char* name : {"push-lever", "lever"})
        Named(name).Send("ResetState");
    Step(5);
    EXPECT_EQ(sent, (Texts{"a+", "a-", "b+", "c+"}));
}

TEST_F(MechanismsTest, AKeyThatCrossesTheHeroOnItsWayToTheLockStillOpensIt)
{
    LoadLevel("objects: [{extends: objects/key, at: [18, 5]}]");
    // Raised directly, with no door in the level and the key not yet picked up. Meeting the hero
    // on the way must not divert the key from its target.
    GameController::keyActiveEvent.Raise("gold", Vec2{22, 5});
    StepSeconds(0.6f);
    EXPECT_EQ(sent, Texts{"gold+"});
}

} // namespace

} // namespace kivra
