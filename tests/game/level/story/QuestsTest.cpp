/*
 * Follows a quest from being given to being completed, and checks the rules beneath it: which
 * dialogue answers are offered, which conditions complete an objective, and how a dialogue finds
 * its nodes. The first test plays in a level with the real quest giver, while the others define
 * small assets in place and call the quest list or dialogue directly.
 */
#include "game/level/quests/Dialogue.h"
#include "game/level/quests/QuestList.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using QuestsTest = InLevelTest;

TEST_F(QuestsTest, TheEggQuestIsSetShownAndCompletedAndSteersTheDialogue)
{
    // The hero walks right, past an egg at 7, the quest at 11 and a second egg at 18, so one egg
    // is taken before the quest exists.
    Start(1, R"(objects:
  - {extends: objects/dragon-egg, at: [7, 2.5]}
  - {extends: story/egg-quest, at: [11, 2]}
  - {extends: objects/dragon-egg, at: [18, 2.5]})");
    const auto dialogue = Assets::Get<Dialogue>("dialogues/scout");
    // Joins the names of the answers whose conditions hold. A result of one plain name therefore
    // also proves that no other answer is on offer.
    const auto answers = [&] {
        std::string names;
        for (const DialogueNode* node : dialogue->GetPlayerChildren(*dialogue->GetRootNode()))
            names += node->CheckCondition(Named("egg-quest").GetAll<IPredicateEvaluator>()) ? node->Name() : "";
        return names;
    };
    EXPECT_EQ(answers(), "offer");

    Hold(Key::Right);
    ASSERT_TRUE(StepUntil([] { return Named("quests").ChildCount() == 1; }));
    EXPECT_EQ(Text("quests"), "Find the dragon egg  0/1") << "an egg taken before the quest does not count";
    EXPECT_EQ(answers(), "");
    EXPECT_TRUE(StepUntil([] { return Text("quests") == "Find the dragon egg  1/1"; }));
    EXPECT_EQ(answers(), "report");

    // Together the two calls raise the count by one, from 1/1 to 2/1, so the count does not stop
    // at its target.
    for (const char* objective : {"egg", "unknown"})
        The<QuestList>().CompleteObjective(Quest::GetByName("Find_the_dragon_egg"), objective);
    EXPECT_EQ(Text("quests"), "Find the dragon egg  2/1");
}

TEST_F(QuestsTest, ConditionsDecideObjectives)
{
    Define(R"(
define: test/quest
asset: Quest
name: Test
objectives:
  - {reference: no-terms, usesCondition: true}
  - {reference: unanswered, usesCondition: true, completionCondition: {and: [{or: [{predicate: Odd, negate: true}]}]}}
  - {reference: either, usesCondition: true, completionCondition: {and: [{or: [{predicate: HasQuest}, {predicate: Odd}]}]}}
  - {reference: empty-or, usesCondition: true, completionCondition: {and: [{or: [{predicate: Odd}]}, {or: []}]}}
  - {reference: no-name, usesCondition: true, completionCondition: {and: [{or: [{predicate: CompletedQuest}]}]}}
  - {reference: by-hand})");
    QuestList& list = *Load("QuestList: {}")->Get<QuestList>();
    // The second pass repeats both calls to show that a quest is not listed twice and that its
    // completed objectives are not counted again.
    for (int pass = 0; pass < 2; ++pass) {
        list.AddQuest(Assets::Get<Quest>("test/quest"));
        list.CompleteObjectivesByConditions();
    }
    ASSERT_EQ(list.GetStatuses().size(), 1u);
    // Three are complete and the loop below names them, so empty-or, no-name and by-hand are
    // proved to be still open.
    EXPECT_EQ(list.GetStatuses()[0]->GetCompletedCount(), 3);
    for (const char* objective : {"no-terms", "unanswered", "either"})
        EXPECT_TRUE(list.GetStatuses()[0]->IsObjectiveComplete(objective)) << objective;
}

TEST_F(QuestsTest, ADialogueSkipsUnknownChildrenAndPrefersTheLaterOfTwoNames)
{
    // Node a is the root. Its child lost matches no node and is skipped, and b matches two, of
    // which the one with the text must win.
    Define("{define: test/talk, asset: Dialogue, nodes: [{name: a, children: [lost, b]}, {name: b}, {name: b, text: "
           "later}]}");
    const auto talk = Assets::Get<Dialogue>("test/talk");
    const Dialogue::Nodes children = talk->GetAIChildren(*talk->GetRootNode());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->GetText(), "later");
    EXPECT_EQ(Dialogue().GetRootNode(), nullptr);
}

} // namespace
} // namespace kivra
