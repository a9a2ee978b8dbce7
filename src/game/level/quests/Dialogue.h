#pragma once

#include "engine/scene/Component.h"
#include "game/level/quests/Condition.h"

namespace kivra {

/// One line of a dialogue.
class DialogueNode {
public:
    static void Describe(Schema<DialogueNode>& schema);

    const std::string& Name() const { return name; }
    /// Where it lies when the graph is drawn.
    Rect GetRect() const { return rect; }
    const std::string& GetText() const { return text; }
    const std::vector<std::string>& GetChildren() const { return children; }
    bool IsPlayerSpeaking() const { return isPlayerSpeaking; }
    const std::string& GetOnEnterAction() const { return onEnterAction; }
    const std::string& GetOnExitAction() const { return onExitAction; }
    bool CheckCondition(const Evaluators& evaluators) const { return condition.Check(evaluators); }

private:
    std::string name;
    bool isPlayerSpeaking = false;
    std::string text;
    std::vector<std::string> children;
    Rect rect{{0, 0}, {200, 100}};
    std::string onEnterAction;
    std::string onExitAction;
    Condition condition;
};

/// A graph of lines. It can be asked about; the game shows none.
class Dialogue final : public Asset {
public:
    using Nodes = std::vector<const DialogueNode*>;

    static void Describe(Schema<Dialogue>& schema);

    const std::vector<DialogueNode>& GetAllNodes() const { return nodes; }
    /// Null when there are no nodes.
    const DialogueNode* GetRootNode() const { return nodes.empty() ? nullptr : &nodes.front(); }
    /// Names without a node are passed over.
    Nodes GetAllChildren(const DialogueNode& parentNode) const;
    Nodes GetPlayerChildren(const DialogueNode& currentNode) const { return ChildrenSpokenBy(currentNode, true); }
    Nodes GetAIChildren(const DialogueNode& currentNode) const { return ChildrenSpokenBy(currentNode, false); }

private:
    void OnLoaded(const Value& source, Reader& reader) override;
    Nodes ChildrenSpokenBy(const DialogueNode& node, bool player) const;

    std::vector<DialogueNode> nodes;
    Vec2 newNodeOffset{250, 0};

    std::map<std::string, const DialogueNode*> nodeLookup;
};

/// Makes its calls when it is told the name of its action.
class DialogueTrigger final : public Component {
public:
    static void Describe(Schema<DialogueTrigger>& schema);

    void Trigger(const std::string& actionToTrigger);

private:
    std::string action;
    BoundCalls onTrigger;
};

} // namespace kivra
