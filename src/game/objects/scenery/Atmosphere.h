#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/Kinds.h"

namespace kivra {

class Particles;
class TileMap;

/// A zone that fades the level's background to another theme.
class BackgroundZone : public Component {
public:
    static void Describe(Schema<BackgroundZone>& schema);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual bool IsLivingHero(const Collider& other) const = 0;

private:
    /// A boundary's left and right; an area's inside and outside.
    Season m_startSeason = Season::Spring;
    Season m_endSeason = Season::Spring;
    float m_fadeTime = 1;
    bool m_useArea = false;

    bool m_gameFinished = false;
};

/// The background zone that goes by the three-point level health.
class ObjectChangeBackground final : public BackgroundZone {
private:
    void OnCreate() override;
    bool IsLivingHero(const Collider& other) const override;

    bool m_ballDead = false;
};

/// The background zone that goes by the hero's hit points.
class KVObjectChangeBackground final : public BackgroundZone {
private:
    bool IsLivingHero(const Collider& other) const override;
};

/// Makes it rain.
class ObjectWeather final : public Component {
public:
    static void Describe(Schema<ObjectWeather>& schema);

    void UpdateSize();
    void UpdateRate();

private:
    void OnCreate() override;
    void OnStart() override;
    bool Rains() const { return m_weather == Weather::Rain && m_rainEff; }

    Weather m_weather = Weather::None;
    /// Its parent is switched on with it.
    Ref<Particles> m_rainEff;
    /// The whole width of the rain.
    float m_radius = 100;
    /// Drops per second.
    float m_rate = 3000;
};

/// Ground in front of a secret, which fades while the hero is behind it.
class KVObjectTileHidden final : public Component {
public:
    static void Describe(Schema<KVObjectTileHidden>& schema);

private:
    void OnTriggerEnter(Collider& other) override { FadeFor(other, 0); }
    void OnTriggerExit(Collider& other) override { FadeFor(other, 1); }
    void FadeFor(const Collider& other, float alpha);

    Ref<TileMap> m_tile;

    Tween m_tweener;
};

} // namespace kivra
