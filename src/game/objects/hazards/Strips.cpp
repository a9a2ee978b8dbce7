/*
 * Sizes harmful strips and deals their blows. The base fits two halves and the sprite to one width
 * and gives both halves the same push. Each half finds its strip among its parents and strikes
 * what enters. The newer kind first takes a shield or a roll's immunity from the hero, and follows
 * the immunity event to decide whether to push the hero.
 */
#include "game/objects/hazards/Strips.h"

#include "engine/physics/Effectors.h"
#include "game/core/GameLayers.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/KVGameController.h"

namespace kivra {
namespace {

constexpr int kInstantKillHealth = 10;

} // namespace

REGISTER_COMPONENT(ObjectFlax);
REGISTER_COMPONENT(ObjectFlaxChild);
REGISTER_COMPONENT(KVObjectFlax);
REGISTER_COMPONENT(KVObjectFlaxChild);

void HarmfulStrip::Describe(Schema<HarmfulStrip>& schema)
{
    FIELD(m_width);
    FIELD(m_forceMagnitude);
    REQUIRED(m_left);
    REQUIRED(m_right);
    REQUIRED(m_item);
    FIELD(m_instantKill);
}

void HarmfulStrip::OnCreate()
{
    ResizeWidth();
    UpdateForce();
}

void HarmfulStrip::ResizeWidth()
{
    // The halves meet in the middle: a width of 5 gives two boxes 2.5 wide at x -1.25 and 1.25.
    // The left half's height and y serve for both.
    const Vec2 halfSize{m_width / 2, m_left->Size().y};
    const float y = m_left->Object().LocalPosition().y;
    m_left->SetSize(halfSize);
    m_right->SetSize(halfSize);
    m_left->Object().SetLocalPosition(Vec3{-m_width / 4, y, 0});
    m_right->Object().SetLocalPosition(Vec3{m_width / 4, y, 0});
    m_item->SetWidth(m_width);
}

void HarmfulStrip::UpdateForce()
{
    for (const auto& half : {m_left, m_right})
        half->Get<AreaEffector>()->forceMagnitude = float(m_forceMagnitude);
}

void ObjectFlax::Describe(Schema<ObjectFlax>& schema)
{
    schema.Base<HarmfulStrip>();
    FIELD(m_healthReduce);
}

void ObjectFlaxChild::OnTriggerEnter(Collider& other)
{
    if (m_flax)
        StrikeLevelHealth(other, m_flax->InstantKill() ? kInstantKillHealth : 1);
}

void KVObjectFlax::Describe(Schema<KVObjectFlax>& schema)
{
    schema.Base<HarmfulStrip>();
    DescribeDamage(schema);
}

void KVObjectFlax::PierceProtection()
{
    // The exchange stores this frame and returns the last one pierced, so a second contact in
    // frame 100 stops here.
    if (std::exchange(m_piercedFrame, Clock::Frame()) == Clock::Frame())
        return;
    if (KVGameModel::shield)
        KVGameController::ShieldOff();
    else if (KVGameModel::rolling)
        KVGameModel::immunity = false;
}

void KVObjectFlaxChild::OnStart()
{
    HazardPart::OnStart();
    m_flax = Object().GetInParents<KVObjectFlax>();
    Listen(KVGameController::updatePlayerImmunityEvent, &KVObjectFlaxChild::OnImmunity);
}

void KVObjectFlaxChild::OnTriggerEnter(Collider& other)
{
    if (!m_flax)
        return;
    if (IsHero(other)) {
        Log::Debug("immunity: {}", KVGameModel::immunity ? "True" : "False");
        Log::Debug("shield: {}", KVGameModel::shield ? "True" : "False");
        // Comes before Strike, so that the blow meets a rolling hero without a shield when the
        // immunity is already gone.
        m_flax->PierceProtection();
    }
    Strike(other, *m_flax);
}

void KVObjectFlaxChild::OnImmunity(bool active, bool, bool)
{
    LayerMask& pushed = Get<AreaEffector>()->colliderMask;
    // Only the player's layer changes, so the half keeps pushing other bodies while the hero is
    // immune.
    pushed = active ? pushed.Without(layers::kPlayer) : pushed.With(layers::kPlayer);
}

} // namespace kivra
