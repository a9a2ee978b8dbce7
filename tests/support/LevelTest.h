#pragma once

#include "engine/physics/Body.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/SceneTest.h"

namespace kivra {

/// A run in a flat spring level with the real hero and camera, but no boot and no screens. The hero stands at (20, 4).
class LevelTest : public SceneTest {
protected:
    static constexpr float kFloor = 4;

    /// `additions` are YAML keys for the level, usually `objects`.
    void LoadLevel(std::string_view additions = "")
    {
        ConfigLoader::config = Assets::Get<GameConfigObject>("config/game");
        MainController::LoadConfig();
        MainModel::InitGameInfo(1, 0, PlayMode::Normal);
        KVGameController::Init();
        const std::string ground = "  " + std::string(200, '#') + "\n";
        Load(fmt::format("extends: levels/spring\nmap: |\n  {:.>20}\n{}{}", 'H', ground + ground + ground + ground,
                         additions));
        GameController::LevelReady();
        GameController::ReadyPlay();
        Step(5);
    }

    /// Before LoadLevel: lets the keys steer the hero.
    Ref<SceneObject> LoadControls() { return Load("{name: screen, Canvas: {}, children: {controls: ui/controls}}"); }

    static SceneObject& Hero() { return Named("hero"); }
    /// Puts the hero there, at rest, and lets its contacts be noticed.
    static void MoveHero(float x, float y = kFloor)
    {
        Hero().SetPosition(Vec2{x, y});
        Hero().Get<Body>()->SetVelocity({});
        Step(3);
    }
};

} // namespace kivra
