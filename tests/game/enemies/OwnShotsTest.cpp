#include "engine/physics/Collider.h"
#include "game/core/GameLayers.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "game/enemies/projectiles/KVEnemyBulletAttackable.h"
#include "game/enemies/projectiles/KVEnemyPhysicBoulder.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

bool IsShot(const SceneObject& object)
{
    return object.Get<KVEnemyBullet>() || object.Get<KVEnemyBulletAttackable>() || object.Get<KVEnemyPhysicBoulder>();
}

/// The object that a field of one of these types refers to, or none.
template <class... Shot>
Ref<SceneObject> Referenced(const Description::Field& field, Component& component)
{
    Ref<SceneObject> found;
    if (field.type == &detail::kFieldType<Ref<SceneObject>>)
        found = *static_cast<const Ref<SceneObject>*>(field.In(&component));
    const auto take = [&]<class T>(T*) {
        if (const auto& shot = *static_cast<const Ref<T>*>(field.In(&component)); shot)
            found = shot->Object();
    };
    ((field.type == &detail::kFieldType<Ref<Shot>> ? take(static_cast<Shot*>(nullptr)) : void()), ...);
    return found;
}

/// What the shooter's components shoot: templates, or children that they copy.
std::vector<Ref<SceneObject>> ShotsOf(const SceneObject& shooter)
{
    std::vector<Ref<SceneObject>> shots;
    for (const Ref<Component>& component : shooter.GetAllInChildren<Component>(true))
        for (const Description::Field& field : component->Type().describe().fields) {
            const Ref<SceneObject> shot =
                Referenced<KVEnemyBullet, KVEnemyBulletAttackable, KVEnemyPhysicBoulder>(field, *component);
            if (shot && IsShot(*shot) && std::ranges::find(shots, shot) == shots.end())
                shots.push_back(shot);
        }
    return shots;
}

/// Launches a copy where it stands, without moving it, as its shooter would: dropped shots fall.
Ref<SceneObject> Launch(const Ref<SceneObject>& shot, Vec2 at, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> copy = Instantiate(shot, Spawn{parent, Vec3(at), 0});
    copy->SetActive(true);
    if (const auto bullet = copy->Get<KVEnemyBullet>())
        bullet->Init({}, 0);
    else if (const auto hittable = copy->Get<KVEnemyBulletAttackable>())
        hittable->Init({}, 0, {.damage = 1, .attacker = copy});
    else
        copy->Get<KVEnemyPhysicBoulder>()->Init(kRight, 0);
    return copy;
}

/// Each part of a shooter that shots can meet, switched on: its body, hurt boxes and attack areas.
std::vector<Ref<Collider>> PartsOf(const SceneObject& shooter)
{
    std::vector<Ref<Collider>> parts;
    for (const Ref<Collider>& collider : shooter.GetAllInChildren<Collider>(true)) {
        const int layer = collider->Object().Layer();
        if (layer != layers::kMonster && layer != layers::kBoss)
            continue;
        collider->Object().SetActive(true);
        collider->SetEnabled(true);
        parts.push_back(collider);
    }
    return parts;
}

using OwnShotsTest = ArenaTest;

// In the air, so that a dropped boulder is still falling when it meets its shooter; the hero is far away.
TEST_F(OwnShotsTest, EveryShooterInContentLetsItsOwnShotsPassEachOfItsParts)
{
    int pairs = 0;
    for (const std::string& key : Assets::TemplateKeys()) {
        if (!key.starts_with("monsters/") && !key.starts_with("bosses/") && !key.starts_with("minions/"))
            continue;
        const Ref<SceneObject> shooter = Add(key, {0, 8});
        const std::vector<Ref<SceneObject>> shots = ShotsOf(*shooter);
        if (shots.empty() || IsShot(*shooter) || !shooter->Get<KVObjectInteractive>()) {
            shooter->DestroyNow();
            continue;
        }
        SCOPED_TRACE(key);
        const std::vector<Ref<Collider>> parts = PartsOf(*shooter);
        ASSERT_FALSE(parts.empty());
        Step();
        std::vector<std::pair<Ref<SceneObject>, std::string>> launched;
        for (const Ref<Collider>& part : parts)
            for (const Ref<SceneObject>& shot : shots)
                launched.emplace_back(Launch(shot, part->Bounds().Center(), level),
                                      fmt::format("{} in {}", shot->Name(), part->Object().Name()));
        pairs += static_cast<int>(shots.size());
        Step(15);
        for (const auto& [shot, where] : launched) {
            EXPECT_TRUE(shot) << where << " burst";
            if (shot)
                shot->DestroyNow();
        }
        shooter->DestroyNow();
        Step();
    }
    EXPECT_GE(pairs, 20) << "the shooters were not found";
}

// Else the shots of its own kind, and of every other monster, would burst on that part.
TEST_F(OwnShotsTest, EveryColliderOnTheLayersOfMonstersIsTaggedMonster)
{
    int parts = 0;
    for (const std::string& key : Assets::TemplateKeys())
        for (const Ref<Collider>& collider : Assets::Template(key)->GetAllInChildren<Collider>(true)) {
            const SceneObject& part = collider->Object();
            if (part.Layer() == layers::kMonster || part.Layer() == layers::kBoss) {
                EXPECT_TRUE(part.HasTag("monster")) << key << ": " << part.Name();
                ++parts;
            }
        }
    EXPECT_GE(parts, 50);
}

} // namespace
} // namespace kivra
