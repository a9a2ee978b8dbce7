/*
 * Changes the level's mood: zones that fade the background, rain, and ground that fades away
 * around the hero. The background zones share one set of trigger rules, and each subclass supplies
 * its own test for a living hero. Once the game has finished, or while the hero is dead, the zones
 * leave the background alone.
 */
#include "game/objects/scenery/Atmosphere.h"

#include "engine/render/Particles.h"
#include "engine/render/TileMap.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/hero/KVPlayerController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectChangeBackground);
REGISTER_COMPONENT(KVObjectChangeBackground);
REGISTER_COMPONENT(ObjectWeather);
REGISTER_COMPONENT(KVObjectTileHidden);

void BackgroundZone::Describe(Schema<BackgroundZone>& schema)
{
    FIELD(m_startSeason);
    FIELD(m_endSeason);
    FIELD(m_fadeTime);
    FIELD(m_useArea);
}

void BackgroundZone::OnCreate()
{
    Listen(GameController::finishEvent, [this] { m_gameFinished = true; });
}

void BackgroundZone::OnTriggerEnter(Collider& other)
{
    if (m_gameFinished || !IsLivingHero(other))
        return;
    // A boundary goes by the side the hero comes from. With the zone at x 10, entering at 12 fades
    // to the start season and entering at 8 to the end season; exactly 10 counts as left. An area
    // ignores the side.
    const bool fromRight = other.Position().x > Position().x;
    GameController::ChangeBackground(m_useArea || fromRight ? m_startSeason : m_endSeason, m_fadeTime);
}

void BackgroundZone::OnTriggerExit(Collider& other)
{
    if (m_useArea && !m_gameFinished && IsLivingHero(other))
        GameController::ChangeBackground(m_endSeason, m_fadeTime);
}

void ObjectChangeBackground::OnCreate()
{
    // Keeps the base's finish listener, which this override would otherwise replace.
    BackgroundZone::OnCreate();
    // Remembers death from the events, since this zone has no health value to ask; a revival
    // clears it.
    Listen(GameController::ballHurtEvent, [this](bool isDead) { m_ballDead = isDead; });
    Listen(GameController::updateRevivalCameraEvent, [this] { m_ballDead = false; });
}

bool ObjectChangeBackground::IsLivingHero(const Collider& other) const
{
    return !m_ballDead && IsHero(other);
}

bool KVObjectChangeBackground::IsLivingHero(const Collider& other) const
{
    return KVGameModel::hp() > 0 && IsHeroBody(other);
}

void ObjectWeather::Describe(Schema<ObjectWeather>& schema)
{
    FIELD(m_weather);
    FIELD(m_rainEff);
    FIELD(m_radius);
    FIELD(m_rate);
}

void ObjectWeather::UpdateSize()
{
    if (Rains())
        m_rainEff->SetAreaWidth(m_radius);
}

void ObjectWeather::UpdateRate()
{
    if (Rains())
        m_rainEff->SetRate(m_rate);
}

void ObjectWeather::OnCreate()
{
    UpdateSize();
    UpdateRate();
}

void ObjectWeather::OnStart()
{
    if (m_weather != Weather::Rain)
        return;
    // The level darkens and the rain is heard even where no drops are drawn.
    GameController::UpdateWeather(Weather::Rain);
    if (!m_rainEff)
        return;
    // The parent is switched on before Play, so the effect is not started under an inactive
    // object.
    m_rainEff->Parent()->SetActive(true);
    m_rainEff->Play();
}

void KVObjectTileHidden::Describe(Schema<KVObjectTileHidden>& schema)
{
    REQUIRED(m_tile);
}

void KVObjectTileHidden::FadeFor(const Collider& other, float alpha)
{
    constexpr float kFadeTime = 1;
    if (!IsHero(other) || !other.Get<KVPlayerController>())
        return;
    // Stops the running fade so that two never write the colour together. Leaving at alpha 0.4
    // starts from 0.4 and still takes the full second to reach 1.
    m_tweener.Kill();
    // Writes white with the new alpha, so any tint on the tiles is lost at the first step.
    m_tweener = Tween::Value(*this, m_tile->color.a, alpha, kFadeTime,
                             [this](float value) { m_tile->color = kWhite.WithAlpha(value); });
}

} // namespace kivra
