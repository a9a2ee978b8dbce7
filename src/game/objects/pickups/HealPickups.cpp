/*
 * Heals the hero on contact, through two separate health calls. The orb must be started with Init,
 * which lifts it and only then gives it the target that OnFrame follows. The potion waits in place
 * and pays once.
 */
#include "game/objects/pickups/HealPickups.h"

#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kRiseHeight = 2;
constexpr float kRiseTime = 2;
/// The share of the way to the hero covered in each frame.
constexpr float kHomingPull = 0.1f;

} // namespace

REGISTER_COMPONENT(ObjectHeal);
REGISTER_COMPONENT(KVObjectHealPotion);

void ObjectHeal::Init(int value, Ref<SceneObject> target)
{
    m_healValue = value;
    Tween::MoveY(Object(), Position().y + kRiseHeight, kRiseTime).OnComplete([this, target] {
        // The collider is switched on together with the homing, at the end of the rise.
        Get<BoxCollider>()->SetEnabled(true);
        m_target = target;
    });
}

void ObjectHeal::OnFrame()
{
    // Each frame leaves nine tenths of the distance: 10, 9, 8.1.
    if (m_target)
        Object().SetPosition(Lerp(Position(), m_target->Position(), kHomingPull));
}

void ObjectHeal::OnTriggerEnter(Collider& other)
{
    if (!IsHero(other))
        return;
    GameController::UpdateHealth(m_healValue);
    Object().Destroy();
}

void KVObjectHealPotion::Describe(Schema<KVObjectHealPotion>& schema)
{
    FIELD(m_healthPoints);
    FIELD(m_audioCollect);
    MESSAGE(OnTrigger);
}

void KVObjectHealPotion::OnTrigger(Collider& other)
{
    if (m_stop || !IsHero(other))
        return;
    // Set before paying, so another contact before the object is gone heals nothing more.
    m_stop = true;
    SoundManager::PlaySound(m_audioCollect);
    KVGameController::UpdatePlayerHp(m_healthPoints);
    KVGameController::DisplayHealthText(m_healthPoints);
    Object().Destroy();
}

} // namespace kivra
