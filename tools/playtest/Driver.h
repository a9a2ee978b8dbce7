#pragma once

#include "game/core/Kinds.h"
#include "tools/playtest/Words.h"

namespace kivra {

/// Carries out the commands of docs/playtest.md on the current world. Make it before the game boots.
class Driver final : public Entity {
public:
    Driver();

    /// Never throws: a bad command answers {"error": ...}.
    Value Execute(std::string_view line);

    Value State() const;
    /// The root whose mask has opened; empty during start-up and from the request for a switch on.
    std::optional<SceneType> ReadyRoot() const { return m_readyRoot; }
    /// Whether the controls steer the hero.
    bool InputLive() const { return m_inputLive && m_readyRoot == SceneType::Game; }

    /// Presses and releases a finger on the object's centre, over the next frames.
    static void Tap(const SceneObject& object);
    /// Both are empty outside a level.
    static Ref<SceneObject> Level();
    static Ref<SceneObject> Hero();

private:
    void AddSceneCommands();
    void AddGameCommands();
    Value Wait(Words& words);

    std::map<std::string, std::function<Value(Words&)>> m_commands;
    std::optional<SceneType> m_readyRoot;
    bool m_inputLive = false;
};

} // namespace kivra
