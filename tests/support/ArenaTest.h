#pragma once

#include "game/combat/KVObjectMonster.h"
#include "tests/support/SceneTest.h"

namespace kivra {

/// A level in progress: a floor at y = 0 between walls at x = -12 and 12, and in the hero's place a dummy that never
/// moves by itself, dies or turns immune. Like the hero, it is on the ground while its soles touch it. The dummy
/// starts far outside.
class ArenaTest : public SceneTest {
protected:
    ArenaTest() { OpenArena(); }

    /// For a world that NewWorld has just begun.
    void OpenArena();
    /// Places a template's key, or an inline template, in the level.
    Ref<SceneObject> Add(std::string_view keyOrYaml, Vec2 position = {});
    template <class T = KVObjectMonster>
    Ref<T> Spawn(std::string_view keyOrYaml, Vec2 position = {})
    {
        return Add(keyOrYaml, position)->Get<T>();
    }
    void MoveHero(Vec2 position) { hero->SetPosition(position); }
    /// Straight to the target, past its colliders.
    void Hit(const Component& target, int damage, bool critical = false);
    /// The first blow of the hero's bare hands, to the right: it strikes what its area meets while the blow lasts.
    void Swing();

    Ref<SceneObject> level;
    Ref<SceneObject> hero;
    /// What has reached the hero, in order.
    std::vector<DamageDealerInfo> wounds;
};

} // namespace kivra
