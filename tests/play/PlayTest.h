#pragma once

#include "game/combat/KVObjectInteractive.h"
#include "tests/support/GameTest.h"

namespace kivra {

/// The real game with a simple player at the keys.
class PlayTest : public GameTest {
protected:
    /// Runs to the right, jumps when stuck and strikes what is in the way.
    /// False if the condition has not come true within two minutes.
    [[nodiscard]] static bool AdvanceUntil(const std::function<bool()>& condition)
    {
        for (const float deadline = Clock::RealTime() + 120; !condition() && Clock::RealTime() < deadline;) {
            const float before = Hero().Position().x;
            Hold(Key::Right);
            Step(4);
            if (MonsterAhead()) {
                Press(Key::S, 4);
            } else if (Hero().Position().x < before + 0.05f) {
                // A key that was held through a revival counts only once it is pressed again.
                Release(Key::Right);
                Step();
                Hold(Key::Right);
                Press(Key::Space, 18);
                Press(Key::Space, 4);
            }
        }
        Release(Key::Right);
        return condition();
    }

    static Ref<KVObjectInteractive> MonsterAhead()
    {
        for (const auto& monster : World::FindAll<KVObjectInteractive>())
            if (!monster->isDead() && Rect{{0, -1}, {2.5f, 1}}.Contains(monster->Position() - Hero().Position()))
                return monster;
        return nullptr;
    }
};

} // namespace kivra
