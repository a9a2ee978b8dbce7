#pragma once

#include "game/level/quests/Condition.h"

namespace kivra {

/// One thing that a quest asks for.
struct Objective {
    static void Describe(Schema<Objective>& schema);

    std::string reference;
    std::string description;
    bool usesCondition = false;
    Condition completionCondition;
};

/// What a quest promises. Nothing pays it.
struct QuestReward {
    static void Describe(Schema<QuestReward>& schema);

    int coin = 0;
    int heart = 0;
};

/// A task that a level can set.
class Quest final : public Asset {
public:
    static void Describe(Schema<Quest>& schema);
    /// Among the assets below "quests/"; null when none has that name.
    static std::shared_ptr<Quest> GetByName(std::string_view questName);

    /// The name, with blanks for its underscores.
    std::string GetTitle() const;
    int GetObjectiveCount() const { return static_cast<int>(objectives.size()); }
    const std::vector<Objective>& GetObjectives() const { return objectives; }
    const std::vector<QuestReward>& GetRewards() const { return rewards; }
    bool HasObjective(std::string_view objectiveRef) const;

private:
    std::string name;
    std::vector<Objective> objectives;
    std::vector<QuestReward> rewards;
};

/// How far a quest has come in this level.
class QuestStatus {
public:
    explicit QuestStatus(std::shared_ptr<Quest> quest) : quest(std::move(quest)) {}

    const std::shared_ptr<Quest>& GetQuest() const { return quest; }
    /// An objective counts as often as it was completed.
    int GetCompletedCount() const { return static_cast<int>(completedObjectives.size()); }
    bool IsComplete() const;
    bool IsObjectiveComplete(std::string_view objective) const;
    void CompleteObjective(const std::string& objective);

private:
    std::shared_ptr<Quest> quest;
    std::vector<std::string> completedObjectives;
};

} // namespace kivra
