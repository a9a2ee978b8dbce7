#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Turns the running level record into a level object below itself, and unloads the level when the root changes.
class LevelManager final : public Component {
public:
    static std::string AssetKeyOf(std::string_view levelPath) { return fmt::format("level-{}", levelPath); }

    /// Empty until a load has succeeded.
    Ref<SceneObject> Level() const { return m_level; }
    /// The topmost object of its hierarchy that goes with the level: the level itself, or the top of the scene when
    /// it is in none. What is made under it stays put however its maker moves, and leaves with the level.
    static Ref<SceneObject> TopOf(SceneObject& object);

private:
    void OnCreate() override;
    void OnOpenScene();
    Routine ILoadLevel();
    Routine IInstantiate(std::string levelPath);

    /// The level path in use: the configured one, or the test level that stands in for it.
    std::string m_levelName;
    Ref<SceneObject> m_level;
};

} // namespace kivra
