/*
 * Tracks the quests added to a level and raises onUpdate when one is added or progresses.
 * Objectives are completed by a direct call, as QuestCompletion makes, or by testing their
 * conditions against the evaluators on the same object. The list is such an evaluator too, so a
 * condition can depend on another quest.
 */
#include "game/level/quests/QuestList.h"

namespace kivra {

REGISTER_COMPONENT(QuestList);
REGISTER_COMPONENT(QuestCompletion);

void QuestList::Describe(Schema<QuestList>& schema)
{
    schema.Message("AddQuest", &QuestList::AddQuestByName);
}

void QuestList::AddQuest(const QuestRef& quest)
{
    // Quest::GetByName() gives null for an unknown name, so adding by name can end here.
    if (!quest || HasQuest(quest))
        return;
    statuses.push_back(std::make_shared<QuestStatus>(quest));
    onUpdate.Raise();
}

void QuestList::CompleteObjective(const QuestRef& quest, const std::string& objective)
{
    if (QuestStatus* status = StatusOf(quest)) {
        status->CompleteObjective(objective);
        onUpdate.Raise();
    }
}

void QuestList::CompleteObjectivesByConditions()
{
    const Evaluators evaluators = Object().GetAll<IPredicateEvaluator>();
    // Walks a copy, because completing an objective raises onUpdate, and a listener that adds a
    // quest would invalidate iterators into statuses.
    for (const auto& status : std::vector(statuses)) {
        for (const Objective& objective : status->GetQuest()->GetObjectives()) {
            // Skipping finished objectives keeps repeated checks from counting them again.
            if (objective.usesCondition && !status->IsObjectiveComplete(objective.reference) &&
                objective.completionCondition.Check(evaluators))
                CompleteObjective(status->GetQuest(), objective.reference);
        }
    }
}

bool QuestList::IsQuestCompleted(const QuestRef& quest) const
{
    const QuestStatus* status = StatusOf(quest);
    return status && status->IsComplete();
}

std::optional<bool> QuestList::Evaluate(const std::string& predicate, const std::vector<std::string>& parameters) const
{
    // A missing or unknown name gives null, which AddQuest() refuses to store, so both predicates
    // then answer false rather than empty.
    const auto named = [&] { return parameters.empty() ? nullptr : Quest::GetByName(parameters[0]); };
    if (predicate == "HasQuest")
        return HasQuest(named());
    if (predicate == "CompletedQuest")
        return IsQuestCompleted(named());
    return std::nullopt;
}

QuestStatus* QuestList::StatusOf(const QuestRef& quest) const
{
    // Quests are matched by pointer, not by name.
    const auto found = std::ranges::find(statuses, quest, &QuestStatus::GetQuest);
    return found == statuses.end() ? nullptr : found->get();
}

void QuestCompletion::Describe(Schema<QuestCompletion>& schema)
{
    REQUIRED(quest);
    REQUIRED(objective);
}

void QuestCompletion::CompleteObjective()
{
    if (const Ref<QuestList> list = World::Find<QuestList>())
        list->CompleteObjective(quest, objective);
}

} // namespace kivra
