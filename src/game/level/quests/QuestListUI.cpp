/*
 * Draws one row for each quest and rebuilds them all when the quest list raises onUpdate. Init()
 * connects the two and draws the first state.
 */
#include "game/level/quests/QuestListUI.h"

#include "engine/ui/Label.h"
#include "game/level/quests/QuestList.h"

namespace kivra {

REGISTER_COMPONENT(QuestItemUI);
REGISTER_COMPONENT(QuestListUI);

void QuestItemUI::Describe(Schema<QuestItemUI>& schema)
{
    REQUIRED(title);
}

void QuestItemUI::SetUp(std::shared_ptr<QuestStatus> shown)
{
    status = std::move(shown);
    const Quest& quest = *status->GetQuest();
    // With one of three objectives done, a quest named "Find_key" reads "Find key  1/3".
    title->SetText(fmt::format("{}  {}/{}", quest.GetTitle(), status->GetCompletedCount(), quest.GetObjectiveCount()));
}

void QuestListUI::Describe(Schema<QuestListUI>& schema)
{
    REQUIRED(m_questPrefab);
}

void QuestListUI::Init(Ref<QuestList> questList)
{
    m_questList = questList;
    if (m_questList)
        Listen(m_questList->onUpdate, &QuestListUI::Redraw);
    Redraw();
}

void QuestListUI::Redraw()
{
    // The old rows go at once, so they do not stand beside the new ones.
    for (const Ref<SceneObject>& row : Object().Children())
        row->DestroyNow();
    if (!m_questList)
        return;
    for (const auto& status : m_questList->GetStatuses())
        Instantiate(m_questPrefab, Object())->SetUp(status);
}

} // namespace kivra
