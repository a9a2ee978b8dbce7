#include "engine/physics/Physics.h"
#include "game/core/GameLayers.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

// The same crowd twice: walkers with four rays each per step among ten triggers each, through the engine and on bare
// Box2D. With 200 walkers the engine should take at most three times as long. The crowd of 200 on bare Box2D is also
// the yardstick of the game's crowd of monsters; the crowd of 800 shows how Box2D alone grows with it.
namespace kivra {
namespace {

constexpr int kTriggersPerFloor = 10;
constexpr Vec2 kFloorSize{20, 1};
constexpr float kSpeed = 3;
constexpr float kSeconds = 1.0f / 60;

Vec2 FloorAt(int floor)
{
    return {static_cast<float>(floor % 20) * 25, static_cast<float>(floor / 20) * 6};
}

Vec2 WalkerAt(int floor)
{
    return FloorAt(floor) + Vec2(static_cast<float>(floor % 7), 1.02f);
}

Vec2 TriggerAt(int floor, int index)
{
    return FloorAt(floor) + Vec2(static_cast<float>(index) * 2 - 9, 1);
}

/// Looks for ground under both feet, a wall and an abyss; returns the velocity to walk at.
template <class Ray>
Vec2 Walk(Vec2 at, float& direction, Ray hits)
{
    const int feet = hits(at + Vec2(-0.5f, 0), kDown * 0.6f) + hits(at + Vec2(0.5f, 0), kDown * 0.6f);
    const bool wall = hits(at, Vec2(direction * 0.7f, 0));
    if (!hits(at + Vec2(direction * 0.5f, 0), kDown * 0.7f) || wall)
        direction = -direction;
    return {feet > 0 ? direction * kSpeed : 0, 0};
}

class Walker final : public Component {
    void OnCreate() override { m_body = Get<Body>(); }
    void OnFrame() override
    {
        m_body->SetVelocity(Walk(Position(), m_direction, [](Vec2 from, Vec2 way) {
            return static_cast<bool>(Physics::Linecast(from, from + way, LayerMask::Of(layers::kGround)));
        }));
    }

    Ref<Body> m_body;
    float m_direction = 1;
};

Ref<BoxCollider> AddBox(Vec2 at, int layer)
{
    const Ref<SceneObject> object = SceneObject::Create("box");
    object->SetPosition(at);
    object->SetLayer(layer);
    return object->Add<BoxCollider>();
}

void CrowdInTheEngine(benchmark::State& state)
{
    World world;
    Physics::SetStepsPerFrame(true);
    for (int floor = 0; floor < state.range(); ++floor) {
        AddBox(FloorAt(floor), layers::kGround)->SetSize(kFloorSize);
        SceneObject& walker = AddBox(WalkerAt(floor), layers::kMonster)->Object();
        walker.Add<Body>();
        walker.Add<Walker>();
        for (int i = 0; i < kTriggersPerFloor; ++i)
            AddBox(TriggerAt(floor, i), 0)->SetTrigger(true);
    }
    for ([[maybe_unused]] auto frame : state)
        world.Step();
}
BENCHMARK(CrowdInTheEngine)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

b2Body* AddBareBox(b2World& world, Vec2 at, Vec2 size, b2BodyType type, bool sensor)
{
    b2BodyDef definition;
    definition.type = type;
    definition.position = {at.x, at.y};
    definition.fixedRotation = true;
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&box, 1)->SetSensor(sensor);
    return body;
}

struct GroundRay final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override
    {
        if (fixture->IsSensor() || fixture->GetBody()->GetType() != b2_staticBody)
            return -1;
        hit = true;
        return fraction;
    }

    bool hit = false;
};

void CrowdOnBareBox2D(benchmark::State& state)
{
    b2World world({0, Physics::kGravity.y});
    std::vector<std::pair<b2Body*, float>> walkers;
    for (int floor = 0; floor < state.range(); ++floor) {
        AddBareBox(world, FloorAt(floor), kFloorSize, b2_staticBody, false);
        walkers.emplace_back(AddBareBox(world, WalkerAt(floor), {1, 1}, b2_dynamicBody, false), 1);
        for (int i = 0; i < kTriggersPerFloor; ++i)
            AddBareBox(world, TriggerAt(floor, i), {1, 1}, b2_staticBody, true);
    }
    const auto hits = [&](Vec2 from, Vec2 way) {
        GroundRay ray;
        world.RayCast(&ray, {from.x, from.y}, {from.x + way.x, from.y + way.y});
        return ray.hit;
    };
    for ([[maybe_unused]] auto frame : state) {
        for (auto& [body, direction] : walkers)
            body->SetLinearVelocity({Walk({body->GetPosition().x, body->GetPosition().y}, direction, hits).x, 0});
        world.Step(kSeconds, 8, 3);
    }
}
BENCHMARK(CrowdOnBareBox2D)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kivra
