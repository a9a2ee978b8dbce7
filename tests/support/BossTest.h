#pragma once

#include "game/bosses/KVObjectBoss.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/ArenaTest.h"

namespace kivra {

/// A boss against the arena's dummy hero.
class BossTest : public ArenaTest {
protected:
    BossTest() { MainModel::levelResult = std::make_shared<LevelResult>(); }

    /// Places the boss, and runs its intro with the hero standing at `heroAt`, which must be within its range.
    void Fight(std::string_view keyOrYaml, Vec2 bossAt = {6, 0}, Vec2 heroAt = {-5, 0})
    {
        boss = Spawn<KVObjectBoss>(keyOrYaml, bossAt);
        Step(2);
        MoveHero(heroAt);
        if (!StepUntil([&] { return boss->canAttacked; }, 20))
            throw std::runtime_error("the fight never began");
    }

    /// False if the boss does not play it within the time.
    [[nodiscard]] bool Reaches(std::string_view animation, float seconds = 30)
    {
        return StepUntil([&] { return boss->skeleton->Animation() == animation; }, seconds);
    }

    /// One hit that leaves it this share of its hit points.
    void WoundTo(float share) { Hit(*boss, CeilToInt(boss->currentHP() - boss->maxHP * share)); }

    Ref<KVObjectBoss> boss;
};

} // namespace kivra
