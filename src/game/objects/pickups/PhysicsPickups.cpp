/*
 * Scatters coins with physics bodies and pays for them on contact, and handles single coins and
 * hearts of the same kind. A burst places its copies inside its collider, waits, and switches the
 * collider off; with automatic collection it then pulls the coins to the hero in OnFrame. Contacts
 * come back to the burst as messages that name the coin as sender. The keyed spawner starts such
 * bursts until its limit is reached.
 */
#include "game/objects/pickups/PhysicsPickups.h"

#include "engine/physics/Body.h"
#include "engine/scene/World.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/RunRecords.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerController.h"

namespace kivra {

namespace {

constexpr int kScatterWaits = 3;
constexpr float kAutoCollectDelay = 2;
constexpr float kFlashLifetime = 0.5f;
constexpr float kMagnetDelay = 0.8f;

} // namespace

REGISTER_COMPONENT(KVObjectCoinPhysics);
REGISTER_COMPONENT(KVObjectCoinPhysicsSpawner);
REGISTER_COMPONENT(ObjectSingleCoinPhysics);
REGISTER_COMPONENT(ObjectSingleHeartPhysics);

void CoinBurst::Describe(Schema<CoinBurst>& schema)
{
    FIELD(m_valueCoins);
    FIELD(m_numberCoin);
    FIELD(m_autoCollect);
    REQUIRED(m_coinObject);
    REQUIRED(m_collider);
    FIELD(m_audioCollect);
    MESSAGE(OnCoinTriggerEnter);
}

// The caller chooses the kind of wait, which is called three times after the scatter. The hero is
// looked up once per burst; if none is found, the coins are not pulled.
void CoinBurst::Burst(Wait (*scatterWait)())
{
    Run(ICreate(scatterWait));
    if (const auto hero = World::Find<KVPlayerController>())
        m_player = hero->Object();
}

Routine CoinBurst::ICreate(Wait (*scatterWait)())
{
    Scatter();
    for (int i = 0; i < kScatterWaits; ++i)
        co_await scatterWait();
    m_collider->SetEnabled(false);
    if (!m_autoCollect)
        co_return;

    co_await Seconds(kAutoCollectDelay);
    m_activeCollect = true;
    for (const Ref<SceneObject>& coin : m_coins) {
        // From here on OnFrame sets the positions directly, so the body is removed to keep physics
        // from moving the coin as well. Coins that are already gone are skipped.
        if (const Ref<Body> body = coin ? coin->Get<Body>() : nullptr)
            body->DestroyComponent();
    }
}

void CoinBurst::Scatter()
{
    m_coins.clear();
    const Vec2 reach = m_collider->Size() / 2;
    for (int i = 0; i < m_numberCoin; ++i) {
        // A collider of 4 by 2 gives x from -2 to 2 and y from 0 to 1, so coins start in its upper
        // half.
        const Vec2 offset{Random::Range(-reach.x, reach.x), Random::Range(0.0f, reach.y)};
        m_coins.push_back(Instantiate(m_coinObject, Vec3(Position().XY() + offset), Parent()));
        m_coins.back()->SetActive(true);
    }
}

void CoinBurst::OnFrame()
{
    if (!m_activeCollect || !m_player)
        return;
    for (const Ref<SceneObject>& coin : m_coins) {
        if (coin)
            coin->SetPosition(Lerp(coin->Position(), m_player->Position(), kMagnetPull));
    }
}

void CoinBurst::OnCoinTriggerEnter(const CollisionData& data)
{
    if (!IsHero(*data.Other()))
        return;
    SoundManager::PlaySound(m_audioCollect);
    // The flash leaves with the first contact, so the hero's other collider is not paid again.
    const Ref<SceneObject> coin = data.sender;
    const Ref<SceneObject> flash = coin->Find("effect-collect-coin");
    if (!flash)
        return;
    flash->SetActive(true);
    // Moved out of the coin, which is destroyed below, so the flash can play on for its own
    // lifetime.
    flash->SetParent(Parent());
    flash->Destroy(kFlashLifetime);

    const Ref<CoinSingleEffect> text = coin->Find("text-coins-game")->Get<CoinSingleEffect>();
    // The value is in coins as the player sees them, while Init takes level coins. The conversion
    // drops any part smaller than one level coin.
    text->Init(m_valueCoins / GameInfo::kCoinValue, coin->Position(), Parent());
    coin->Destroy();
    std::erase(m_coins, coin);
}

void KVObjectCoinPhysicsSpawner::Describe(Schema<KVObjectCoinPhysicsSpawner>& schema)
{
    schema.Base<CoinBurst>();
    FIELD(m_key);
    FIELD(m_maxDrop);
}

void KVObjectCoinPhysicsSpawner::OnCreate()
{
    m_collider->SetEnabled(false);
    Listen(GameController::triggerEvent, &KVObjectCoinPhysicsSpawner::OnTrigger);
}

void KVObjectCoinPhysicsSpawner::OnTrigger(const std::string& key, bool toActive, Ref<SceneObject>)
{
    if (key != m_key || !toActive || m_dropped)
        return;
    // With a limit of 2, the first key leaves this false, the second sets it and still drops, and
    // the third is ignored. A limit of 0 also allows one drop, since the count is raised before
    // the comparison.
    m_dropped = ++m_dropCounter >= m_maxDrop;
    // Switched on for the burst only; ICreate turns it off again after three fixed steps.
    m_collider->SetEnabled(true);
    Burst(FixedStep);
}

void ObjectSingleCoinPhysics::Describe(Schema<ObjectSingleCoinPhysics>& schema)
{
    schema.Base<CollectibleCoin>();
    MESSAGE(OnTrigger);
}

void ObjectSingleCoinPhysics::OnTrigger(Collider& other)
{
    if (!hasTarget && other.Object().HasTag(GameTag::MAGNET)) {
        // Set at once, while m_target follows 0.8 seconds later, so further magnet contacts in
        // between start no second timer.
        hasTarget = true;
        After(kMagnetDelay, [this, magnet = Ref(&other.Object())] { m_target = magnet; });
    }
    // Checked apart from the magnet, so the hero can collect the coin during the delay too.
    if (!m_stop && IsHero(other))
        Collect();
}

void ObjectSingleCoinPhysics::OnFrame()
{
    if (m_target && !m_stop)
        Object().SetPosition(Lerp(Position(), m_target->Position(), kMagnetPull));
}

void ObjectSingleHeartPhysics::Describe(Schema<ObjectSingleHeartPhysics>& schema)
{
    FIELD(m_audioCollect);
    MESSAGE(OnTrigger);
}

void ObjectSingleHeartPhysics::OnTrigger(Collider& other)
{
    if (m_stop || !IsHero(other))
        return;
    // Closes the heart before it pays, so a second contact adds no further heart.
    m_stop = true;
    SoundManager::PlaySound(m_audioCollect);
    GameController::UpdateHeart(1, Position());
    Object().Destroy();
}

} // namespace kivra
