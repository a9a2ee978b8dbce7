/*
 * Two kinds of box that break and throw out loot. KVCrackingBox breaks when its base class reports
 * it dead, ObjectCrackingBox when the hero touches it; both wait m_brokenDelay before the sound,
 * the loot and the loss of the collider. Each goes through its list of rewards, rolls for every
 * entry and passes the winners to ThrowLoot, which makes the copies.
 */
#include "game/objects/breakables/Crates.h"

#include "game/core/HeroContact.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

namespace {

constexpr float kWreckLifetime = 1;
constexpr float kQuarterTurn = 90;

void PlayOneOf(const std::vector<Sound>& clips)
{
    if (!clips.empty())
        SoundManager::PlaySound(Random::Pick(clips));
}

} // namespace

REGISTER_COMPONENT(KVCrackingBox);
REGISTER_COMPONENT(ObjectCrackingBox);

void CrackingChestReward::Describe(Schema<CrackingChestReward>& schema)
{
    FIELD(rewardType);
    FIELD(value);
    FIELD(spawnRate);
}

bool CrackingChestReward::Roll() const
{
    return value > 0 && Random::Range(0, 100) <= spawnRate;
}

void ThrowLoot(Ref<SceneObject> loot, int count, Vec3 from, Ref<SceneObject> parent, Vec2 force,
               void (Body::*push)(Vec2))
{
    // A missing loot object ends the loop before it starts. With a force of (2, 5) each copy gets
    // a random x between -2 and 2 and always 5 upwards, so the pieces spread out; a copy without a
    // Body stays where it was placed.
    for (int i = 0; loot && i < count; ++i) {
        const Ref<SceneObject> copy = Instantiate(loot, Spawn{parent, from + kUp, 0});
        copy->SetActive(true);
        if (const Ref<Body> body = copy->Get<Body>())
            std::invoke(push, *body, Vec2{Random::Range(-force.x, force.x), force.y});
    }
}

void KVCrackingBox::Describe(Schema<KVCrackingBox>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_rewards);
    FIELD(m_force);
    FIELD(m_brokenDelay);
    FIELD(m_effectBroken);
    FIELD(m_coinObj);
    FIELD(m_heartObj);
    FIELD(m_healPotionMini);
    FIELD(m_healPotionLarge);
    FIELD(m_audiosBreak);
}

void KVCrackingBox::OnCreate()
{
    KVObjectInteractive::OnCreate();
    m_collider = Get<BoxCollider>();
    m_parent = Parent();
}

void KVCrackingBox::OnStart()
{
    if (skeleton && !isDead())
        skeleton->Loop("idle");
}

void KVCrackingBox::OnHit(DamageDealerInfo& hit)
{
    // Stored before the base class handles the hit, since a deadly one can lead to Dead, where
    // ShowCrack reads the attacker.
    m_damageDealer = hit;
    KVObjectInteractive::OnHit(hit);
}

void KVCrackingBox::Dead()
{
    KVObjectInteractive::Dead();
    After(m_brokenDelay, [this] {
        PlayOneOf(m_audiosBreak);
        m_collider->SetEnabled(false);
        DropItem();
    });
    if (m_effectBroken)
        ShowCrack();
}

void KVCrackingBox::DropItem()
{
    for (const CrackingChestReward& reward : m_rewards) {
        // One roll decides the whole entry: a value of 3 throws three pieces or none.
        if (reward.Roll())
            ThrowLoot(LootOf(reward.rewardType), reward.value, Position(), m_parent, m_force);
    }
}

Ref<SceneObject> KVCrackingBox::LootOf(CrackingChestRewardType type) const
{
    switch (type) {
    case CrackingChestRewardType::HealPotionLarge:
        return m_healPotionLarge;
    case CrackingChestRewardType::HealPotionMini:
        return m_healPotionMini;
    case CrackingChestRewardType::Heart:
        return m_heartObj;
    default:
        return m_coinObj;
    }
}

void KVCrackingBox::ShowCrack()
{
    const Ref<SceneObject> crack = Instantiate(m_effectBroken, m_effectBroken->Position(), Parent());
    crack->SetLocalScale(1);
    // Turned only for an attacker on the right, such as one at x 5 with the box at 3. Without an
    // attacker the crack keeps its rotation.
    if (m_damageDealer.attacker && m_damageDealer.attacker->Position().x > Position().x)
        crack->SetRotation(kQuarterTurn);
    crack->SetActive(true);
}

void ObjectCrackingBox::Describe(Schema<ObjectCrackingBox>& schema)
{
    FIELD(m_rewards);
    FIELD(m_force);
    FIELD(m_brokenDelay);
    REQUIRED(m_skeleton);
    FIELD(m_coinObj);
    FIELD(m_heartObj);
    FIELD(m_audiosBreak);
}

void ObjectCrackingBox::OnCollisionEnter(const Collision& collision)
{
    // The flag is set at the touch, not at the break, so a second touch during the delay can't
    // drop the loot twice. Contacts by others than the hero leave it unset.
    if (IsHero(*collision.other) && !std::exchange(m_broken, true))
        After(m_brokenDelay, [this] { Break(); });
}

void ObjectCrackingBox::Break()
{
    PlayOneOf(m_audiosBreak);
    Get<BoxCollider>()->SetEnabled(false);
    m_skeleton->Play("broken2");
    DropItem();
    // Delayed so that the "broken2" clip can be seen; the collider is already off by then.
    Object().Destroy(kWreckLifetime);
}

void ObjectCrackingBox::DropItem()
{
    for (const CrackingChestReward& reward : m_rewards) {
        // Every type but Heart gives coins here, potions included.
        const Ref<SceneObject> loot = reward.rewardType == CrackingChestRewardType::Heart ? m_heartObj : m_coinObj;
        if (reward.Roll())
            ThrowLoot(loot, reward.value, Position(), Parent(), m_force, &Body::AddForce);
    }
}

} // namespace kivra
