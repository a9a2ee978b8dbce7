#pragma once

#include "engine/scene/Component.h"
#include "game/level/quests/Quest.h"

namespace kivra {

/// The quests of a level and their progress. It answers the predicates "HasQuest" and "CompletedQuest".
class QuestList final : public Component, public IPredicateEvaluator {
public:
    using QuestRef = std::shared_ptr<Quest>;

    static void Describe(Schema<QuestList>& schema);

    void AddQuest(const QuestRef& quest);
    /// Does nothing for a quest that was not added.
    void CompleteObjective(const QuestRef& quest, const std::string& objective);
    /// Completes the open objectives whose conditions hold for the evaluators on this object.
    void CompleteObjectivesByConditions();
    bool HasQuest(const QuestRef& quest) const { return StatusOf(quest) != nullptr; }
    bool IsQuestCompleted(const QuestRef& quest) const;
    const std::vector<std::shared_ptr<QuestStatus>>& GetStatuses() const { return statuses; }
    std::optional<bool> Evaluate(const std::string& predicate,
                                 const std::vector<std::string>& parameters) const override;

    Event<> onUpdate;

private:
    void AddQuestByName(const std::string& questName) { AddQuest(Quest::GetByName(questName)); }
    QuestStatus* StatusOf(const QuestRef& quest) const;

    std::vector<std::shared_ptr<QuestStatus>> statuses;
};

/// On a level object: the objective that collecting it completes.
class QuestCompletion final : public Component {
public:
    static void Describe(Schema<QuestCompletion>& schema);

    void CompleteObjective();

private:
    std::shared_ptr<Quest> quest;
    std::string objective;
};

} // namespace kivra
