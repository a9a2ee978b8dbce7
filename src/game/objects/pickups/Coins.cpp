/*
 * Pays level coins and shows each payment as a floating text. A placed coin is collected on
 * contact with the hero, or first pulled along by a magnet, and m_stop blocks both while it is
 * set. A lump is split into a timed stream of texts, each of which pays its own share. Flash and
 * texts are moved out of the object that pays, because that object is destroyed while they still
 * play.
 */
#include "game/objects/pickups/Coins.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/RunRecords.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/pickups/FloatingText.h"

namespace kivra {
namespace {

constexpr float kCoinTextRise = 1.5f;
constexpr float kSingleTextRise = 1;

} // namespace

std::string CoinText(int levelCoins)
{
    // Widened before the multiplication, so a large amount does not overflow int.
    return fmt::format("+{}", int64_t{levelCoins} * GameInfo::kCoinValue);
}

void ReleaseCoinText(Ref<Label> label, const SceneObject& payer, int levelCoins)
{
    label->Object().SetParent(payer.Parent());
    FloatAway(label, CoinText(levelCoins), payer.Position().y + kCoinTextRise);
}

REGISTER_COMPONENT(ObjectCoin);
REGISTER_COMPONENT(CoinSingleEffect);
REGISTER_COMPONENT(CoinEffect);

void CollectibleCoin::Describe(Schema<CollectibleCoin>& schema)
{
    REQUIRED(m_effect);
    REQUIRED(m_text);
    FIELD(m_audioCollect);
}

void ObjectCoin::OnCreate()
{
    Listen(GameController::readyPlayEvent, &ObjectCoin::GoLive);
}

void ObjectCoin::OnEnable()
{
    // Disabling the coin ends its pull loop, so a coin that already has a target must start the
    // loop again here.
    GoLive();
    if (m_target)
        Run(IFlyToMagnet());
}

void ObjectCoin::OnTriggerEnter(Collider& other)
{
    if (m_stop)
        return;
    if (IsHero(other)) {
        DoTrigger();
    } else if (!m_target && other.Object().HasTag(GameTag::MAGNET)) {
        // Taken only while there is no target, so a second magnet contact does not start another
        // pull.
        m_target = other.Object();
        Run(IFlyToMagnet());
    }
}

/// A routine rather than a frame hook, so that the many coins at rest cost nothing.
Routine ObjectCoin::IFlyToMagnet()
{
    co_await NextFrame();
    while (m_target && !m_stop && Enabled()) {
        // From 10 units away the distance becomes 8, then 6.4, then 5.12. The pull never quite
        // arrives; contact with the hero is what ends it.
        Object().SetPosition(Lerp(Position(), m_target->Position(), kMagnetPull));
        co_await NextFrame();
    }
}

void ObjectCoin::DoTrigger()
{
    // Keeps GoLive from opening the coin again if it is enabled or play starts after the
    // collection.
    m_collected = true;
    Collect();
    GameController::ObjectDestroyed(Object());
}

void CollectibleCoin::Collect()
{
    SoundManager::PlaySound(m_audioCollect);
    m_stop = true;
    ReleaseFlash();
    ReleaseCoinText(m_text, Object(), 1);
    GameController::UpdateCoin(1);
    Object().Destroy();
}

void CollectibleCoin::ReleaseFlash()
{
    const Ref<SceneObject> flash = m_effect->Parent();
    flash->SetParent(Parent(), Keep::LocalPose);
    // The new parent keeps the local pose, so the world position has to be set by hand.
    flash->SetPosition(Position());
    flash->SetActive(true);
    m_effect->completed.Add(*flash, [flash] { flash->Destroy(); });
}

void CoinSingleEffect::Describe(Schema<CoinSingleEffect>& schema)
{
    schema.Check([](const CoinSingleEffect& effect) {
        return effect.Get<Label>() ? "" : "a CoinSingleEffect needs a Label beside it";
    });
}

void CoinSingleEffect::Init(int coins, Vec3 position, Ref<SceneObject> parent)
{
    Object().SetParent(parent, Keep::LocalPose);
    Object().SetPosition(position);
    Object().SetLocalScale(1);
    Get<Label>()->color = kWhite;
    FloatAway(Get<Label>(), CoinText(coins), position.y + kSingleTextRise);
    GameController::UpdateCoin(coins);
}

void CoinEffect::Describe(Schema<CoinEffect>& schema)
{
    FIELD(timeDelay);
    REQUIRED(m_coinEffect);
    FIELD(m_audioCollect);
}

void CoinEffect::Init(int coins, Ref<SceneObject> parent)
{
    if (coins <= 0) {
        Object().Destroy();
        return;
    }
    Object().SetActive(true);
    Object().SetParent(parent);
    Run(ICoins(coins, parent));
    // Reported once for the whole lump, while the coins themselves are paid text by text.
    GameController::UpdatePointMonster(coins);
}

Routine CoinEffect::ICoins(int coins, Ref<SceneObject> parent)
{
    // A lump of 45 gives texts of 20, 20 and 5.
    for (; coins > 0; coins -= kLevelCoinsPerText) {
        SoundManager::PlaySound(m_audioCollect);
        Instantiate(m_coinEffect)->Init(std::min(coins, kLevelCoinsPerText), Position(), parent);
        co_await Seconds(timeDelay);
    }
    Object().Destroy();
}

} // namespace kivra
