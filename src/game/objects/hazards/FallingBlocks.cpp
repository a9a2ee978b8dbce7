/*
 * A hanging block notices the hero, waits, drops and breaks on contact. FallingBlock owns the
 * noticing zone and m_fall; a separate child component receives the contacts of the falling part,
 * acts on them once IsFall is true, and calls back into Break. The older pair deals in level
 * health, the other in hit points through HazardPart.
 */
#include "game/objects/hazards/FallingBlocks.h"

#include "engine/physics/Physics.h"
#include "game/core/HeroContact.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 10;

bool IsGround(const SceneObject& object)
{
    return object.HasTag(GameTag::GROUND) || object.HasTag(GameTag::ONE_WAY) || object.HasTag(GameTag::ELEVATOR);
}

} // namespace

REGISTER_COMPONENT(ObjectFlaxFall);
REGISTER_COMPONENT(ObjectFlaxFallChild);
REGISTER_COMPONENT(KVObjectFlaxFall);
REGISTER_COMPONENT(KVObjectFlaxFallChild);

void FallingBlock::Describe(Schema<FallingBlock>& schema)
{
    FIELD(m_timeDelay);
    REQUIRED(m_bodyRigid);
    REQUIRED(m_bodyBox);
    FIELD(m_bodyRender);
    FIELD(m_layerGround);
    FIELD(m_audio);
}

void FallingBlock::OnStart()
{
    // Fits the zone to the hanging height: ground 6 units below gives a height of 6 and an offset
    // of -3, which keeps the top edge at the block's origin. Without ground the box stays as it
    // was set up.
    const CastHit ground = Physics::Raycast(Position(), -Up(), kInfinity, m_layerGround);
    if (!ground)
        return;
    m_bodyBox->SetSize({m_bodyBox->Size().x, ground.distance});
    m_bodyBox->SetOffset({0, -ground.distance / 2});
}

void FallingBlock::OnTriggerEnter(Collider& other)
{
    if (m_fall || !IsHero(other))
        return;
    m_bodyBox->SetEnabled(false);
    m_fall = true;
    After(m_timeDelay, [this] { Drop(); });
}

void FallingBlock::Drop()
{
    SoundManager::PlaySound3D(m_audio, kHearingDistance, false, m_bodyRigid->Position());
    // Gravity moves only dynamic bodies, so this change of type starts the fall.
    m_bodyRigid->type = BodyType::Dynamic;
}

void FallingBlock::Break(Vec3 position, const Sound& audio, const Ref<SceneObject>& effect)
{
    SoundManager::PlaySound3D(audio, kHearingDistance, false, position);
    // The effect goes under the block's parent, because a child of the block would be destroyed
    // with it.
    if (effect)
        Instantiate(effect, position, Parent());
    Object().Destroy();
}

void ObjectFlaxFall::Describe(Schema<ObjectFlaxFall>& schema)
{
    schema.Base<FallingBlock>();
    FIELD(m_healthReduce);
}

void ObjectFlaxFallChild::Describe(Schema<ObjectFlaxFallChild>& schema)
{
    REQUIRED(m_flax);
    FIELD(m_effectDead);
    FIELD(m_audio);
}

void ObjectFlaxFallChild::OnTriggerEnter(Collider& other)
{
    // Contacts made before the hero is noticed are ignored and must not use up m_stop.
    if (m_stop || !m_flax->IsFall())
        return;
    m_stop = true;
    StrikeLevelHealth(other, 1);
    m_flax->Break(Position(), m_audio, m_effectDead);
}

void KVObjectFlaxFall::Describe(Schema<KVObjectFlaxFall>& schema)
{
    schema.Base<FallingBlock>();
    DescribeDamage(schema);
}

void KVObjectFlaxFallChild::Describe(Schema<KVObjectFlaxFallChild>& schema)
{
    REQUIRED(m_flax);
    FIELD(m_effectDead);
    FIELD(m_audio);
}

void KVObjectFlaxFallChild::OnTriggerEnter(Collider& other)
{
    // The hero's magnet reaches further than its body, and would disarm every block.
    if (m_stop || !Armed() || !m_flax->IsFall() || other.Object().HasTag(GameTag::MAGNET))
        return;
    // Set before the outcome is known, so the first contact that gets this far is final. Ground is
    // tested first and breaks the block without a call to Strike.
    m_stop = true;
    if (IsGround(other.Object()) || Strike(other, *m_flax))
        Explode();
}

} // namespace kivra
