/*
 * Finds quests among the assets and records which of their objectives are done. A Quest is the
 * description and a QuestStatus the progress; the two are tied together by the objectives'
 * reference strings.
 */
#include "game/level/quests/Quest.h"

#include "engine/assets/Assets.h"

namespace kivra {

REGISTER_ASSET(Quest);

void Objective::Describe(Schema<Objective>& schema)
{
    REQUIRED(reference);
    FIELD(description);
    FIELD(usesCondition);
    FIELD(completionCondition);
}

void QuestReward::Describe(Schema<QuestReward>& schema)
{
    FIELD(coin);
    FIELD(heart);
}

void Quest::Describe(Schema<Quest>& schema)
{
    REQUIRED(name);
    FIELD(objectives);
    FIELD(rewards);
}

std::shared_ptr<Quest> Quest::GetByName(std::string_view questName)
{
    for (const std::string& key : Assets::Keys()) {
        if (!key.starts_with("quests/"))
            continue;
        // The name inside the asset counts, not its key. Each call walks the keys again, and the
        // first match wins.
        if (const auto quest = Assets::Get<Quest>(key); quest && quest->name == questName)
            return quest;
    }
    return nullptr;
}

std::string Quest::GetTitle() const
{
    std::string title = name;
    std::ranges::replace(title, '_', ' ');
    return title;
}

bool Quest::HasObjective(std::string_view objectiveRef) const
{
    return std::ranges::count(objectives, objectiveRef, &Objective::reference) > 0;
}

bool QuestStatus::IsComplete() const
{
    // Asks for each reference rather than comparing counts: with objectives A and B, completing A
    // twice gives a count of 2 but no complete quest. A quest without objectives is complete from
    // the start.
    return std::ranges::all_of(quest->GetObjectives(),
                               [&](const Objective& it) { return IsObjectiveComplete(it.reference); });
}

bool QuestStatus::IsObjectiveComplete(std::string_view objective) const
{
    return std::ranges::count(completedObjectives, objective) > 0;
}

void QuestStatus::CompleteObjective(const std::string& objective)
{
    // A reference that the quest does not have is ignored.
    if (quest->HasObjective(objective))
        completedObjectives.push_back(objective);
}

} // namespace kivra
