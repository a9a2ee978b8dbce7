/*
 * Records the calls that a state machine makes on its states, then plays a hoarder monster through
 * hits, pauses and death. The first part needs no scene: the states append to one shared string,
 * which the test takes and clears to compare the exact order of calls. The second part spawns
 * hoarders in the arena and judges them mainly by their current state and by the coins that lie
 * loose in the level.
 */
#include "game/enemies/prototype/BaseMonsterBehaviour.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

/// Writes down what the machine does to it.
class NotingState final : public State {
public:
    NotingState(std::string key, std::string& notes) : m_key(std::move(key)), m_notes(notes) {}

    void OnReEnter(const std::any&) override { Note("again"); }
    void OnEnter(const std::any& obj) override
    {
        Note("enter");
        // The argument may carry a Callback to run while this state is being entered, which is how
        // the test nests one change in another. The cast needs that exact type and would throw on
        // a plain lambda.
        if (obj.has_value())
            std::any_cast<Callback>(obj)();
    }
    void OnUpdate() override { Note("update"); }
    void OnLeave(const std::string& stateKey) override { Note("to " + stateKey); }
    std::string GetStateKey() const override { return m_key; }

private:
    void Note(const std::string& what) { m_notes += m_key + " " + what + ", "; }

    std::string m_key;
    std::string& m_notes;
};

TEST(StateMachineTest, ChangesNestRepeatAndOutlastRemovalButNotClearing)
{
    std::string notes;
    const auto taken = [&] { return std::exchange(notes, {}); };
    StateMachine machine(nullptr);
    machine.RegisterState("A", std::make_shared<NotingState>("A", notes));
    // Registered under "7" but calling itself "B", so the two can be told apart: OnLeave is given
    // the next state's own key, while the log names the key that was asked for.
    machine.RegisterState("7", std::make_shared<NotingState>("B", notes));
    machine.SetGlobalState(std::make_shared<NotingState>("G", notes));
    machine.ChangeState("A", Callback([&] { machine.ChangeState("7"); }));
    EXPECT_EQ(taken(), "G enter, A enter, A to B, B enter, ");
    EXPECT_EQ(machine.GetLastState(), "A");
    machine.ChangeState("7");
    // Changing to the current state runs a full leave and enter, not OnReEnter, which would have
    // noted "again".
    EXPECT_EQ(taken(), "B to B, B enter, ");

    const Log::Capture log;
    machine.RemoveState(7);
    machine.ChangeState("7");
    EXPECT_TRUE(log.Contains("unregister state type: 7"));
    machine.Update();
    machine.Clear();
    machine.Update();
    // The removed state still gets its update, as it stays current until Clear makes it leave. The
    // global state goes on updating even after Clear.
    EXPECT_EQ(taken(), "G update, B update, B to Invalid, G update, ");
    EXPECT_EQ(machine.GetCurrentState(), "Invalid");
    EXPECT_FALSE(machine.IsExist("A"));
}

class HoarderTest : public ArenaTest {
protected:
    Ref<BaseMonsterBehaviour_Test> Hoarder(std::string_view fields = "")
    {
        return Spawn<BaseMonsterBehaviour_Test>(fmt::format(
            "{{extends: monsters/hoarder, vars: {{coins: 5}}, BaseMonsterBehaviour_Test: {{{}}}}}", fields));
    }
    int LooseCoins() const
    {
        const auto children = level->Children();
        return int(std::count_if(children.begin(), children.end(), [](auto child) { return child->HasTag("coin"); }));
    }
};

TEST_F(HoarderTest, ItStandsUntilHitAndResumesItsPatrolAfterARunOfHits)
{
    for (const char* fields : {"", "hitAnim: ''"}) {
        const auto hoarder = Hoarder(fields);
        StepSeconds(1);
        EXPECT_NEAR(hoarder->Position().x, 0, 0.01f);
        Hit(*hoarder, 1);
        EXPECT_EQ(hoarder->CurrentState(), "Move");
        EXPECT_FALSE(hoarder->Object().Find("glitter")->Active());
        Hit(*hoarder, 1);
        Hit(*hoarder, 1);
        EXPECT_EQ(hoarder->CurrentState(), "Hit");
        ASSERT_TRUE(StepUntil([&] { return hoarder->CurrentState() == "Move"; }, 1.1f));
        ASSERT_TRUE(StepUntil([&] { return hoarder->Object().LocalScale().x < 0; }));
        EXPECT_NEAR(hoarder->Position().x, 11.25f, 0.15f);
    }
}

TEST_F(HoarderTest, ItSpillsItsStockHitByHitAndBurstsTheRestAtDeath)
{
    const auto drained = Hoarder();
    // A stock of 5 gives 2 coins a hit: 2, then 4, then the one left over, then nothing.
    for (const int coins : {2, 4, 5, 5}) {
        Hit(*drained, 1);
        EXPECT_EQ(LooseCoins(), coins);
    }
    EXPECT_TRUE(drained->availDropItems().empty());

    const auto killed = Hoarder("deadTriggerInfos: [{key: gate}], m_dropItems: [{itemName: coin, quantity: 3}, "
                                "{itemName: coin, quantity: 2}]");
    EXPECT_EQ(killed->GetItemAmount("coin"), 5);
    Hit(*killed, 1000);
    Hit(*killed, 1000);
    killed->PauseBehaviour();
    // The five coins of the drained hoarder are counted too, so this one adds three. The second
    // blow and the pause must neither add more nor take it out of Dead.
    EXPECT_EQ(LooseCoins(), 8);
    EXPECT_EQ(killed->CurrentState(), "Dead");
    EXPECT_FALSE(killed->Object().Find("body")->Active());
    ASSERT_TRUE(StepUntil([&] { return !killed; }, 1));
    for (const char* event : {"triggerEvent", "monsterDeadEvent", "shakeCameraEvent"})
        EXPECT_EQ(Journal::Count(event), 1) << event;

    StepSeconds(2);
    for (const auto& child : level->Children())
        if (child->HasTag("coin"))
            MoveHero(child->Position().XY() + kDown * 0.3f);
    EXPECT_TRUE(StepUntil([&] { return LooseCoins() < 8; }, 1)) << "the hero can pick them up";
}

TEST_F(HoarderTest, AHitOrAPauseBeforeItsFirstFrameHolds)
{
    const auto hit = Hoarder();
    const auto paused = Hoarder();
    // No step is taken between the spawn and these calls, so the start of the first frame must not
    // undo the hit or the pause.
    Hit(*hit, 1);
    paused->PauseBehaviour();
    Step(5);
    EXPECT_EQ(hit->CurrentState(), "Move");
    EXPECT_FALSE(paused->myRigidbody->IsSimulated());
}

TEST_F(HoarderTest, OnlyTheFirstComponentOfAClassRunsAndItIsFoundByThatClassAlone)
{
    const auto hoarder = Spawn<BaseMonsterBehaviour_Test>(
        "{extends: monsters/hoarder, children: {more: {DropItemOnHitComponent: {itemName: coin, _numItemPerHit: 9}}}}");
    Hit(*hoarder, 1);
    // Two coins, as without the extra component: its nine per hit must neither be added nor take
    // over.
    EXPECT_EQ(LooseCoins(), 2);
    EXPECT_FALSE(hoarder->GetComponentManager().GetComponent<MonsterComponent>());
}

} // namespace
} // namespace kivra
