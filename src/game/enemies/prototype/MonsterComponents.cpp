/*
 * Spills a monster's coins and makes its first-hit calls. The manager files the components by
 * class and gives them their owner, and the monster's states then run them by class. Coins are
 * taken from the owner's pool, which shrinks with each release, while the stock of items is a
 * separate count.
 */
#include "game/enemies/prototype/MonsterComponents.h"

#include "game/enemies/prototype/BaseMonsterBehaviour.h"

namespace kivra {
namespace {

constexpr float kCoinDrag = 1;
constexpr float kCoinGravity = 5;

} // namespace

REGISTER_COMPONENT(DropItemOnDeadComponent);
REGISTER_COMPONENT(DropItemOnHitComponent);
REGISTER_COMPONENT(FirstHitTriggerComponent);

bool MonsterComponent::ReleaseCoin(Vec3 position, Vec2 impulse)
{
    const Ref<SceneObject> pool = _owner->CoinPool();
    if (!pool || pool->ChildCount() == 0)
        return false;
    SceneObject& coin = pool->Child(0);
    coin.SetPosition(position);
    // Leaving the pool makes the next coin Child(0) and lets the loop at death come to an end. The
    // scale is set afterwards, as it is relative to the new parent.
    coin.SetParent(Parent());
    coin.SetLocalScale(1);
    coin.SetActive(true);
    const Ref<Body> body = coin.Get<Body>();
    body->linearDrag = body->angularDrag = kCoinDrag;
    body->gravityScale = kCoinGravity;
    body->AddImpulse(impulse);
    return true;
}

void DropItemOnDeadComponent::Describe(Schema<DropItemOnDeadComponent>& schema)
{
    FIELD(_force);
}

void DropItemOnDeadComponent::Execute(const std::any& /*obj*/)
{
    const auto& stock = _owner->availDropItems();
    // The stock only decides whether coins burst; the pool decides how many.
    bool more = std::any_of(stock.begin(), stock.end(), [](const auto& item) { return item.second >= 1; });
    while (more)
        more = ReleaseCoin(Position() + kUp, {Random::Range(-_force.x, _force.x), _force.y});
}

void DropItemOnHitComponent::Describe(Schema<DropItemOnHitComponent>& schema)
{
    FIELD(itemName);
    FIELD(_numItemPerHit);
    FIELD(_dropLocalPoint);
    FIELD(_forceMagnitude);
}

void DropItemOnHitComponent::Execute(const std::any& /*obj*/)
{
    const int stock = _owner->GetItemAmount(itemName);
    if (stock < 1)
        return;
    // With 5 in stock and 2 a hit, three hits take 2, 2 and 1.
    const int count = std::clamp(_numItemPerHit, 0, stock);
    for (int i = 0; i < count; ++i)
        ReleaseCoin(_owner->Object().ToWorld(_dropLocalPoint), Vec2(Random::Range(-1.0f, 1.0f), 1) * _forceMagnitude);
    _owner->SetItemAmount(itemName, stock - count);
}

void FirstHitTriggerComponent::Describe(Schema<FirstHitTriggerComponent>& schema)
{
    FIELD(onTrigger);
}

void FirstHitTriggerComponent::Execute(const std::any& /*obj*/)
{
    // The flag is set before the calls are made, so a call that leads back here does nothing.
    if (!std::exchange(_isTrigger, true))
        onTrigger.Invoke();
}

MonsterComponentManager::MonsterComponentManager(Ref<BaseMonsterBehaviour_Test> owner,
                                                 const std::vector<Ref<MonsterComponent>>& components)
{
    for (const Ref<MonsterComponent>& component : components) {
        MonsterComponent& instance = *component;
        // The key is the derived class. A second component of that class is refused and gets
        // neither owner nor Init.
        if (_components.emplace(typeid(instance), component).second) {
            instance.SetOwner(owner);
            instance.Init();
        }
    }
}

} // namespace kivra
