#include "tests/support/ArenaTest.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"

namespace kivra {

void ArenaTest::OpenArena()
{
    ConfigLoader::config = Assets::Get<GameConfigObject>("config/game");
    MainModel::gameInfo = std::make_shared<GameInfo>(0, 0, 0, PlayMode::Normal);
    KVGameController::Init();
    wounds.clear();
    KVGameController::hitPlayerEvent.Add([this](const DamageDealerInfo& hit) {
        wounds.push_back(hit);
        KVGameModel::immunity = false;
        KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
    });
    const Ref<SceneObject> arena = Place("arena");
    level = arena->Find("level");
    hero = level->Find("hero");
}

Ref<SceneObject> ArenaTest::Add(std::string_view keyOrYaml, Vec2 position)
{
    if (keyOrYaml.find(':') == keyOrYaml.npos)
        return Place(keyOrYaml, position, level);
    const Ref<SceneObject> object = Load(keyOrYaml, level);
    object->Translate(position);
    return object;
}

void ArenaTest::Hit(const Component& target, int damage, bool critical)
{
    target.Object().Send("OnHit", DamageDealerInfo{.damage = damage, .critical = critical, .attacker = hero});
}

} // namespace kivra
