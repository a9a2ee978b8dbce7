/*
 * Builds the small combat scene in which tests strike monsters and are struck by them. OpenArena
 * sets up the config, the run and the controller, then places the arena and remembers its level
 * and hero; Add, Hit and Swing work on those two, so they need it to have run. Blows on the dummy
 * come back through the hit event into the wounds.
 */
#include "tests/support/ArenaTest.h"

#include "engine/physics/Collider.h"
#include "game/core/GameLayers.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

/// From the animation's "attack" event to its "repeat".
constexpr int kBlowFrames = 6;

/// Tells the dummy's animator whether its soles touch the ground, as the hero's controller does each step.
class DummySoles final : public Component {
    void OnFixedStep() override
    {
        using namespace layers;
        const ContactFilter ground(LayerMask::Of(kGround, kGroundOneWay, kBox, kBreakableDoor), false);
        Get<KVPlayerStats>()->SetGround(bool(Get<BoxCollider>()->FirstOverlap(ground)));
    }
};
REGISTER_COMPONENT(DummySoles);

} // namespace

void ArenaTest::OpenArena()
{
    ConfigLoader::config = Assets::Get<GameConfigObject>("config/game");
    MainModel::gameInfo = std::make_shared<GameInfo>(0, 0, 0, PlayMode::Normal);
    KVGameController::Init();
    wounds.clear();
    // Immunity is lifted and the hit points are refilled after each hit, so the next one lands too
    // and the damage never adds up.
    KVGameController::hitPlayerEvent.Add([this](const DamageDealerInfo& hit) {
        wounds.push_back(hit);
        KVGameModel::immunity = false;
        KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
    });
    const Ref<SceneObject> arena = Place("arena");
    level = arena->Find("level");
    hero = level->Find("hero");
    hero->Add<DummySoles>();
}

Ref<SceneObject> ArenaTest::Add(std::string_view keyOrYaml, Vec2 position)
{
    // A colon marks inline YAML, so a key must not contain one. An inline object is shifted from
    // where its YAML puts it, while a template's own x and y are replaced.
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

void ArenaTest::Swing()
{
    KVPlayerStats& stats = *hero->Get<KVPlayerStats>();
    // A weapon that the dummy already has is kept, so the hand is made only once.
    if (!stats.weapon) {
        const Ref<SceneObject> hands = Place("weapons/hand", {}, hero);
        hands->SetLocalPosition(Vec3());
        stats.UpdateWeapon(*hands);
    }
    Weapon& weapon = *stats.weapon;
    // Without the reset, a second Swing could go on with the combo instead of striking the first
    // blow again.
    weapon.ResetCombo();
    weapon.ComboUpdate();
    weapon.StartHit();
    Step(kBlowFrames);
    weapon.EndHit();
    Step();
}

} // namespace kivra
