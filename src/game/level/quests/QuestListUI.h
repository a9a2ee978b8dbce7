#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Label;
class QuestList;
class QuestStatus;

/// One quest in the HUD: its title and count.
class QuestItemUI final : public Component {
public:
    static void Describe(Schema<QuestItemUI>& schema);

    void SetUp(std::shared_ptr<QuestStatus> shown);
    const std::shared_ptr<QuestStatus>& GetQuestStatus() const { return status; }

private:
    Ref<Label> title;

    std::shared_ptr<QuestStatus> status;
};

/// The HUD's list of the level's quests.
class QuestListUI final : public Component {
public:
    static void Describe(Schema<QuestListUI>& schema);

    /// Without a list the panel is empty.
    void Init(Ref<QuestList> questList);

private:
    void Redraw();

    Ref<QuestItemUI> m_questPrefab;

    Ref<QuestList> m_questList;
};

} // namespace kivra
