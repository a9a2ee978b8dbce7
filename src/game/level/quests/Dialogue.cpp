/*
 * Holds a graph of lines that name their children, and tells which lines can follow a given one.
 * OnLoaded() builds the lookup by name that the child queries rely on. DialogueTrigger stands
 * apart from the graph and makes its calls when the action it is told equals its own.
 */
#include "game/level/quests/Dialogue.h"

namespace kivra {

REGISTER_ASSET(Dialogue);
REGISTER_COMPONENT(DialogueTrigger);

void DialogueNode::Describe(Schema<DialogueNode>& schema)
{
    REQUIRED(name);
    FIELD(isPlayerSpeaking);
    FIELD(text);
    FIELD(children);
    FIELD(rect);
    FIELD(onEnterAction);
    FIELD(onExitAction);
    FIELD(condition);
}

void Dialogue::Describe(Schema<Dialogue>& schema)
{
    FIELD(nodes);
    FIELD(newNodeOffset);
}

void Dialogue::OnLoaded(const Value& /*source*/, Reader& /*reader*/)
{
    // The lookup points into the vector, so nodes must not grow or move afterwards. Of two nodes
    // with the same name, the later one is found.
    for (const DialogueNode& node : nodes)
        nodeLookup[node.Name()] = &node;
}

Dialogue::Nodes Dialogue::GetAllChildren(const DialogueNode& parentNode) const
{
    Nodes found;
    // The result keeps the order in which the parent lists its children.
    for (const std::string& name : parentNode.GetChildren()) {
        if (const auto child = nodeLookup.find(name); child != nodeLookup.end())
            found.push_back(child->second);
    }
    return found;
}

Dialogue::Nodes Dialogue::ChildrenSpokenBy(const DialogueNode& node, bool player) const
{
    Nodes found = GetAllChildren(node);
    std::erase_if(found, [&](const DialogueNode* child) { return child->IsPlayerSpeaking() != player; });
    return found;
}

void DialogueTrigger::Describe(Schema<DialogueTrigger>& schema)
{
    FIELD(action);
    FIELD(onTrigger);
    MESSAGE(Trigger);
}

void DialogueTrigger::Trigger(const std::string& actionToTrigger)
{
    if (actionToTrigger == action)
        onTrigger.Invoke();
}

} // namespace kivra
