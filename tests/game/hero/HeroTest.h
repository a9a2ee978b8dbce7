/*
 * Gives hero tests a small stage and short ways to read and push the hero. Construction sets up
 * the config, the game info and the controller, then loads the scene and lets it run for half a
 * second. The helpers look their objects up on each call, so they need a hero in the current
 * scene.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/InputController.h"
#include "game/hero/KVPlayerStats.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/SceneTest.h"

namespace kivra {

/// The hero and its controls, standing at (10, 0) on a floor that runs from a ledge at x = 0 to a tall wall at x = 30.
class HeroTest : public SceneTest {
protected:
    HeroTest() { Build(); }

    /// With `heroFields` added to the hero's template: "KVPlayerController: {m_moveSpeed: 10}".
    void Build(std::string_view heroFields = "")
    {
        ConfigLoader::config = Assets::Get<GameConfigObject>("config/game");
        RemoteConfig::useBannerAdaptive = false;
        MainController::LoadConfig();
        MainModel::InitGameInfo(1, 0, PlayMode::Normal);
        KVGameController::Init();
        // Boxes are placed by their centre: the floor at y = -1, 2 high, has its top at y = 0, and
        // the wall at x = 31, 2 wide, has its face at x = 30.
        Load(fmt::format(R"(children:
          camera: {{at: [10, 4, -10], Camera: {{}}}}
          floor: {{layer: ground, tag: ground, at: [15, -1], BoxCollider: {{size: [30, 2]}}}}
          wall: {{layer: ground, tag: ground, at: [31, 20], BoxCollider: {{size: [2, 44]}}}}
          hero: {{extends: hero/hero, at: [10, 0]{}}}
          hud: {{Canvas: {{}}, children: {{controls: ui/controls}}}})",
                         heroFields.empty() ? "" : fmt::format(", {}", heroFields)));
        GameController::ReadyPlay();
        StepSeconds(0.5f);
    }

    static KVPlayerStats& Stats() { return The<KVPlayerStats>(); }
    static KVPlayerState State() { return Stats().fsm.Current(); }
    static Vec2 At() { return Named("hero").Position(); }
    static Vec2 Velocity() { return The<Body>("hero").Velocity(); }
    // The sign is what counts: positive means facing right.
    static float Facing() { return Named("hero").LocalScale().x; }
    static std::string Animation() { return The<Skeleton>("hero/skeleton").Animation(); }
    static void PutAt(Vec2 position)
    {
        Named("hero").SetPosition(position);
        Step(3);
    }
    static void Hit(int damage, Ref<SceneObject> attacker = {})
    {
        KVGameController::HitPlayer({.damage = damage, .attacker = attacker});
    }
    /// Steps until the hero has stopped rising.
    static float Apex()
    {
        // A hero that is not rising meets this condition too, so start the jump first. ASSERT_TRUE
        // needs a void function, hence EXPECT_TRUE: after a timeout the height is still returned.
        EXPECT_TRUE(StepUntil([] { return Velocity().y <= 0; }));
        return At().y;
    }
    static void Land()
    {
        // Both conditions matter, since the speed is also near zero at the top of a jump. A failed
        // ASSERT_TRUE leaves only this helper, not the calling test.
        ASSERT_TRUE(StepUntil([] { return Stats().isGround() && std::abs(Velocity().y) < 0.01f; }));
    }
};

} // namespace kivra
